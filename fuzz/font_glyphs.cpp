// A font's glyph description (.fnt) as any bytes, without its picture or
// settings: the font measures every text without reaching outside its table.
#include "fuzz/FuzzFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Folders& folders = fuzz::Folders::Get();
    folders.Write(folders.Resources() + "fonts/probe.fnt", data, size);
    ImageFont font("fonts/probe.fnt", false);
    fuzz::MeasureFont(font);
    return 0;
}
