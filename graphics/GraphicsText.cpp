// The text calls of Graphics: one line, a cropped line, a rotated line and
// word-wrapped blocks, in the font set with SetFont.

#include <cmath>
#include <cstring>

#include "base/Math.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"
#include "platform/Renderer.h"

namespace {

constexpr int kLineBytes = 255;

// Glyphs are tinted with the current colour: colorize is on while a call
// draws them, and goes back off afterwards if it was off.
class ColorizeForText {
public:
    explicit ColorizeForText(Graphics* g) : mGraphics(g), mWasOn(g->GetColorizeImages())
    {
        if (!mWasOn) g->SetColorizeImages(true);
    }
    ~ColorizeForText()
    {
        if (!mWasOn) mGraphics->SetColorizeImages(false);
    }

private:
    Graphics* mGraphics;
    bool mWasOn;
};

}  // namespace

void Graphics::WriteString(const char* text, int x, int y, int unused, int align)
{
    WriteStringF(text, static_cast<float>(x), static_cast<float>(y), unused, align);
}

void Graphics::WriteStringF(const char* text, float x, float y, int, int align)
{
    if (!mFont || !text || !*text) return;
    const float s = mFont->GetScale();
    float penX = x + s * mFont->GetDrawOffsetX() / mCoordScaleX;
    const float topY = y + s * mFont->GetDrawOffsetY() / mCoordScaleY;
    if (align == 1)
        penX -= mFont->StringWidth(text, false);
    else if (align == 0)
        penX -= mFont->StringWidth(text, false) * 0.5f;

    ColorizeForText tint(this);
    PCImage* image = mFont->GetImage();
    for (const char* p = text; *p; ++p) {
        const ImageFont::Glyph* glyph = mFont->GetGlyph(static_cast<unsigned char>(*p));
        if (!glyph) continue;
        DrawImageScaledTLF(image, penX + s * glyph->xOffset / mCoordScaleX, topY + s * glyph->yOffset / mCoordScaleY, s,
                           s,
                           Rect{static_cast<float>(glyph->x), static_cast<float>(glyph->y),
                                static_cast<float>(glyph->width), static_cast<float>(glyph->height)});
        penX += s * (glyph->xAdvance / mCoordScaleX + mFont->GetCharSpacing() / mCoordScaleX);
    }
}

void Graphics::WriteStringCropped(const char* text, int x, int y, int maxWidth)
{
    WriteStringCroppedF(text, static_cast<float>(x), static_cast<float>(y), maxWidth);
}

void Graphics::WriteStringCroppedF(const char* text, float x, float y, int maxWidth)
{
    if (!mFont || !text || !*text) return;
    const float s = mFont->GetScale();
    float penX = x + s * mFont->GetDrawOffsetX() / mCoordScaleX;
    const float topY = y + s * mFont->GetDrawOffsetY() / mCoordScaleY;

    ColorizeForText tint(this);
    PCImage* image = mFont->GetImage();
    float used = 0;
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        const ImageFont::Glyph* glyph = mFont->GetGlyph(c);
        const int advance = glyph ? glyph->xAdvance : 0;
        const float step = s * (advance / mCoordScaleX + mFont->GetCharSpacing() / mCoordScaleX);
        if (used + step > maxWidth) break;
        if (!glyph) continue;
        DrawImageScaledTLFWithIntTranslate(image, penX + s * glyph->xOffset / mCoordScaleX,
                                           topY + s * glyph->yOffset / mCoordScaleY, s, s,
                                           Rect{static_cast<float>(glyph->x), static_cast<float>(glyph->y),
                                                static_cast<float>(glyph->width), static_cast<float>(glyph->height)});
        penX += step;
        used += step;
    }
}

void Graphics::WriteStringRotated(const char* text, float x, float y, float angle)
{
    if (!mFont || !text || !*text) return;
    platform::Renderer* renderer = platform::Renderer::Current();
    if (!renderer) return;
    const float anchorX = mCoordScaleX * x + mTranslateX + mFont->GetDrawOffsetX();
    float anchorY = mCoordScaleY * y + mTranslateY + mFont->GetDrawOffsetY();
    if (mInvertY) anchorY = mHeight - anchorY;
    renderer->Matrices().Push();
    renderer->Matrices().Multiply(platform::Mat4::Translation(anchorX, anchorY, 0) *
                                  platform::Mat4::RotationZ(Radians(angle)) *
                                  platform::Mat4::Translation(-anchorX, -anchorY, 0));
    WriteStringF(text, x, y, -1, 0);
    renderer->Matrices().Pop();
}

void Graphics::WriteStringWordWrapped(const char* text, int x, int y, int boxWidth, int align)
{
    WrapText(text, x, y, boxWidth, align, true, true);
}

int Graphics::WordWrappedHeight(const char* text, int boxWidth)
{
    if (!mFont) return 0;
    return WrapText(text, 0, 0, boxWidth, -1, false, true) * mFont->GetHeight();
}

int Graphics::WordWrappedLines(const char* text, int boxWidth)
{
    return WrapText(text, 0, 0, boxWidth, -1, false, false);
}

// Builds the block line by line from the position p:
//  - grow the line word by word (a word ends at a space, a line feed when
//    lineFeedEndsWord, or the end) while the text from p to the word's end
//    measures less than the box; the separator after a word stays with it;
//  - a line feed ends the line (and belongs to it); the end of the text ends
//    the block;
//  - a line whose first word alone is too wide comes out empty the first
//    time and as that whole word (with its separator) the next time, so an
//    over-wide word stands on a line of its own between empty ones;
//  - a line that overflowed never ends the block.
int Graphics::WrapText(const char* text, int x, int y, int boxWidth, int align, bool draw, bool lineFeedEndsWord)
{
    if (!mFont || !text || !*text) return 0;
    const char* separators = lineFeedEndsWord ? " \n" : " ";
    const int length = static_cast<int>(strlen(text));
    int p = 0;
    int counter = 0;
    int lines = 0;
    int lineY = y;
    bool last = false;

    while (!last) {
        int lineLength = 0;
        int fitted = 0;
        int wordEnd = p;
        bool overflow = false;
        for (;;) {
            wordEnd = p + fitted + static_cast<int>(strcspn(text + p + fitted, separators));
            if (mFont->StringWidth(text + p, wordEnd - p, false) >= boxWidth) {
                overflow = true;
                lineLength = fitted;
                break;
            }
            if (text[wordEnd] == '\n') {
                lineLength = wordEnd + 1 - p;
                break;
            }
            if (text[wordEnd] == '\0') {
                lineLength = length - p;
                last = true;
                break;
            }
            fitted = wordEnd + 1 - p;
        }

        if (overflow && lineLength == 0) {
            if (p >= length) {
                // Nothing is left to force onto a line: the closing empty line.
                last = true;
            } else if (counter >= 1) {
                lineLength = wordEnd - p + (text[wordEnd] != '\0' ? 1 : 0);
                counter = 0;
            } else {
                ++counter;
            }
        } else {
            ++counter;
        }

        if (draw) {
            char line[kLineBytes + 1];
            const int shown = lineLength < kLineBytes ? lineLength : kLineBytes;
            memcpy(line, text + p, shown);
            line[shown] = '\0';
            if (align == 0)
                WriteStringF(line, static_cast<float>(x + boxWidth / 2), static_cast<float>(lineY), -1, 0);
            else if (align == -1)
                WriteStringF(line, static_cast<float>(x), static_cast<float>(lineY), -1, -1);
            else
                WriteStringF(line, static_cast<float>(x + boxWidth), static_cast<float>(lineY), -1, 1);
        }
        p += lineLength;
        lineY += mFont->GetHeight();
        ++lines;
    }
    return lines;
}
