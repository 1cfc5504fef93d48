/*
 * Drives the enter-and-leave effects by hand and reads back what they do to the graphics context
 * and to buttons. In or Out starts a run, UpdateF moves its parameter between 0 and 1, and Execute
 * puts the result into the context as alpha, scale or translation. Leaving takes both: UpdateF
 * brings the parameter to 0, but the state turns to kOut in the Execute that follows. The button
 * effects also work on an AlphaButtonManager, moving its buttons by offsets or taking over their
 * drawing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/graphics/GraphicsFixture.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/BBButtonIO.h"
#include "widgets/ButtonScaleIO.h"
#include "widgets/FadeZoomIO.h"
#include "widgets/SlideIO.h"

using namespace testing_gl;

namespace {

// The effects place things on the 960 x 640 screen; the context only needs
// to exist for Execute.
class InOut : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        Board::SetSize(960, 640);
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp failed, so there may be no context; a scale left by
        // Execute is cleared before the base class tears down.
        if (g) g->ResetScale();
        GraphicsTest::TearDown();
    }
};

TEST_F(InOut, FadeZoomIsOutOnlyAfterExecuteAtZero)
{
    FadeZoomIO fade;
    fade.SetDuration(0.5f);  // 50 steps
    fade.In(4);
    EXPECT_EQ(fade.State(), IOEffect::kComingIn);
    EXPECT_EQ(fade.Message(), 4);
    for (int i = 0; i < 49; ++i) fade.UpdateF(1);
    EXPECT_EQ(fade.State(), IOEffect::kComingIn);
    // 49 steps of 50 leave the parameter at 0.98; 1.5 more would make 1.01, so it has to be held
    // at exactly 1.
    fade.UpdateF(1.5f);
    EXPECT_EQ(fade.State(), IOEffect::kIn);
    EXPECT_EQ(fade.GetParam(), 1.0f);
    fade.Execute(g.get(), 0);
    EXPECT_EQ(g->GetAlpha(), 255);
    EXPECT_FALSE(g->HasScale());

    fade.Out(9);
    for (int i = 0; i < 60; ++i) fade.UpdateF(1);
    EXPECT_EQ(fade.GetParam(), 0.0f);
    EXPECT_EQ(fade.State(), IOEffect::kGoingOut);  // the empty frame is still to be drawn
    fade.Execute(g.get(), 0);
    EXPECT_EQ(fade.State(), IOEffect::kOut);
    EXPECT_EQ(fade.Message(), 9);
    EXPECT_EQ(g->GetAlpha(), 0);
    EXPECT_FLOAT_EQ(fade.Zoom(), 1.5f);
    EXPECT_TRUE(g->HasScale());
}

TEST_F(InOut, SlideWaitsOutItsDelayThenOvershootsAndSettles)
{
    SlideIO slide(0);
    slide.SetDelay(30);
    slide.In(0);
    for (int i = 0; i < 15; ++i) slide.UpdateF(2);
    EXPECT_EQ(slide.GetParam(), 0.0f);
    // 15 updates of 2 use up the 30 steps of delay exactly, so this is the first update to move
    // the slide.
    slide.UpdateF(1);
    EXPECT_GT(slide.GetParam(), 0.0f);

    float highest = 0;
    while (slide.State() == IOEffect::kComingIn) {
        slide.UpdateF(1);
        highest = std::fmax(highest, slide.GetScale(1));
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(highest, 1.25f);
    // The settled factor is 1, and GetScale multiplies it by its argument.
    EXPECT_FLOAT_EQ(slide.GetScale(2), 2);
    slide.Execute(g.get(), 0);
    EXPECT_EQ(g->GetTranslateY(), 0);  // the default curve does not slide
}

TEST_F(InOut, SlideComesFromTheEdgeOfItsDirection)
{
    struct Case {
        int direction;
        float dx, dy;
    } cases[] = {{0, 0, -640}, {1, 0, 640}, {2, -960, 0}, {3, 960, 0}, {4, 0, 0}};
    for (const Case& c : cases) {
        // Clears the translation of the previous case, so that each case is read by itself.
        g->ResetDraw();
        SlideIO slide(c.direction);
        slide.SetPoint(0, 1, 0);  // all the way out at p = 0
        slide.In(0);
        slide.Execute(g.get(), 0);
        EXPECT_FLOAT_EQ(g->GetTranslateX(), c.dx) << c.direction;
        EXPECT_FLOAT_EQ(g->GetTranslateY(), c.dy) << c.direction;
    }
}

TEST_F(InOut, SlideFadeDimsByProgress)
{
    SlideIO slide(0);
    slide.SetFadeColor(0, 0, 255, 200);
    // With no duration a single update completes the run, so the fade has its full alpha: blue 255
    // * 200 / 255 = 200 over black.
    slide.SetDuration(0);
    slide.In(0);
    slide.UpdateF(1);
    slide.DrawFade(g.get());
    EXPECT_TRUE(Near(Pixel(32, 32), Rgba{0, 0, 200, 255}, 2));
}

class ButtonsInOut : public InOut {
protected:
    void SetUp() override
    {
        InOut::SetUp();
        a = Add(1, 100, 100);  // centre (110, 110)
        b = Add(2, 880, 300);  // centre (890, 310)
    }
    AlphaButton* Add(int id, int x, int y)
    {
        AlphaButton* button = new AlphaButton(id);
        button->setPosition(x, y);
        button->setSize(20, 20);
        group.AddButton(button);
        return button;
    }
    AlphaButtonManager group;
    AlphaButton* a = nullptr;
    AlphaButton* b = nullptr;
};

TEST_F(ButtonsInOut, ButtonsTurnAboutTheCentreWhileOut)
{
    BBButtonIO io(&group);
    io.SetRotation(1.57079633f);  // a quarter turn
    io.In(0);
    io.UpdateF(0);  // p = 0: fully turned
    // (110, 110) is (-370, -210) from the centre; a quarter turn gives (210, -370).
    EXPECT_NEAR(a->offsetX(), 580, 1);
    // The turned centre is (480 + 210, 320 - 370) = (690, -50); less the resting centre (110, 110)
    // that leaves (580, -160).
    EXPECT_NEAR(a->offsetY(), -160, 1);
    io.Execute(g.get(), 0);
    EXPECT_EQ(g->GetAlpha(), 0);
    while (io.State() == IOEffect::kComingIn) io.UpdateF(4);
    EXPECT_EQ(a->offsetX(), 0);
    EXPECT_EQ(a->offsetY(), 0);
    io.Execute(g.get(), 0, 2);
    EXPECT_EQ(g->GetAlpha(), 255);
    EXPECT_TRUE(g->HasScale());  // the extra factor of 2
}

TEST_F(ButtonsInOut, TranslatedButtonsLeaveByTheNearestEdge)
{
    BBButtonIO io(&group);
    io.SetTranslate(true);
    io.SetAlpha(false);
    io.In(0);
    io.UpdateF(0);
    // Its centre is 110 from both the left and the top edge, and the tie goes to the left.
    EXPECT_EQ(a->offsetX(), -120);  // left edge: 110 plus half its width
    EXPECT_EQ(a->offsetY(), 0);
    // 960 - 890 is 70 to the edge, plus half the width, 10, to be wholly off screen.
    EXPECT_EQ(b->offsetX(), 80);  // right edge
    io.Execute(g.get(), 0);
    EXPECT_EQ(g->GetAlpha(), 255);

    // Part of the way in, the button is part of the way back.
    for (int i = 0; i < 20; ++i) io.UpdateF(1);
    EXPECT_LT(a->offsetX(), 0);
    EXPECT_GT(a->offsetX(), -120);
    a->setLetManagerDraw(false);
    const int kept = a->offsetX();
    io.UpdateF(1);
    EXPECT_EQ(a->offsetX(), kept);  // buttons drawn elsewhere are left alone
}

TEST_F(ButtonsInOut, ButtonScaleStaggersButtonsAndTakesOverDrawingThem)
{
    ButtonScaleIO io(&group);
    EXPECT_FALSE(a->letManagerDraw());
    ASSERT_EQ(io.Buttons().Count(), 2);
    EXPECT_EQ(io.Buttons().First()->button, b);  // reverse order

    io.In(3);
    int updates = 0;
    // The cap of 500 keeps an effect that fails to arrive from looping for ever.
    while (io.State() == IOEffect::kComingIn && updates < 500) {
        io.UpdateF(1);
        ++updates;
    }
    EXPECT_EQ(io.State(), IOEffect::kIn);
    EXPECT_FLOAT_EQ(io.GetParam(), 1);
    // 34 updates at 0.03 each, after a stagger of less than 25 steps.
    EXPECT_GE(updates, 35);
    EXPECT_LE(updates, 35 + 25);

    io.Out(5);
    while (!io.Done()) io.UpdateF(1);
    EXPECT_EQ(io.State(), IOEffect::kGoingOut);
    EXPECT_FLOAT_EQ(io.GetParam(), 0);
    io.Execute(g.get(), 0);
    EXPECT_EQ(io.State(), IOEffect::kOut);
    EXPECT_FALSE(g->HasScale());
}

}  // namespace
