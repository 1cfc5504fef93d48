#include "framework/Board.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"

// Text being typed: drawn in the font inside a column of the given width;
// a text too wide for it is drawn right-aligned so that its end stays in
// view. The answer is where the caret goes.
int Board::WriteInputString(Graphics* g, const char* text, ImageFont* font, int x, int y, int width)
{
    if (!text) text = "";
    g->SetFont(font);
    g->SetClipRect(x, 0, width, mHeight);
    const int textWidth = font ? font->StringWidth(text, false) : 0;
    int caret;
    if (textWidth > width) {
        g->WriteString(text, x + width, y, -1, 1);
        caret = x + width;
    } else {
        g->WriteString(text, x, y, -1, -1);
        caret = x + textWidth;
    }
    g->ClearClipRect();
    return caret;
}

int Board::WriteInputString(Graphics* g, ImageFont* font, int x, int y, int width)
{
    return WriteInputString(g, nullptr, font, x, y, width);
}
