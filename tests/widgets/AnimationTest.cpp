/*
 * Drives an animation by hand, step by step, and watches which frame it shows and what it reports.
 * Time passed to an update is scaled by the speed and added to what is left from before; when it
 * covers the current frame's duration, one frame ends and the rest is carried on. An update
 * returns false once the animation has finished. Two queries, getFrame and getNewCol, consume what
 * they report, so asking twice gives a different answer.
 */
#include <gtest/gtest.h>

#include "widgets/KVAnimation.h"

namespace {

PCImage* gNoImage = nullptr;

// Two frames of 10 steps each, in the columns given, played over and over.
void LoopTwoFrames(KVAnimation& a, int firstCol, int secondCol)
{
    a.addFrame(firstCol, 10, 0, 0);
    a.addFrame(secondCol, 10, 0, 0);
    a.setLooped(true);
    a.init();
}

TEST(KVAnimation, ExcessTimeCarriesIntoTheNextFrame)
{
    KVAnimation a(&gNoImage);
    a.addFrame(3, 1, 10, 0, 0);
    a.addFrame(4, 2, 10, 0, 0);
    a.init();

    EXPECT_TRUE(a.updateF(25));
    EXPECT_EQ(a.index(), 1);
    EXPECT_EQ(a.col(), 4);
    EXPECT_EQ(a.row(), 2);
    EXPECT_EQ(a.frame(), 1);
    // 15 carried over: a further 25 ends the last frame, but only one frame
    // ends per update.
    EXPECT_FALSE(a.updateF(25));
    EXPECT_TRUE(a.done());
    EXPECT_FALSE(a.updateF(25));
}

TEST(KVAnimation, OneFrameChangePerUpdateHoweverLargeTheStep)
{
    KVAnimation a(&gNoImage);
    for (int c = 0; c < 3; ++c) a.addFrame(c, 5, 0, 0);
    a.init();
    EXPECT_TRUE(a.updateF(100));  // 95 carried
    EXPECT_EQ(a.col(), 1);
    EXPECT_TRUE(a.updateF(0));  // the carry alone ends frame 2
    EXPECT_EQ(a.col(), 2);
    // The carry is 95 - 5 = 90 by now, enough to end the third and last frame.
    EXPECT_FALSE(a.updateF(0));
}

TEST(KVAnimation, LoopedCounterRestartsAndGetFrameReportsOncePerPass)
{
    KVAnimation a(&gNoImage);
    LoopTwoFrames(a, 0, 1);

    // With two frames the counter alternates, so five updates reach frame 1 three times.
    const int counters[] = {1, 0, 1, 0, 1};
    int reportsOfOne = 0;
    for (int expected : counters) {
        EXPECT_TRUE(a.updateF(10));
        EXPECT_EQ(a.frame(), expected);
        if (a.getFrame(1)) ++reportsOfOne;
        EXPECT_FALSE(a.getFrame(1));  // never twice for the same frame
        EXPECT_FALSE(a.getFrame(2));
    }
    EXPECT_EQ(reportsOfOne, 3);
    EXPECT_FALSE(a.done());
}

TEST(KVAnimation, GetFrameReportsEachFrameReached)
{
    KVAnimation a(&gNoImage);
    for (int c = 0; c < 4; ++c) a.addFrame(c, 1, 0, 0);
    a.init();
    EXPECT_TRUE(a.getFrame(0));
    a.update();
    a.update();
    // Asking for a frame other than the current one does not use up the report of frame 2 that
    // follows.
    EXPECT_FALSE(a.getFrame(1));  // passed without being asked
    EXPECT_TRUE(a.getFrame(2));
    a.update();
    EXPECT_TRUE(a.getFrame(3));
}

TEST(KVAnimation, NewColumnIsReportedOncePerChange)
{
    KVAnimation a(&gNoImage);
    LoopTwoFrames(a, 5, 6);
    // The first column counts as new until it has been asked for.
    EXPECT_EQ(a.getNewCol(), 5);
    EXPECT_EQ(a.getNewCol(), -1);
    a.updateF(4);
    EXPECT_EQ(a.getNewCol(), -1);
    // 4 + 6 steps make up the 10 of the first frame.
    a.updateF(6);
    EXPECT_EQ(a.getNewCol(), 6);
    EXPECT_EQ(a.getNewCol(), -1);
    // The loop's restart is not a reported change.
    a.updateF(10);
    EXPECT_EQ(a.col(), 5);
    EXPECT_EQ(a.getNewCol(), -1);
}

TEST(KVAnimation, ClearLeavesSpeedZeroSoItNeverAdvances)
{
    KVAnimation a(&gNoImage);
    a.addFrame(0, 10, 0, 0);
    a.init();
    // Besides the frames, clear() drops the speed to 0, and init() does not restore it. An
    // animation filled again needs setSpeed() before it can move.
    a.clear();
    EXPECT_EQ(a.frames(), 0);
    EXPECT_EQ(a.getNewCol(), -1);
    a.addFrame(1, 1, 0, 0);
    a.addFrame(2, 1, 0, 0);
    a.init();
    // 200 steps would pass both one-step frames many times over, but at speed 0 they add nothing.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(a.updateF(4));
    EXPECT_EQ(a.col(), 1);
    a.setSpeed(1);
    a.updateF(1);
    EXPECT_EQ(a.col(), 2);
}

TEST(KVAnimation, DefaultAnimationIsDoneUntilInit)
{
    KVAnimation a;
    EXPECT_TRUE(a.done());
    EXPECT_FALSE(a.updateF(1));
    a.addFrame(0, 1, 0, 0);
    a.init();
    EXPECT_FALSE(a.done());
    // Built with an image, an animation is not done even before init(), unlike a default one.
    EXPECT_FALSE(KVAnimation(&gNoImage).done());

    KVAnimation empty(&gNoImage);
    empty.init();  // nothing to play
    EXPECT_TRUE(empty.done());
    EXPECT_FALSE(empty.updateF(1));
}

TEST(KVAnimation, FramesWithoutRowTakeTheBaseRow)
{
    KVAnimation a;
    a.setBaseRow(3);
    a.addFrame(2, 7, 1.5f, -2);
    a.init();
    EXPECT_EQ(a.row(), 3);
    EXPECT_EQ(a.col(), 2);
    EXPECT_FLOAT_EQ(a.offsetX(), 1.5f);
    EXPECT_FLOAT_EQ(a.offsetY(), -2);
    EXPECT_EQ(a.frames(), 1);
}

TEST(KVAnimation, CopySharesFramesWithoutOwningThem)
{
    // The prototype owns the frames and has to outlive the copies that use them.
    KVAnimation prototype(&gNoImage);
    prototype.addFrame(0, 10, 0, 0);
    prototype.addFrame(1, 10, 0, 0);
    prototype.setSpeed(2);
    {
        KVAnimation copy;
        copy.copyFrom(prototype);
        copy.init();
        EXPECT_EQ(copy.frames(), 2);
        // The copy takes over the speed too: 5 x 2 = 10 ends the first frame.
        EXPECT_TRUE(copy.updateF(5));  // at speed 2
        EXPECT_EQ(copy.col(), 1);
        copy.clear();  // drops only its view
    }
    {
        KVAnimation copy;
        copy.copyFrom(prototype);
    }  // its destructor leaves the frames alone
    prototype.init();
    EXPECT_EQ(prototype.frames(), 2);
    EXPECT_TRUE(prototype.updateF(5));
    EXPECT_EQ(prototype.col(), 1);
}

}  // namespace
