#pragma once

// A tiny bitmap font made by the test: glyph 'A' a 6 x 8 block advancing 7,
// 'B' a 6 x 6 block hung 2 down and 1 right advancing 8, a space advancing 4,
// all white in the image so that drawing shows the colour they are tinted
// with; plus a glyph at 200 for the seven-bit rule.

#include <string>

#include "graphics/ImageFont.h"
#include "tests/graphics/GraphicsFixture.h"

namespace testing_gl {

inline const char* kTinyFnt =
    "info face=\"Tiny\" size=8 charset=\"\"\n"
    "common lineHeight=8 base=7 scaleW=24 scaleH=8 pages=1\n"
    "page id=0 file=\"tiny.png\"\n"
    "chars count=4\n"
    "char id=65   x=0  y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=7 page=0 chnl=15\n"
    "char id=66   x=8  y=0 width=6 height=6 xoffset=1 yoffset=2 xadvance=8 page=0 chnl=15\n"
    "char id=32   x=0  y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\n"
    "char id=200  x=16 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n"
    "char id=300  x=0  y=0 width=6 height=20 xoffset=0 yoffset=0 xadvance=9 page=0 chnl=15\n";

class FontTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        testing_gl::WritePNG(folder, "tiny.png", 24, 8, [](int, int) { return kWhite; });
        folder.Write("tiny.fnt", kTinyFnt);
    }

    // The tiny font under another name, with a settings file.
    std::unique_ptr<ImageFont> FontWithSettings(const std::string& base, const std::string& settings)
    {
        folder.Write(base + ".fnt", kTinyFnt);
        folder.Write(base + ".txt", settings);
        return Loaded((base + ".fnt").c_str(), "tiny.png");
    }

    std::unique_ptr<ImageFont> Loaded(const char* name, const char* image = nullptr)
    {
        auto font = image ? std::make_unique<ImageFont>(name, image, false) : std::make_unique<ImageFont>(name, false);
        if (font->GetImage()) font->GetImage()->SetLinearDraw(true);
        return font;
    }
};

}  // namespace testing_gl
