/*
 * Follows the fade's level and its messages over counted frames, without drawing anything. The
 * level moves by 0.02 for each hundredth of a second, so a full fade takes 12.5 frames of 0.04 s,
 * in practice 13.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"

// The fade as the scene host drives it: updated after the boards, its delay
// counted down first.
class FadeTest : public SceneTest {
protected:
    void SetUp() override
    {
        screen = Probe("screen");
        scene.setBoard(screen, false);
        Take();
    }

    ProbeBoard* screen = nullptr;
};

// Frames of 0.01 s are one step each: thirty use up the delay, and the next is the first to move
// the level.
TEST_F(FadeTest, DelayedFadeOutWaitsItsStepsUncovered)
{
    fade->FadeOut(screen, 3, 30);
    Frames(30, 0.01f);
    EXPECT_EQ(fade->GetState(), Transition::kFadingOut);
    EXPECT_FLOAT_EQ(fade->mLevel, 0.0f);
    Frames(1, 0.01f);
    EXPECT_FLOAT_EQ(fade->mLevel, 0.02f);
}

TEST_F(FadeTest, FadeInAtStepFourTakesThirteenFramesAndTellsTheTarget)
{
    fade->FadeIn(screen, 6);
    EXPECT_FLOAT_EQ(fade->mLevel, 1.0f);
    Frames(12, 0.04f);
    // 1 - 12 * 0.08 = 0.04; the thirteenth frame would go below zero and is held at 0.
    EXPECT_NEAR(fade->mLevel, 0.04f, 1e-5);
    EXPECT_FALSE(Logged("screen:fade in 6"));
    Frames(1, 0.04f);
    EXPECT_FLOAT_EQ(fade->mLevel, 0.0f);
    EXPECT_EQ(fade->GetState(), Transition::kIdle);
    EXPECT_TRUE(Logged("screen:fade in 6"));

    // Idle, the transition is left alone.
    Take();
    Frames(5, 0.04f);
    EXPECT_EQ(Take(), (std::vector<std::string>(5, "screen:update")));
}

TEST_F(FadeTest, FadeOutLevelIsHeldAtFullCover)
{
    fade->FadeOut(screen, 2, 0);
    Frames(12, 0.04f);
    EXPECT_NEAR(fade->mLevel, 0.96f, 1e-5);
    Frames(1, 0.04f);
    EXPECT_FLOAT_EQ(fade->mLevel, 1.0f);
    Frames(5, 0.04f);
    EXPECT_FLOAT_EQ(fade->mLevel, 1.0f);
    // Until the full cover has been drawn once the screen is not changed.
    EXPECT_EQ(fade->GetState(), Transition::kFadingOut);
    EXPECT_FALSE(Logged("screen:fade out 2"));
}

// The fade still runs to its end, but its message is for the target alone and only while that is
// on top.
TEST_F(FadeTest, CompletionIsDroppedWhenAnotherBoardIsOnTop)
{
    fade->FadeIn(screen, 1);
    Frames(10, 0.04f);
    scene.pushBoard();
    scene.setBoard(Probe("dialog"), false);
    Frames(10, 0.04f);
    EXPECT_EQ(fade->GetState(), Transition::kIdle);
    EXPECT_FALSE(Logged("screen:fade in 1"));
    EXPECT_FALSE(Logged("dialog:fade in 1"));
}

TEST_F(FadeTest, NewFadeOverwritesTheRunningOne)
{
    fade->FadeOut(screen, 1, 0);
    Frames(5, 0.04f);
    fade->FadeIn(screen, 2);
    // The fade-out had reached 5 * 0.08 = 0.4, but a fade-in starts from full cover, not from
    // there. The first fade's message is lost.
    EXPECT_FLOAT_EQ(fade->mLevel, 1.0f);
    Frames(13, 0.04f);
    EXPECT_TRUE(Logged("screen:fade in 2"));
    EXPECT_FALSE(Logged("screen:fade out 1"));
}
