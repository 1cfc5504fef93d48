/*
 * Loads a bitmap font and measures single-byte text with it. Both constructors go through Load,
 * which makes the image, fills the glyph table and then reads the settings, in that order, so that
 * a settings file can override the height taken from the glyphs. The measuring methods combine the
 * table with the spacing and the scale, and most convert to logical units with the factors from
 * Board. The setters change the same fields, so a new spacing or scale counts from the next
 * measurement on.
 */
#include "graphics/ImageFont.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/Board.h"
#include "graphics/KeyValueText.h"
#include "graphics/PCImage.h"
#include "storage/s3eFile.h"

namespace {

// The numbers of a font file are held to what any real font could hold, so
// that a damaged file cannot make the sum of a text's width overflow.
constexpr int kMaxFontNumber = 1 << 15;

int HeldFontNumber(int value)
{
    return std::clamp(value, -kMaxFontNumber, kMaxFontNumber);
}

// A measure in whole units (truncated), held to the range of int whatever
// the scale.
int WholeUnits(float value)
{
    if (value != value) return 0;  // not a number
    // The range is tested first because casting a float outside the range of int is undefined.
    // INT_MAX has no exact float, so the bound is 2^31 itself. Inside the range 2.9 gives 2 and
    // -2.9 gives -2.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

ImageFont::ImageFont(const char* name, bool useResExtension)
{
    Load(name, nullptr, useResExtension);
}

ImageFont::ImageFont(const char* fontName, const char* imageName, bool useResExtension)
{
    Load(fontName, imageName, useResExtension);
}

ImageFont::~ImageFont()
{
    delete mImage;
}

void ImageFont::Load(const char* fontName, const char* imageName, bool useResExtension)
{
    char base[256];
    snprintf(base, sizeof base, "%s", fontName ? fontName : "");
    RemoveFileEnding(base);
    // The extension goes between base and ending of the two text files: "a/b" with "-hd" gives
    // "a/b-hd.fnt". The image name is passed on without it, since PCImage puts it in itself.
    const char* extension = useResExtension ? PCImage::GetResolutionExtension() : "";

    char file[300];
    if (imageName) {
        mImage = new PCImage(imageName, 0, true);
    } else {
        snprintf(file, sizeof file, "%s.png", base);
        mImage = new PCImage(file, 0, true);
    }
    snprintf(file, sizeof file, "%s%s.fnt", base, extension);
    ReadGlyphs(file);
    snprintf(file, sizeof file, "%s%s.txt", base, extension);
    ReadSettings(file);
}

void ImageFont::ReadGlyphs(const char* file)
{
    s3eFile* in = s3eFileOpen(file, "r");
    if (!in) return;
    char line[256];
    while (s3eFileReadString(line, sizeof line, in)) {
        // A line such as "chars count=95" is passed over, because ContainsString wants a word end
        // after "char".
        if (!ContainsString(line, "char")) continue;
        const char* keys[8] = {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"};
        int values[8];
        for (int i = 0; i < 8; ++i) {
            char value[256] = "";
            GetValueByName(line, keys[i], value, false);
            values[i] = HeldFontNumber(atoi(value));
        }
        if (values[0] < 0 || values[0] > 255) continue;
        mGlyphs[values[0]] = Glyph{values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
        if (values[4] > mHeight) mHeight = values[4];
    }
    s3eFileClose(in);
}

void ImageFont::ReadSettings(const char* file)
{
    s3eFile* in = s3eFileOpen(file, "r");
    if (!in) return;
    char line[64];
    while (s3eFileReadString(line, sizeof line, in)) {
        char word[64];
        int value = 0;
        if (sscanf(line, "%63s %d", word, &value) != 2) continue;
        value = HeldFontNumber(value);
        if (strcmp(word, "charspacing") == 0) {
            mCharSpacing = value;
        } else if (strcmp(word, "offsetx") == 0) {
            mDrawOffsetX = value;
        } else if (strcmp(word, "offsety") == 0) {
            mDrawOffsetY = value;
        } else if (strcmp(word, "height") == 0) {
            mHeight = value;
        } else if (strcmp(word, "scale") == 0) {
            // Only the current scale: RestoreScale goes back to the base scale.
            mScale = value / 100.0f;  // hundredths; 80 must give exactly 0.8
            mScaled = value != 100;
        }
    }
    s3eFileClose(in);
}

void ImageFont::SetDrawOffset(int x, int y)
{
    mDrawOffsetX = x;
    mDrawOffsetY = y;
}

int ImageFont::GetHeight() const
{
    return WholeUnits(mScale * mHeight * Board::GetResToVirtualY());
}

void ImageFont::SetScale(float s)
{
    mScale = mBaseScale = s;
    mScaled = true;
}

// The factor applies to the base scale, not the current one, so repeated calls do not add up: with
// a base of 2, a factor of 0.5 gives 1 each time. Only one earlier flag is kept for RestoreScale.
void ImageFont::SetTemporaryScale(float factor)
{
    mSavedScaled = mScaled;
    mScale = mBaseScale * factor;
    mScaled = true;
}

void ImageFont::RestoreScale()
{
    mScale = mBaseScale;
    mScaled = mSavedScaled;
}

const ImageFont::Glyph* ImageFont::GetGlyph(unsigned char c) const
{
    return mGlyphs[c].xAdvance > 0 ? &mGlyphs[c] : nullptr;
}

float ImageFont::MeasureUnscaled(const char* text, int length, bool sevenBit) const
{
    const int limit = sevenBit ? 128 : 256;
    // With numbers from the files a glyph can add up to 65536, so 32768 glyphs would already pass
    // the range of int.
    int64_t sum = 0;
    for (int i = 0; i < length && text[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Spacing follows each counted glyph, the last one too: advances 10 and 12 with spacing 2
        // give 26.
        if (c < limit && mGlyphs[c].xAdvance > 0) sum += mGlyphs[c].xAdvance + mCharSpacing;
    }
    float width = static_cast<float>(sum);
    // The scaled width is cut to whole units here, before StringWidth applies the resolution
    // factor and cuts again. An advance of 9 at scale 0.5 and factor 2 gives 4, then 8, while
    // CharWidth cuts once and gives 9.
    if (mScaled) width = static_cast<float>(WholeUnits(width * mScale));
    return width;
}

int ImageFont::StringWidth(const char* text, int length, bool sevenBit) const
{
    if (!text) return 0;
    return WholeUnits(MeasureUnscaled(text, length, sevenBit) * Board::GetResToVirtualX());
}

int ImageFont::StringWidth(const char* text, bool sevenBit) const
{
    return text ? StringWidth(text, static_cast<int>(strlen(text)), sevenBit) : 0;
}

int ImageFont::StringWidth_(const char* text, bool sevenBit) const
{
    return text ? WholeUnits(MeasureUnscaled(text, static_cast<int>(strlen(text)), sevenBit)) : 0;
}

int ImageFont::CharWidth(char c) const
{
    // The cast keeps bytes from 128 up from becoming negative table indexes where char is signed.
    const Glyph* glyph = GetGlyph(static_cast<unsigned char>(c));
    if (!glyph) return 0;
    float width = Board::GetResToVirtualX() * (mCharSpacing + glyph->xAdvance);
    if (mScaled) width *= mScale;
    return WholeUnits(width);
}

int ImageFont::CharOffsetX(char c) const
{
    return WholeUnits(Board::GetResToVirtualX() * mGlyphs[static_cast<unsigned char>(c)].xOffset);
}
