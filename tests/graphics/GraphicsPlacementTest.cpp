// Where the image family, FillRect, the gauge and the pie put their pixels.

#include "tests/graphics/GraphicsFixture.h"

using namespace testing_gl;

namespace {

// 2 x 2 texels each: top left red, top right green, bottom left blue,
// bottom right white.
Rgba Quadrant(int x, int y, int half)
{
    if (y < half) return x < half ? kRed : kGreen;
    return x < half ? kBlue : kWhite;
}

}  // namespace

class GraphicsPlacement : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        quad = MakeImage("quad.png", 4, 4, [](int x, int y) { return Quadrant(x, y, 2); });
        // 8 x 4: left half red, right half blue.
        bar = MakeImage("bar.png", 8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
    }
    std::unique_ptr<PCImage> quad, bar;
};

TEST_F(GraphicsPlacement, TopLeftOfImageAndRectangleIsTheTopLeftOfTheCanvas)
{
    g->DrawImage(quad.get(), 0, 0);
    ExpectPixels({{0, 0, kRed}, {3, 0, kGreen}, {0, 3, kBlue}, {3, 3, kWhite}, {4, 4, kBlack}});

    g->SetColor(0, 255, 0, 255);
    g->FillRect(10, 20, 10, 5);
    ExpectPixels({{10, 20, kGreen}, {19, 24, kGreen}, {20, 24, kBlack}, {19, 25, kBlack}, {9, 19, kBlack}});
}

TEST_F(GraphicsPlacement, TranslationAndCoordinateScaleMovePositionsNotSizes)
{
    g->Translate(5, 7);
    g->DrawImage(quad.get(), 0, 0);
    ExpectPixels({{5, 7, kRed}, {8, 10, kWhite}, {9, 11, kBlack}});

    g->Translate(-5, -7);
    g->SetCoordinateScale(2, 2);
    g->DrawImage(quad.get(), 10, 12);  // at (20, 24), still 4 x 4
    ExpectPixels({{20, 24, kRed}, {23, 27, kWhite}, {24, 28, kBlack}});
}

TEST_F(GraphicsPlacement, PieceIsRelativeToTheImageAndCentredFormsLandOnWholeUnits)
{
    g->DrawImage(quad.get(), 10, 10, Rect{2, 2, 2, 2});  // the white quarter only
    ExpectPixels({{10, 10, kWhite}, {11, 11, kWhite}, {12, 12, kBlack}});

    // (int)(20.9 - 1) = 19 whatever the fraction: whole texels, no blending.
    g->DrawImageCenteredF(quad.get(), 20.9f, 20.9f, Rect{0, 0, 2, 2});
    EXPECT_TRUE(Near(Pixel(19, 19), kRed, 0));
    EXPECT_TRUE(Near(Pixel(20, 20), kRed, 0));
    EXPECT_TRUE(Near(Pixel(21, 21), kBlack, 0));
    EXPECT_TRUE(Near(Pixel(18, 18), kBlack, 0));

    g->DrawImageCentered(quad.get(), 41, 41);  // 41 - 4 / 2
    EXPECT_TRUE(Near(Pixel(39, 39), kRed));
    EXPECT_TRUE(Near(Pixel(42, 42), kWhite));
}

TEST_F(GraphicsPlacement, CelsAreRowMajorAndOutOfRangeCelsDrawNothing)
{
    const Rgba palette[6] = {kRed, kGreen, kBlue, kWhite, {255, 255, 0, 255}, {0, 255, 255, 255}};
    auto grid = MakeImage("grid.png", 12, 8, [&](int x, int y) { return palette[(y / 4) * 3 + x / 4]; });
    grid->SetCols(3, false, false);
    grid->SetRows(2, false, false);

    g->DrawImageCel(grid.get(), 0, 0, 4);  // column 1, row 1
    EXPECT_TRUE(Near(Pixel(0, 0), palette[4]));
    EXPECT_TRUE(Near(Pixel(3, 3), palette[4]));
    EXPECT_TRUE(Near(Pixel(4, 4), kBlack));
    g->DrawImageCelF(grid.get(), 20.0f, 0.0f, 2, 0);
    EXPECT_TRUE(Near(Pixel(21, 1), palette[2]));

    struct Case {
        int col, row, cel;
    };
    const Case nothing[] = {{3, 0, -1}, {0, 2, -1}, {-1, 0, -1}, {0, 0, 6}, {0, 0, -1}};
    for (const Case& c : nothing) {
        if (c.cel == -1 && (c.col != 0 || c.row != 0))
            g->DrawImageCel(grid.get(), 40, 40, c.col, c.row);
        else
            g->DrawImageCel(grid.get(), 40, 40, c.cel);
    }
    EXPECT_TRUE(Near(Pixel(41, 41), kBlack));
}

TEST_F(GraphicsPlacement, CelBorderDrawsTheInnerTexelsAtThePosition)
{
    // Two 8 x 8 cels, each a red 2-texel border round a 4 x 4 inside: green
    // in the first, blue in the second.
    auto cels = MakeImage("cels.png", 16, 8, [](int x, int y) {
        const int cx = x % 8;
        if (cx < 2 || cx >= 6 || y < 2 || y >= 6) return kRed;
        return x < 8 ? kGreen : kBlue;
    });
    cels->SetCols(2, true, false);
    EXPECT_EQ(cels->GetCelWidth(0), 4);

    g->DrawImageCel(cels.get(), 10, 10, 1, 0);
    ExpectPixels({{10, 10, kBlue}, {13, 13, kBlue}, {14, 14, kBlack}, {9, 9, kBlack}});
}

TEST_F(GraphicsPlacement, PivotFamilyTurnsScalesAndShearsAboutThePivot)
{
    // 90 degrees counter-clockwise: the blue right half points up.
    g->DrawImageRotated(bar.get(), 16, 16, 90, 0, 0);
    ExpectPixels({{16, 13, kBlue}, {16, 18, kRed}, {19, 16, kBlack}});

    // The centre sits at pivot - offset, and the scale doubles the offset too:
    // 16 x 8 spanning x 32..47 (red left half) around the pivot (56, 16).
    g->DrawImageScaledF(bar.get(), 56, 16, 2, 2, 8, 0);
    ExpectPixels({{33, 13, kRed}, {46, 18, kBlue}, {48, 16, kBlack}, {31, 16, kBlack}});

    // Shear x by y (y up): the top row moves right by 2, the bottom row left.
    g->DrawImageShearedF(bar.get(), 16, 48, 1, 0, 0, 0);
    ExpectPixels({{20, 46, kBlue}, {20, 49, kBlack}, {11, 49, kRed}, {11, 46, kBlack}});

    // Rotated and scaled: half size, turned 180 degrees: blue on the left.
    g->DrawImageRotatedAndScaledF(bar.get(), 48, 48, 180, 0.5f, 0.5f, 0, 0);
    ExpectPixels({{46, 47, kBlue}, {49, 47, kRed}, {51, 47, kBlack}});
}

TEST_F(GraphicsPlacement, ScaledTopLeftFormsPutTheScaledCornerAtThePosition)
{
    g->DrawImageScaledTL(quad.get(), 10, 10, 2, 2, Rect{0, 0, 2, 2});
    ExpectPixels({{10, 10, kRed}, {13, 13, kRed}, {14, 13, kBlack}, {13, 14, kBlack}});

    g->DrawImageScaledTLF(quad.get(), 40, 40, 2, 2);
    ExpectPixels({{40, 40, kRed}, {47, 47, kWhite}, {48, 48, kBlack}});
}

TEST_F(GraphicsPlacement, DrawScreenStretchesOverTheWholeCanvas)
{
    g->Translate(20, 20);  // plays no part
    g->DrawScreen(quad.get());
    ExpectPixels({{1, 1, kRed}, {62, 1, kGreen}, {1, 62, kBlue}, {62, 62, kWhite}});
}

TEST_F(GraphicsPlacement, GaugeShowsTheSecondImageFromTheBottom)
{
    auto empty = SolidImage("empty.png", 8, 8, kRed);
    auto full = SolidImage("full.png", 8, 8, kBlue);
    g->DrawPercentFromBottom(empty.get(), full.get(), 4, 4, 0.25f);  // 6 rows red, 2 blue
    ExpectPixels({{5, 4, kRed}, {5, 9, kRed}, {5, 10, kBlue}, {11, 11, kBlue}, {5, 12, kBlack}});
}

TEST_F(GraphicsPlacement, PieSlicesCoverTheirSectorAsSeenOnScreen)
{
    auto big = MakeImage("big.png", 32, 32, [](int x, int y) { return Quadrant(x, y, 16); });
    struct Case {
        float from, to;
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {0, 90, kBlack, kBlack, kBlack, kWhite},  // clockwise from the right
        {90, 180, kBlack, kBlack, kBlue, kBlack}, {-90, 0, kBlack, kGreen, kBlack, kBlack},
        {90, 0, kBlack, kBlack, kBlack, kWhite},  // order does not matter
        {0, 360, kRed, kGreen, kBlue, kWhite},    {0, 0, kBlack, kBlack, kBlack, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        BeginFrame();
        g->DrawImagePieF(big.get(), 16, 16, c.from, c.to);
        EXPECT_TRUE(Near(Pixel(22, 22), c.topLeft));
        EXPECT_TRUE(Near(Pixel(41, 22), c.topRight));
        EXPECT_TRUE(Near(Pixel(22, 41), c.bottomLeft));
        EXPECT_TRUE(Near(Pixel(41, 41), c.bottomRight));
    }

    BeginFrame();
    g->DrawImagePieF(big.get(), 16, 16, 0, 360);
    const std::vector<unsigned char> once = Frame();
    BeginFrame();
    g->DrawImagePieF(big.get(), 16, 16, 0, 720);
    EXPECT_EQ(Frame(), once);
}
