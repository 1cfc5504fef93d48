// Lines, cropped lines, rotated lines and word wrapping.

#include "tests/graphics/FontFixture.h"

using namespace testing_gl;

class GraphicsText : public FontTest {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        if (HasFatalFailure()) return;
        font = Loaded("tiny.fnt");
        g->SetFont(font.get());
        g->SetColor(255, 0, 0, 255);
    }

    // Where the red of 'A' glyphs is on row y: the first and last red column.
    std::pair<int, int> RedColumns(int y)
    {
        int first = -1, last = -1;
        std::vector<unsigned char> row;
        EXPECT_TRUE(platform::ReadFramebuffer(0, height - 1 - y, width, 1, &row));
        for (int x = 0; x < width; ++x)
            if (row[x * 4] > 128) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }

    std::unique_ptr<ImageFont> font;
};

TEST_F(GraphicsText, AlignmentPlacesTheLineAndTintsItWithTheColour)
{
    g->WriteString("A", 10, 4, -1, -1);
    EXPECT_EQ(RedColumns(4), std::make_pair(10, 15));
    EXPECT_TRUE(Near(Pixel(10, 11), kRed));
    EXPECT_TRUE(Near(Pixel(10, 12), kBlack));
    EXPECT_FALSE(g->GetColorizeImages());  // only on while the glyphs draw

    // Right-aligned: the pen ends at x plus the draw offset.
    BeginFrame();
    font->SetDrawOffset(2, 3);
    g->WriteString("A", 30, 4, -1, 1);
    EXPECT_EQ(RedColumns(7), std::make_pair(25, 30));
    EXPECT_TRUE(Near(Pixel(25, 6), kBlack));

    BeginFrame();
    font->SetDrawOffset(0, 0);
    font->SetCharSpacing(1);
    g->WriteStringF("A", 40.0f, 4.0f, -1, 0);  // width 8, so from 36
    EXPECT_EQ(RedColumns(4), std::make_pair(36, 41));

    // Glyphs hang from the line's top by their offsets: 'B' 1 right, 2 down.
    BeginFrame();
    g->WriteString("B", 10, 20, -1, -1);
    EXPECT_EQ(RedColumns(22), std::make_pair(11, 16));
    EXPECT_EQ(RedColumns(21).first, -1);
}

TEST_F(GraphicsText, CroppedLineStopsBeforeTheGlyphThatWouldPassTheWidth)
{
    g->WriteStringCropped("AAAA", 10, 4, 20);  // steps of 7: 7, 14, then 21 > 20
    EXPECT_EQ(RedColumns(4), std::make_pair(10, 22));
    EXPECT_TRUE(Near(Pixel(16, 4), kBlack));  // the gap between the two glyphs
}

TEST_F(GraphicsText, RotatedLineTurnsAboutItsAnchor)
{
    font->SetCharSpacing(1);
    g->WriteStringRotated("A", 32, 20, 180);  // centred: 28..33 and 20..27, then turned about (32, 20)
    EXPECT_TRUE(Near(Pixel(31, 13), kRed));
    EXPECT_TRUE(Near(Pixel(35, 19), kRed));
    EXPECT_TRUE(Near(Pixel(29, 13), kBlack));
    EXPECT_TRUE(Near(Pixel(31, 21), kBlack));
}

TEST_F(GraphicsText, WrappingFollowsTheLineRules)
{
    struct Case {
        const char* text;
        int box;
        int lines;      // WordWrappedHeight / line height
        int spaceOnly;  // WordWrappedLines
    };
    const Case cases[] = {
        {"AA AA", 40, 1, 1},
        {"AAAAAAAAAA", 30, 3, 3},             // over-wide word: empty, the word, empty
        {"AA AAAAAAAAAA AA", 30, 3, 3},       // a line, the forced word, the rest
        {"AAAAAAAAAA AAAAAAAAAA", 30, 5, 5},  // after a forced word the next one starts empty again
        {"A\nA", 30, 2, 1},                   // a line feed ends a line; the space-only count ignores it
        {"A\n", 30, 2, 1},
        {"AA AA AA AA", 30, 4, 4},  // "AA " three times, then the last "AA"
        {"A A", 0, 5, 5},           // no room at all still ends
        {"", 30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(g->WordWrappedHeight(c.text, c.box), c.lines * 8);
        EXPECT_EQ(g->WordWrappedLines(c.text, c.box), c.spaceOnly);
    }
}

TEST_F(GraphicsText, WrappedBlockDrawsLineUnderLineWithItsAlignment)
{
    g->WriteStringWordWrapped("AAAAAAAAAA", 0, 0, 30, -1);  // the word stands on the second line
    EXPECT_TRUE(Near(Pixel(1, 3), kBlack));
    EXPECT_TRUE(Near(Pixel(1, 11), kRed));
    EXPECT_EQ(RedColumns(11), std::make_pair(0, 68 < width ? 68 : width - 1));
    EXPECT_TRUE(Near(Pixel(1, 19), kBlack));

    BeginFrame();
    font->SetCharSpacing(1);
    g->WriteStringWordWrapped("AA", 10, 0, 40, 0);  // fits: one line 16 wide centred on 30
    EXPECT_EQ(RedColumns(2), std::make_pair(22, 35));

    BeginFrame();
    g->WriteStringWordWrapped("A\nA", 10, 0, 40, 1);  // right-aligned at 50, two lines
    EXPECT_EQ(RedColumns(2), std::make_pair(42, 47));
    EXPECT_EQ(RedColumns(10), std::make_pair(42, 47));
}
