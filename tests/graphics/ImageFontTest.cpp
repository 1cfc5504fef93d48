/*
 * Checks how a bitmap font turns its glyph lines and an optional settings text into widths,
 * heights and drawn pixels. Tests write small description files through the fixture, load a font
 * from them and compare its answers with sums worked out by hand. A width adds advance plus
 * spacing over the glyphs that exist, then takes the current scale and drops the fraction. Tests
 * that draw hand the font to the fixture's Graphics before WriteString, which writes with the font
 * last set.
 */
#include "graphics/ImageFont.h"

#include <climits>
#include <string>

#include "tests/graphics/FontFixture.h"

using namespace testing_gl;

using ImageFontTest = FontTest;

TEST_F(ImageFontTest, ReadsGlyphLinesOnlyAndMeasuresAdvancePlusSpacing)
{
    auto font = Loaded("tiny.fnt");
    ASSERT_NE(font->GetGlyph('B'), nullptr);
    EXPECT_EQ(font->GetGlyph('B')->x, 8);
    EXPECT_EQ(font->GetGlyph('B')->yOffset, 2);
    EXPECT_EQ(font->GetGlyph(300 % 256), nullptr);  // id 300 is dropped, not wrapped
    EXPECT_EQ(font->GetHeight(), 8);                // and its height does not count
    // The advances are 7 for A and 8 for B; the space in the next string adds 4 more.
    EXPECT_EQ(font->StringWidth("AB", false), 15);
    EXPECT_EQ(font->StringWidth("A B", false), 19);
    EXPECT_EQ(font->StringWidth("\x01\x7f", false), 0);
    EXPECT_EQ(font->StringWidth("\xc8", false), 5);
    EXPECT_EQ(font->StringWidth("\xc8", true), 0);  // seven-bit text skips it
    EXPECT_EQ(font->CharWidth('A'), 7);
    EXPECT_EQ(font->CharWidth('z'), 0);
    EXPECT_EQ(font->CharOffsetX('B'), 1);

    font->SetCharSpacing(-42);
    // Spacing follows the last glyph too, so two letters take it twice, and a width may fall below
    // zero: 15 - 84 is -69.
    EXPECT_EQ(font->StringWidth("AB", false), 15 - 2 * 42);
    EXPECT_EQ(font->StringWidth("A?", false), 7 - 42);  // only drawn glyphs take spacing
}

TEST_F(ImageFontTest, SettingsFileAdjustsSpacingOffsetsHeightAndScale)
{
    // The last two lines must change nothing: bogus is no known word, and the bare scale has no
    // number, so the 80 before it stays in force.
    auto font = FontWithSettings("set", "charspacing -3\noffsetx 2\noffsety 1\nheight 10\nscale 80\nbogus 5\nscale\n");
    EXPECT_EQ(font->GetCharSpacing(), -3);
    EXPECT_EQ(font->GetDrawOffsetX(), 2);
    EXPECT_EQ(font->GetDrawOffsetY(), 1);
    EXPECT_TRUE(font->IsScaled());
    EXPECT_FLOAT_EQ(font->GetScale(), 0.8f);
    EXPECT_EQ(font->GetHeight(), 8);               // 0.8 * 10
    EXPECT_EQ(font->StringWidth("AB", false), 7);  // (int)((15 - 6) * 0.8)
    font->RestoreScale();                          // back to the base scale, 1
    EXPECT_FLOAT_EQ(font->GetScale(), 1.0f);

    auto hundred = FontWithSettings("hundred", "scale 100\n");
    EXPECT_FALSE(hundred->IsScaled());
    EXPECT_EQ(hundred->StringWidth("AB", false), 15);
}

TEST_F(ImageFontTest, TemporaryScaleMultipliesTheBaseAndRestores)
{
    auto font = Loaded("tiny.fnt");
    font->SetScale(0.5f);
    // The factor applies to the base, 0.5 * 1.5, and leaves the base itself alone, so RestoreScale
    // finds 0.5 again.
    font->SetTemporaryScale(1.5f);
    EXPECT_FLOAT_EQ(font->GetScale(), 0.75f);
    font->RestoreScale();
    EXPECT_FLOAT_EQ(font->GetScale(), 0.5f);
    EXPECT_TRUE(font->IsScaled());
    EXPECT_EQ(font->StringWidth("AB", false), 7);  // (int)(15 * 0.5)
}

TEST_F(ImageFontTest, MissingFilesLeaveAnEmptyFont)
{
    auto font = Loaded("absent.fnt");
    EXPECT_EQ(font->StringWidth("AB", false), 0);
    EXPECT_EQ(font->GetHeight(), 0);
    EXPECT_FALSE(font->GetImage()->IsValid());
    g->SetFont(font.get());
    g->WriteString("AB", 0, 0, -1, -1);
    EXPECT_TRUE(Near(Pixel(1, 1), kBlack));
}

TEST_F(ImageFontTest, DamagedDescriptionsAreReadWithoutHarm)
{
    std::string damaged = std::string(kTinyFnt);
    damaged += "char id=-5 x=1 y=1 width=2 height=2 xadvance=3\n";
    damaged += "char id=66 x=99999999999999 width=-7 height=2147483647 xadvance=\n";
    damaged += "char " + std::string(2000, '9') + "\n";
    damaged += "char id\nchar\n=\n";
    folder.Write("bad.fnt", damaged);
    auto font = Loaded("bad.fnt", "tiny.png");
    EXPECT_EQ(font->GetGlyph('B'), nullptr);  // the later line replaced it with no advance
    EXPECT_EQ(font->StringWidth("A", false), 7);
    g->SetFont(font.get());
    g->WriteString("AB", 0, 0, -1, -1);
    EXPECT_TRUE(Near(Pixel(1, 1), kWhite));
}

TEST_F(ImageFontTest, HugeNumbersInDamagedFilesAreHeldSoWidthsCannotOverflow)
{
    folder.Write("huge.fnt",
                 "char id=65 x=0 y=0 width=4 height=2147483647 xoffset=-2147483648 xadvance=2147483647\n"
                 "char id=66 x=0 y=0 width=4 height=4 xadvance=2147483647\n");
    folder.Write("huge.txt", "charspacing 2147483647\nscale 2147483647\n");
    auto font = Loaded("huge.fnt");
    // Every number is held to 32768, and a scaled width to the range of int.
    EXPECT_EQ(font->GetGlyph('A')->xAdvance, 32768);
    EXPECT_EQ(font->CharOffsetX('A'), -32768);
    EXPECT_EQ(font->GetCharSpacing(), 32768);
    const std::string longText(2000, 'A');
    // Unscaled, 2000 * (32768 + 32768) is 131072000 and fits an int; the held scale of 32768
    // percent, or 327.68, lifts it to about 43 billion, so the limit applies.
    EXPECT_EQ(font->StringWidth(longText.c_str(), false), INT_MAX);
    font->RestoreScale();
    EXPECT_EQ(font->StringWidth(longText.c_str(), false), 2000 * 2 * 32768);
    EXPECT_EQ(font->GetHeight(), 32768);
}
