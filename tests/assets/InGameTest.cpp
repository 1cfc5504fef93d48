// The generated fonts and jewels drawn through the game's own drawing layer,
// in a headless window, at the places the board uses: the numbers must sit
// where the board writes them and the jewel sprites must join into pieces.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/Board.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"
#include "platform/FileUtils.h"
#include "tests/graphics/GraphicsFixture.h"

namespace {
using testing_gl::Rgba;

// The generated resources drawn at the game's size.
class InGame : public testing_gl::GraphicsTest {
protected:
    InGame()
    {
        width = 960;
        height = 640;
        searchPath = std::string(FACETFALL_RESOURCE_DIR) + "/";
    }

    // Bounding box of the bright pixels (the white fill of the glyphs) in a
    // region of the frame.
    struct Box {
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        bool empty() const { return right < 0; }
        double middleY() const { return (top + bottom) / 2.0; }
    };
    Box brightBox(int x0, int y0, int x1, int y1) { return boxOf(x0, y0, x1, y1, 200, true); }
    // Everything lit above the black frame: the colour of a star as well as
    // the white of the digits, without their dark outlines and shadows.
    Box inkBox(int x0, int y0, int x1, int y1) { return boxOf(x0, y0, x1, y1, 60, false); }
    Box boxOf(int x0, int y0, int x1, int y1, int level, bool allChannels)
    {
        renderer.Flush();
        std::vector<unsigned char> f = Frame();
        Box b;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = &f[(static_cast<size_t>(y) * width + x) * 4];  // rows top first
                bool lit = allChannels ? p[0] > level && p[1] > level && p[2] > level
                                       : p[0] > level || p[1] > level || p[2] > level;
                if (lit) {
                    b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                }
            }
        return b;
    }
    std::unique_ptr<ImageFont> smallFont()
    {
        auto f = std::make_unique<ImageFont>("GameResources/fonts/bank34.fnt", true);
        f->SetCharSpacing(-43);
        f->SetDrawOffset(-10, -26);
        return f;
    }
    Rgba at(int x, int y)
    {
        renderer.Flush();
        return Pixel(x, y);
    }
};
}  // namespace

TEST_F(InGame, NumbersSitWhereTheBoardWritesThem)
{
    ImageFont big("GameResources/fonts/bank42.fnt", true);
    big.SetCharSpacing(-42);
    big.SetDrawOffset(-7, -34);
    ImageFont small("GameResources/fonts/bank34.fnt", true);
    small.SetCharSpacing(-43);
    small.SetDrawOffset(-10, -26);
    ASSERT_NE(big.GetImage(), nullptr);
    ASSERT_NE(small.GetImage(), nullptr);
    ASSERT_TRUE(big.GetImage()->IsValid());
    ASSERT_GT(big.StringWidth("47", false), 0);

    // The move count, centred on x 886 at y 228, stands above the star row
    // that starts at y 228.
    g->SetFont(&big);
    g->WriteString("47", 886, 228, -1, 0);
    Box b = brightBox(780, 150, 960, 300);
    ASSERT_GE(b.right, 0) << "nothing drawn";
    EXPECT_LE(b.bottom, 227);
    EXPECT_GE(b.bottom, 218);
    EXPECT_GE(b.top, 228 - 36);
    EXPECT_NEAR((b.left + b.right) / 2.0, 886, 3);

    // A left-aligned small number starts at its x.
    BeginFrame();
    g->SetFont(&small);
    g->WriteString("08", 300, 261, -1, -1);
    b = brightBox(250, 200, 400, 300);
    ASSERT_GE(b.right, 0);
    EXPECT_NEAR(b.left, 300, 4);
    EXPECT_LE(b.bottom, 260);
    EXPECT_GE(b.bottom, 253);
    // Widths follow the typeface: "12" is about twice one digit.
    EXPECT_NEAR(small.StringWidth("12", false), 2 * small.StringWidth("1", false), 1);  // even digits
    EXPECT_GT(small.StringWidth("1", false), 10);
}

TEST_F(InGame, JewelSpritesJoinIntoOnePiece)
{
    auto sheet = [](const char* name, int cols, int rows) {
        auto img = std::make_unique<PCImage>((std::string("GameResources/images/") + name).c_str(), 0, true);
        img->SetLinearDraw(true);
        img->SetCols(cols, true, false);
        img->SetRows(rows, false, false);
        return img;
    };
    auto jewels = sheet("jewels.png", 2, 3), horiz = sheet("jewels_border_horiz.png", 2, 3),
         vert = sheet("jewels_border_verti.png", 2, 3), middle = sheet("jewels_middle.png", 2, 3),
         corners2 = sheet("jewels_corners_2.png", 4, 3);
    ASSERT_TRUE(jewels->IsValid() && horiz->IsValid() && vert->IsValid() && middle->IsValid());
    const int c = 0;  // blue: its up joins sit 2 lower
    int hw = horiz->GetCelWidth(0) / 2, hh = vert->GetCelHeight(0) / 2;
    // A 2x2 block at cells (0..1, 0..1) and a lone jewel at (3, 0), drawn as
    // the board draws them, translated to the board's corner.
    g->PushState();
    g->Translate(27, 27);
    for (int y = 1; y >= 0; --y)
        for (int x = 1; x >= 0; --x) g->DrawImageCel(jewels.get(), 96 * x, 96 * y, c % 2, c / 2);
    g->DrawImageCel(jewels.get(), 96 * 3, 0, c % 2, c / 2);
    for (int y = 1; y >= 0; --y)
        for (int x = 1; x >= 0; --x) {
            if (x == 1) g->DrawImageCel(horiz.get(), 96 * x - hw + 3, 96 * y + 7, c % 2, c / 2);
            if (y == 1) g->DrawImageCel(vert.get(), 96 * x + 7, 96 * y - hh + 6, c % 2, c / 2);
        }
    g->DrawImageCel(corners2.get(), 96 + 7, 96 + 7, 2 * c + 1);
    g->DrawImageCel(corners2.get(), 96 + 97 - corners2->GetCelWidth(0), 96 + 7, 2 * c);
    g->DrawImageCel(middle.get(), 49, 49, c % 2, c / 2);
    g->PopState();
    // The block is closed where its four cells meet and along its joins...
    for (auto [x, y] : std::vector<std::pair<int, int>>{{27 + 96, 27 + 96}, {27 + 96, 27 + 40}, {27 + 40, 27 + 96}}) {
        Rgba p = at(x, y);
        EXPECT_GT(p.b, 120) << x << "," << y << " should be blue jewel";
    }
    // ...while the lone jewel keeps its gap to the empty cell beside it, and
    // the block its gap to the board around it.
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {27 + 96 * 3 - 3, 27 + 40}, {27 + 96 * 2 + 3, 27 + 40}, {27 + 40, 27 + 192 + 2}}) {
        Rgba p = at(x, y);
        EXPECT_LT(p.r + p.g + p.b, 30) << x << "," << y << " should be empty";
    }
}

// The small stars stand beside a number on two screens: the level selection
// writes the level number and draws the star 15 (gold 13) units before the
// number's end, its top at y 82; the board's move indicator draws the star
// with its top at y 228 at full opacity, but centres and scales it about
// (w/2, w/2) below that while it fades, taking the width for the height.
TEST_F(InGame, RowStarsStandBesideTheirNumbersOnBothScreens)
{
    auto small = smallFont();
    ASSERT_TRUE(small->GetImage() && small->GetImage()->IsValid());
    struct Case {
        const char* name;
        int adjust;  // where the level selection puts it, from the number's end
    };
    for (Case star : {Case{"bronze", -15}, Case{"silver", -15}, Case{"gold", -13}}) {
        SCOPED_TRACE(star.name);
        PCImage image(("GameResources/images/choose_level_" + std::string(star.name) + "_star.png").c_str(), 0, true);
        ASSERT_TRUE(image.IsValid());
        const int w = image.GetWidth();
        ASSERT_EQ(image.GetHeight(), w) << "the move indicator takes the width for the height";

        // Level selection: the number with its star, as the thumbnail caption.
        const char* number = "10";  // a round last digit reaches furthest right
        const int nw = small->StringWidth(number, false);
        const int e = 81 - (nw + w - 28) / 2;
        BeginFrame();
        g->SetFont(small.get());
        g->WriteString(number, e, 117, -1, -1);
        Box digits = inkBox(0, 0, 300, 200);
        BeginFrame();
        g->DrawImage(&image, e + nw + star.adjust, 82);
        Box mark = inkBox(0, 0, 300, 200);
        ASSERT_FALSE(digits.empty() || mark.empty());
        EXPECT_GE(mark.left - digits.right, 3) << "the star must not touch the number";
        EXPECT_NEAR(mark.middleY(), digits.middleY(), 4);

        // Board: the star at full opacity, and centred on the point it fades
        // about, land on the same pixels.
        BeginFrame();
        g->DrawImage(&image, 800, 228);
        Box still = inkBox(700, 150, 960, 350);
        BeginFrame();
        g->DrawImageCenteredF(&image, 800 + w / 2.0f, 228 + w / 2.0f);
        Box centred = inkBox(700, 150, 960, 350);
        EXPECT_EQ(centred.top, still.top);
        EXPECT_EQ(centred.left, still.left);
        // Between the move count (above y 228) and the "Record" label (its
        // letters from y 273), level with the threshold written at y 261, which
        // past the gold threshold starts right at the picture's right edge.
        BeginFrame();
        g->WriteString("08", 800 + w, 261, -1, -1);  // a round first digit reaches furthest left
        Box threshold = inkBox(700, 150, 960, 350);
        EXPECT_GE(still.top, 229);
        EXPECT_LE(still.bottom, 268);
        EXPECT_NEAR(still.middleY(), threshold.middleY(), 3);
        EXPECT_GE(threshold.left - still.right, 3) << "the star must not touch the threshold";
    }
}

// The board writes the level number and the difficulty word as one group
// centred by their widths on x 893 (891 for hard) at the top of the side
// panel (x 810..954): every difficulty's group, with one digit or two, must
// stand inside the panel and about its middle.
TEST_F(InGame, LevelAndDifficultyFitTheSidePanel)
{
    auto small = smallFont();
    struct Case {
        const char* word;
        int centre;
    };
    for (Case c : {Case{"easy", 893}, Case{"normal", 893}, Case{"hard", 891}}) {
        PCImage word(("GameResources/images/" + std::string(c.word) + ".png").c_str(), 0, true);
        ASSERT_TRUE(word.IsValid()) << c.word;
        for (const char* level : {"1", "40"}) {
            SCOPED_TRACE(std::string(level) + " " + c.word);
            const int textWidth = small->StringWidth(level, false);
            const int left = c.centre - (textWidth + word.GetWidth() - 14) / 2;
            BeginFrame();
            g->SetFont(small.get());
            g->WriteString(level, left, 66, -1, -1);
            g->DrawImage(&word, left + textWidth - 14, 40);
            Box group = inkBox(780, 0, 960, 120);
            ASSERT_FALSE(group.empty());
            EXPECT_GE(group.left, 814);
            EXPECT_LE(group.right, 950);
            EXPECT_NEAR((group.left + group.right) / 2.0, 882, 5);
        }
    }
}
