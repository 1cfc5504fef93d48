/*
 * Drives page sweeps with simulated drags and checks where the content comes to rest. The fixture
 * sets up three pages of 960 units side by side; Drag puts a finger down, runs a frame after each
 * move and lifts it, and Settle runs frames until no sweep is left. A test therefore reads the
 * offset right after Drag to see the pull, and after Settle to see the page chosen. The last test
 * sets offsets on a PageSweep directly, without scene or touches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"

// Sweeps run through the scene host's touch handlers and frame update, as
// the level selection uses them: pages side by side, snapping, speed 0.075.
class SweepTest : public SceneTest {
protected:
    void SetUp() override
    {
        board = Probe("pages");
        scene.setBoard(board, false);
        Board::InitSweep(3, 1, true, 0.075f);
        Board::SetSweepEnabled(true, true, false);
    }

    // A finger drag along x in moves of `stride` units, one frame per move;
    // frames: how long the finger stays down in all.
    void Drag(int fromX, int toX, int frames, int stride = 4)
    {
        // From 600 to 540 with stride 6 makes 10 moves, and 2 frames at rest fill up the 12.
        // `frames` is a lower limit: 500 units at stride 4 take 125 moves and so 125 frames, even
        // when 60 are asked for.
        const int moves = std::max(1, std::abs(toX - fromX) / stride);
        Down(fromX, 300);
        for (int i = 1; i <= moves; ++i) {
            // Multiplying before dividing makes the last move land exactly on toX.
            Move(fromX + (toX - fromX) * i / moves, 300);
            Frames(1);
        }
        if (frames > moves) Frames(frames - moves);
        Up(toX, 300);
    }

    // Lets the page settle.
    void Settle()
    {
        // The limit of 600 frames, ten seconds, keeps a sweep that does not come to rest from
        // hanging the test.
        for (int i = 0; i < 600 && Board::HasSweep(); ++i) Frames(1);
        EXPECT_FALSE(Board::HasSweep());
    }

    ProbeBoard* board = nullptr;
};

TEST_F(SweepTest, QuickFlickTurnsThePageEvenWhenTheOffsetIsSmall)
{
    // 60 units to the left in 0.2 s (12 frames) from page 0 of 3.
    Drag(600, 540, 12, 6);
    // Far short of the 480 that would make page 1 the nearer one, so the speed must turn the page.
    EXPECT_LT(Board::SweepX(), 60.0f);
    Settle();
    EXPECT_FLOAT_EQ(Board::SweepX(), 960.0f);
    EXPECT_EQ(Board::SweepHPage(), 1);
}

TEST_F(SweepTest, SlowDragSettlesOnTheNearerPage)
{
    struct Case {
        int distance;
        float page;
    };
    // Less the dead zone of 16, 500 becomes 484, past half of 960, and 400 becomes 384, short of
    // it.
    for (const Case c : {Case{500, 960.0f}, Case{400, 0.0f}}) {
        Board::SetSweepPage(0, 0);
        Drag(800, 800 - c.distance, 60);
        Settle();
        EXPECT_NEAR(Board::SweepX(), c.page, 1.0f) << c.distance;
        EXPECT_EQ(Board::SweepHPage(), static_cast<int>(c.page) / 960) << c.distance;
    }
}

TEST_F(SweepTest, ExactlyHalfAPageSettlesOnTheNextPage)
{
    // The 16-unit dead zone is not content movement, so the finger goes 496.
    Drag(800, 304, 60);
    EXPECT_FLOAT_EQ(Board::SweepX(), 480.0f);
    Settle();
    EXPECT_FLOAT_EQ(Board::SweepX(), 960.0f);
}

TEST_F(SweepTest, ContentIsPulledAtMostFortyPercentPastTheEndAndBandsBack)
{
    // With a single page, a drag either way leads past an end.
    Board::InitSweep(1, 1, true, 0.075f);
    Board::SetSweepEnabled(true, true, false);
    Drag(900, 100, 60);
    // 40 percent of 960, although the finger went 800 units.
    EXPECT_FLOAT_EQ(Board::SweepX(), 384.0f);
    Settle();
    EXPECT_LT(std::fabs(Board::SweepX()), 1.0f);

    Drag(100, 900, 60);
    EXPECT_FLOAT_EQ(Board::SweepX(), -384.0f);
    Settle();
    EXPECT_LT(std::fabs(Board::SweepX()), 1.0f);
}

TEST_F(SweepTest, RepeatedPageTurnsQueueFurtherPages)
{
    Board::SweepRight();
    Board::SweepRight();
    Board::SweepRight();
    for (int i = 0; i < 600 && scene.sweep().turning(); ++i) Frames(1);
    // Page 2, the last, begins at 2 * 960; the third turn has no page left.
    EXPECT_FLOAT_EQ(Board::SweepX(), 1920.0f);
    EXPECT_EQ(Board::SweepHPage(), 2);

    Board::SweepLeft();
    Frames(300);
    EXPECT_FLOAT_EQ(Board::SweepX(), 960.0f);
}

TEST_F(SweepTest, BoardCanRefuseASweepAndStillGetsTheTouches)
{
    board->mAllowSweep = false;
    Take();
    Drag(800, 300, 60);
    EXPECT_FLOAT_EQ(Board::SweepX(), 0.0f);
    EXPECT_TRUE(Logged("pages:sweep began"));
    EXPECT_FALSE(Logged("pages:sweep ended"));
    EXPECT_TRUE(Logged("pages:ended 300,300"));

    board->mAllowSweep = true;
    // Without this the "ended" entry of the refused drag would satisfy the check below.
    Take();
    Drag(800, 300, 60);
    EXPECT_TRUE(Logged("pages:sweep ended"));
    EXPECT_TRUE(Logged("pages:ended 300,300"));
}

TEST_F(SweepTest, AnOverlayStopsTheSweep)
{
    Down(800, 300);
    Move(700, 300);
    Move(600, 300);
    EXPECT_TRUE(Board::HasSweep());
    // The finger is still down, so it is the overlay and not a release that ends the sweep.
    scene.addOverlayBoard(Probe("overlay"));
    EXPECT_FALSE(Board::HasSweep());
}

TEST(PageSweepPages, NearestAndFractionalPage)
{
    Board::SetSize(960, 640);
    PageSweep sweep;
    sweep.initSweep(3, 2, true, 0.05f);
    struct Case {
        float x;
        int page;
        float fraction;
    };
    // Half a page counts as the next one. The fraction is held between 0 and the last page, 2, but
    // the nearest page is not: 2400 / 960 = 2.5 gives 3.
    const Case cases[] = {{480, 1, 0.5f}, {479, 0, 479.0f / 960}, {-100, 0, 0}, {2400, 3, 2}};
    for (const Case& c : cases) {
        sweep.mSweepX = c.x;
        EXPECT_EQ(sweep.sweepHPage(), c.page) << c.x;
        EXPECT_FLOAT_EQ(sweep.sweepHPageF(), c.fraction) << c.x;
    }
    // Downwards the page changes only at a full height of 640, not at half.
    sweep.mSweepY = 639;
    EXPECT_EQ(sweep.sweepVPage(), 0);
    sweep.mSweepY = 640;
    EXPECT_EQ(sweep.sweepVPage(), 1);
}
