#pragma once

class PCImage;

// A bitmap font: one image with every glyph and a glyph table read from a
// text glyph description (".fnt"), plus an optional settings file (".txt")
// with spacing, offsets, height and scale. Text is single-byte: each byte of
// a string is one glyph number.
class ImageFont {
public:
    struct Glyph {
        int x, y, width, height;  // rectangle in the image, texels
        int xOffset, yOffset;     // where it is drawn from the pen and the line's top
        int xAdvance;             // 0 or less: no glyph for this byte
    };

    // From a description name such as "GameResources/fonts/bank42.fnt": the
    // image is the same name ending in ".png", the settings end in ".txt".
    ImageFont(const char* name, bool useResExtension);
    // The same with the glyph image named separately.
    ImageFont(const char* fontName, const char* imageName, bool useResExtension);
    ~ImageFont();
    ImageFont(const ImageFont&) = delete;
    ImageFont& operator=(const ImageFont&) = delete;

    void SetCharSpacing(int spacing) { mCharSpacing = spacing; }
    int GetCharSpacing() const { return mCharSpacing; }
    void SetDrawOffset(int x, int y);
    int GetDrawOffsetX() const { return mDrawOffsetX; }
    int GetDrawOffsetY() const { return mDrawOffsetY; }
    void SetHeight(int height) { mHeight = height; }
    // Line height in logical units, at the current scale.
    int GetHeight() const;

    void SetScale(float s);
    float GetScale() const { return mScale; }
    bool IsScaled() const { return mScaled; }
    void SetTemporaryScale(float factor);
    void RestoreScale();

    // Width in logical units: advance plus spacing of every glyph (bytes
    // below 128 only with sevenBit), at the scale when one is in force.
    int StringWidth(const char* text, bool sevenBit) const;
    // The same without the resolution-to-virtual factor.
    int StringWidth_(const char* text, bool sevenBit) const;
    // The same for the first length bytes of text.
    int StringWidth(const char* text, int length, bool sevenBit) const;
    int CharWidth(char c) const;
    int CharOffsetX(char c) const;

    // The glyph of a byte, or null when the font has none for it.
    const Glyph* GetGlyph(unsigned char c) const;
    PCImage* GetImage() const { return mImage; }

private:
    void Load(const char* fontName, const char* imageName, bool useResExtension);
    void ReadGlyphs(const char* file);
    void ReadSettings(const char* file);
    float MeasureUnscaled(const char* text, int length, bool sevenBit) const;

    PCImage* mImage = nullptr;
    Glyph mGlyphs[256] = {};
    int mHeight = 0;
    int mCharSpacing = 0;
    int mDrawOffsetX = 0, mDrawOffsetY = 0;
    float mScale = 1;
    bool mScaled = false;
    float mBaseScale = 1;
    bool mSavedScaled = false;
};
