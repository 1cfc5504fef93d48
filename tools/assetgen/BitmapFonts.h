#pragma once
// The game's bitmap fonts: glyph sheets (PNG) with text glyph tables (.fnt)
// and settings files (.txt).
#include <memory>
#include <string>

#include "Canvas.h"

struct Glyph {
    int x = 0, y = 0, width = 0, height = 0, xoffset = 0, yoffset = 0, xadvance = 0;
};

struct BitmapFont {
    std::string name;  // e.g. "GameResources/fonts/bank42"
    std::unique_ptr<Canvas> sheet;
    Glyph glyphs[256];
    int charSpacing = 0, offsetX = 0, offsetY = 0, height = 0;  // the set-up the game applies
};

// Builds the four fonts (in the order of fontAssets()).
std::unique_ptr<BitmapFont> buildFont(int index);
bool writeFont(const BitmapFont& f, const std::string& resourceDir);
// Writes a line the way the game does (draw offset, spacing, alignment
// -1/0/1 about x; y is the top of the line box); used by the contact sheet.
void writeBitmapText(Canvas& c, const BitmapFont& f, const std::string& latin1, double x, double y, int align);
int bitmapTextWidth(const BitmapFont& f, const std::string& latin1);
