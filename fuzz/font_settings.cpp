// A font's settings (.txt) as any bytes, beside a good glyph description:
// spacing, offsets, height and scale are taken as they come and every text
// still measures.
#include "fuzz/FuzzFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Folders& folders = fuzz::Folders::Get();
    static const bool installed = [&folders] {
        folders.Write(folders.Resources() + "fonts/probe.fnt",
                      "info face=probe size=32\n"
                      "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=9\n"
                      "char id=65 x=2 y=0 width=20 height=30 xoffset=1 yoffset=2 xadvance=22\n"
                      "char id=233 x=24 y=0 width=18 height=34 xoffset=0 yoffset=-2 xadvance=19\n");
        return true;
    }();
    (void)installed;

    folders.Write(folders.Resources() + "fonts/probe.txt", data, size);
    ImageFont font("fonts/probe.fnt", false);
    fuzz::MeasureFont(font);
    return 0;
}
