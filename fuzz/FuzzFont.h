#pragma once

#include "fuzz/FuzzSupport.h"
#include "graphics/ImageFont.h"

// Measures every glyph and a text of every byte, at the font's own scale and
// a temporary one, the way the screens lay text out.
namespace fuzz {

inline void MeasureFont(ImageFont& font)
{
    char everyByte[256];
    for (int i = 0; i < 255; ++i) everyByte[i] = static_cast<char>(i + 1);
    everyByte[255] = '\0';
    for (int scaled = 0; scaled < 2; ++scaled) {
        if (scaled) font.SetTemporaryScale(1.5f);
        font.GetHeight();
        font.StringWidth(everyByte, false);
        font.StringWidth(everyByte, true);
        font.StringWidth_(everyByte, false);
        font.StringWidth(everyByte, 17, false);
        for (int c = 0; c < 256; ++c) {
            font.CharWidth(static_cast<char>(c));
            font.CharOffsetX(static_cast<char>(c));
            if (const ImageFont::Glyph* glyph = font.GetGlyph(static_cast<unsigned char>(c)))
                Check(glyph->xAdvance > 0, "a glyph that exists advances");
        }
    }
    font.RestoreScale();
}

}  // namespace fuzz
