/*
 * Draws the fade's cover over a white screen and reads pixels back, to check its colour, its
 * strength and the rows it leaves free. Drawing and updating alternate as in a real frame, because
 * a fade-out completes only after Draw() has shown the full cover.
 */
#include <gtest/gtest.h>

#include "framework/BoardScene.h"
#include "framework/FadeTransition.h"
#include "graphics/Graphics.h"
#include "tests/common/GLTestWindow.h"

// The cover as it is drawn, on a 64 x 64 screen of one unit a pixel.
class FadeDrawTest : public testing_gl::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        Board::SetSize(kWidth, kHeight);
        Board::SetRealSize(kWidth, kHeight);
        graphics = new Graphics(kWidth, kHeight);
        graphics->SetInvertY(true);
        Board::SetBoardScene(&scene);
        scene.setTransition(fade);
        scene.setBoard(screen, false);
    }
    void TearDown() override
    {
        delete graphics;
        Board::SetBoardScene(nullptr);
        // The size is static, so later tests get the usual virtual screen back.
        Board::SetSize(960, 640);
    }

    void DrawFrame()
    {
        BeginFrame();
        graphics->ResetDraw();
        // The screen beneath is white.
        graphics->SetColor(255, 255, 255, 255);
        graphics->FillRect(0, 0, kWidth, kHeight);
        if (fade->GetState() != Transition::kIdle) fade->Draw(graphics);
    }

    class Screen : public Board {
    public:
        void FadeOutCompleted(int message) override { completed = message; }
        int completed = -1;
    };

    Graphics* graphics = nullptr;
    FadeTransition* fade = new FadeTransition();
    Screen* screen = new Screen();
    BoardScene scene;
};

// A frame of 0.04 s adds 0.08 to the level, so 12.5 frames' worth is needed and the thirteenth
// update reaches 1. Every draw so far came before that update and showed a partial cover. One more
// draw sets mCovered, and the update after it tells the screen.
TEST_F(FadeDrawTest, FadeOutCompletesOnlyAfterAFullyCoveredFrameWasShown)
{
    fade->FadeOut(screen, 4, 0);
    for (int frame = 0; frame < 13; ++frame) {
        DrawFrame();
        scene.updatef(0.04f);
    }
    EXPECT_FLOAT_EQ(fade->mLevel, 1.0f);
    EXPECT_EQ(screen->completed, -1);
    DrawFrame();
    EXPECT_TRUE(testing_gl::Near(Pixel(32, 32), {0, 0, 0, 255}));
    EXPECT_TRUE(fade->mCovered);
    scene.updatef(0.04f);
    EXPECT_EQ(screen->completed, 4);
}

TEST_F(FadeDrawTest, HalfwayTheScreenShowsThroughTheCover)
{
    fade->SetColor(0, 0, 255);
    fade->FadeOut(screen, 1, 0);
    fade->mLevel = 0.5f;
    DrawFrame();
    const testing_gl::Rgba p = Pixel(32, 32);
    // Half of white and half of blue: red and green fall to about 128, blue stays at 255.
    EXPECT_TRUE(testing_gl::Near(p, {128, 128, 255, 255}, 3));
    EXPECT_FALSE(fade->mCovered);
}

// With an offset of 16, rows 0 to 15 stay free and the cover starts exactly at row 16.
TEST_F(FadeDrawTest, TopOffsetLeavesTheTopRowsVisible)
{
    fade->FadeOutWithOffset(screen, 2, 16);
    fade->mLevel = 1;
    DrawFrame();
    EXPECT_TRUE(testing_gl::Near(Pixel(32, 8), {255, 255, 255, 255}));
    EXPECT_TRUE(testing_gl::Near(Pixel(32, 15), {255, 255, 255, 255}));
    EXPECT_TRUE(testing_gl::Near(Pixel(32, 16), {0, 0, 0, 255}));
    EXPECT_TRUE(testing_gl::Near(Pixel(32, 63), {0, 0, 0, 255}));
    // A plain fade-out afterwards covers everything again.
    fade->FadeOut(screen, 2, 0);
    fade->mLevel = 1;
    DrawFrame();
    EXPECT_TRUE(testing_gl::Near(Pixel(32, 8), {0, 0, 0, 255}));
}

// Ten steps of a delay of 30 have passed, so the fade is active and drawn, but its level is still
// 0.
TEST_F(FadeDrawTest, DelayedFadeDrawsATransparentCover)
{
    fade->FadeOut(screen, 3, 30);
    for (int frame = 0; frame < 10; ++frame) {
        DrawFrame();
        scene.updatef(0.01f);
    }
    EXPECT_TRUE(testing_gl::Near(Pixel(32, 32), {255, 255, 255, 255}));
}
