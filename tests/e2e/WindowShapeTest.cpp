#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "MenuRun.h"
#include "framework/VirtualScreen.h"
#include "tests/common/Picture.h"

namespace {

using namespace e2e;

using testing_pictures::Picture;

// The mean of a channel over the rectangle x0..x1, y0..y1 (ends excluded).
double Mean(const Picture& p, int channel, int x0, int y0, int x1, int y1)
{
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + channel];
    return sum / ((x1 - x0) * (y1 - y0));
}

// The level selection, a still screen: a window of the picture's own size,
// then one of 1600 x 900 (the picture 1350 x 900, bars of 125 pixels left
// and right), where clicks on the bars change nothing and one on the
// picture lands where it would in the small window.
TEST(WindowShape, AWideWindowShowsThePictureScaledBetweenBarsThatTakeNoClicks)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    PreparePlayer(run, [](PlayerProfile& p) {
        for (int i = 0; i < 20; ++i) p.IncLevel(true);
        p.SetLevel(0);
    });
    Script& s = run.script;
    AnswerTerms(s);
    Tap(s, kMenuReady, menu::kPlay);
    s.WaitTop(kMenuReady + 2, "LevelBoard");
    const int open = kMenuReady + 2 + kFade + 10;  // faded in
    s.Shot(open, "small.png");
    s.At(open + 1, "resize 1600 900");
    s.Shot(open + 3, "wide.png").State(open + 3, "wide.json");
    // Where a stretched picture would have its scroll buttons: on the bars.
    s.At(open + 5, "click 30 450").At(open + 8, "click 1570 450").At(open + 11, "click 1590 890");
    s.State(open + 30, "bars.json");
    // The scroll-right button in the picture: 125 + 934 * 1350 / 960, 308 * 900 / 640.
    s.At(open + 32, "click 1438 433").State(open + 70, "turned.json").At(open + 71, "quit");
    ASSERT_TRUE(run.Go({}, open + 200)) << run.Errors();

    EXPECT_EQ(run.State("wide.json")["top_board"].String(), "LevelBoard");
    EXPECT_EQ(run.State("bars.json")["screen"]["page"].Int(), 0) << "the clicks on the bars did nothing";
    EXPECT_EQ(run.State("turned.json")["screen"]["page"].Int(), 1) << "the click on the picture turned the page";

    const Picture small = Picture::Load(RunFolder(run) + "small.png");
    const Picture wide = Picture::Load(RunFolder(run) + "wide.png");
    ASSERT_EQ(small.width, kVirtualWidth);
    ASSERT_EQ(small.height, kVirtualHeight);
    ASSERT_EQ(wide.width, 1600);
    ASSERT_EQ(wide.height, 900);
    // The bars are the bars' colour, top to bottom.
    const int bar = 125;
    const int barColour[3] = {kBarRed, kBarGreen, kBarBlue};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Mean(wide, c, 0, 0, bar, 900), barColour[c]);
        EXPECT_EQ(Mean(wide, c, 1600 - bar, 0, 1600, 900), barColour[c]);
    }
    // The picture between them is the small window's, scaled: blocks of 32
    // units hold the same colour on average.
    const double scale = 900.0 / kVirtualHeight;
    double worst = 0;
    for (int by = 0; by < kVirtualHeight; by += 32) {
        for (int bx = 0; bx < kVirtualWidth; bx += 32) {
            const int x0 = bar + static_cast<int>(bx * scale), x1 = bar + static_cast<int>((bx + 32) * scale);
            const int y0 = static_cast<int>(by * scale), y1 = static_cast<int>((by + 32) * scale);
            for (int c = 0; c < 3; ++c) {
                const double d = std::abs(Mean(small, c, bx, by, bx + 32, by + 32) - Mean(wide, c, x0, y0, x1, y1));
                worst = std::max(worst, d);
            }
        }
    }
    EXPECT_LT(worst, 8) << "the most a block's mean differs";
    run.Keep("wide.png", "window-1600x900.png");
}

}  // namespace
