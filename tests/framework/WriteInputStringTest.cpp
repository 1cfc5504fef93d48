#include <gtest/gtest.h>

#include "framework/Board.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "platform/FileUtils.h"
#include "tests/common/GLTestWindow.h"

// A font whose every "a" is a white 8 x 8 square with an advance of 10, on a
// 64 x 64 screen of one unit a pixel.
class WriteInputStringTest : public testing_gl::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        previousSearchPath = platform::FileUtils::GetSearchPath();
        testing_gl::WritePNG(folder, "input.png", 8, 8, [](int, int) { return testing_gl::Rgba{255, 255, 255, 255}; });
        folder.Write("input.fnt", "char id=97 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=10\n");
        platform::FileUtils::SetSearchPath(folder.Path());
        font = new ImageFont("input.fnt", true);
        Board::SetSize(kWidth, kHeight);
        Board::SetRealSize(kWidth, kHeight);
        graphics = new Graphics(kWidth, kHeight);
        graphics->SetInvertY(true);
    }
    void TearDown() override
    {
        delete graphics;
        delete font;
        platform::FileUtils::SetSearchPath(previousSearchPath);
        Board::SetSize(960, 640);
    }

    TempFolder folder;
    std::string previousSearchPath;
    ImageFont* font = nullptr;
    Graphics* graphics = nullptr;
    Board board;
};

TEST_F(WriteInputStringTest, ShortTextStartsAtTheLeftAndTheCaretFollowsIt)
{
    EXPECT_EQ(board.WriteInputString(graphics, "aa", font, 10, 20, 40), 30);
    EXPECT_TRUE(testing_gl::Near(Pixel(12, 24), {255, 255, 255, 255}));
    EXPECT_TRUE(testing_gl::Near(Pixel(24, 24), {255, 255, 255, 255}));
    EXPECT_TRUE(testing_gl::Near(Pixel(34, 24), {0, 0, 0, 255}));
    EXPECT_FALSE(graphics->HasClip());
    EXPECT_EQ(graphics->GetFont(), font);
    EXPECT_EQ(board.WriteInputString(graphics, font, 10, 20, 40), 10);
}

TEST_F(WriteInputStringTest, LongTextKeepsItsEndInViewInsideTheColumn)
{
    // Six glyphs, 60 units, in a column of 30 from x 10: right-aligned at 40.
    EXPECT_EQ(board.WriteInputString(graphics, "aaaaaa", font, 10, 20, 30), 40);
    EXPECT_TRUE(testing_gl::Near(Pixel(32, 24), {255, 255, 255, 255}));
    EXPECT_TRUE(testing_gl::Near(Pixel(12, 24), {255, 255, 255, 255}));
    // Glyphs that fall left of the column are clipped away.
    EXPECT_TRUE(testing_gl::Near(Pixel(4, 24), {0, 0, 0, 255}));
    EXPECT_FALSE(graphics->HasClip());
}
