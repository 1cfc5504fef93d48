// What buttons and particles put on the screen, read back from a headless
// window whose pixels are drawing units.

#include <gtest/gtest.h>

#include "graphics/ImageFont.h"
#include "tests/graphics/GraphicsFixture.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/AnimationParticle.h"
#include "widgets/FadingParticle.h"
#include "widgets/InvisibleButton.h"
#include "widgets/RMFParticle.h"

using namespace testing_gl;

namespace {

// Full red at about half alpha over the black frame: 255 * 0.5 is roughly 128.
constexpr Rgba kHalfRed{128, 0, 0, 255};

// Owns two test images and keeps a raw pointer to each. Widgets are given the address of such a
// pointer, not the image itself, so both pointers have to stay in place while a test draws.
class WidgetDraw : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so without this check the
        // images would be made with no working window.
        if (HasFatalFailure()) return;
        // Two 20 x 10 cels side by side: red, then green.
        cels = MakeImage("cels.png", 40, 10, [](int x, int) { return x < 20 ? kRed : kGreen; });
        cels->SetCols(2, false, false);
        red = SolidImage("red.png", 10, 10, kRed);
        image = cels.get();
        redImage = red.get();
    }

    void TearDown() override
    {
        // The slots are cleared before the images go, so no slot points at a freed image, and the
        // base class takes down its side last.
        image = redImage = nullptr;
        cels.reset();
        red.reset();
        GraphicsTest::TearDown();
    }

    std::unique_ptr<PCImage> cels, red;
    PCImage* image = nullptr;  // the slots the buttons and particles hold
    PCImage* redImage = nullptr;
};

TEST_F(WidgetDraw, FadedButtonUsesItsTintsAlphaWhenTinted)
{
    // Both cases fade the button to 0.5. The second then sets a tint with alpha 255, which
    // replaces the fade instead of multiplying with it, so full red is expected.
    struct Case {
        const char* what;
        bool tinted;
        Rgba expected;
    } cases[] = {
        {"half faded", false, kHalfRed},
        {"half faded with an opaque tint", true, kRed},
    };
    for (const Case& c : cases) {
        // A new frame, draw state and button for each case keep the first result from showing
        // through in the second.
        BeginFrame();
        g->ResetDraw();
        AlphaButton b(1);
        b.setImage(&image, true);
        b.setPosition(10, 10);
        b.setAlpha(0.5f);
        if (c.tinted) b.setColor(255, 255, 255, 255);
        b.draw(g.get());
        EXPECT_TRUE(Near(Pixel(15, 15), c.expected)) << c.what;
        // The colorize switch has to be off again after the draw, or images drawn later would pick
        // up the button's tint.
        EXPECT_FALSE(g->GetColorizeImages()) << c.what;
    }
}

TEST_F(WidgetDraw, EachStateDrawsItsCelAndPressedOffset)
{
    AlphaButton b(1);
    b.setImage(&image, true);
    EXPECT_EQ(b.width(), 20);
    EXPECT_EQ(b.height(), 10);
    b.setPosition(10, 10);
    b.setCel(AlphaButton::kPressed, 1, 0, false);
    // The 20 x 10 cel moves from (10, 10) to (14, 14) and covers 14 .. 33 by 14 .. 23. The pixels
    // below test its first and last corner, and the black one at (10, 10) shows that nothing
    // stayed at the resting place.
    b.setPressedOffset(4, 4);
    b.setState(AlphaButton::kPressed);
    b.draw(g.get());
    EXPECT_TRUE(Near(Pixel(10, 10), kBlack));
    EXPECT_TRUE(Near(Pixel(14, 14), kGreen));
    EXPECT_TRUE(Near(Pixel(33, 23), kGreen));
    EXPECT_EQ(b.drawX(), 14);

    BeginFrame();
    // Disabling takes over from the pressed state. Pixel (12, 12) lies outside the shifted
    // rectangle, so red there also shows that the pressed offset is no longer applied.
    b.setDisabled(true, 128);
    b.draw(g.get());
    EXPECT_TRUE(Near(Pixel(12, 12), kHalfRed, 3));  // cel 0, dimmed

    BeginFrame();
    b.setDisabled(true, 255);
    // The offset is added at draw time: 10 + 30 puts the cel at 40 .. 59, leaving the old place
    // black.
    b.setOffset(30, 0);  // screens slide buttons with the draw offset
    b.draw(g.get());
    EXPECT_TRUE(Near(Pixel(12, 12), kBlack));
    EXPECT_TRUE(Near(Pixel(42, 12), kRed));
}

TEST_F(WidgetDraw, ImageSlotFollowsItsGlobal)
{
    // The button keeps the address of this pointer and reads it on each draw, so an image that
    // arrives later appears without a second setImage call.
    PCImage* slot = nullptr;
    AlphaButton b(1);
    b.setImage(&slot, true);  // not loaded yet: no size, nothing drawn
    // With no image to measure, the size has to be given by hand.
    b.setSize(10, 10);
    b.draw(g.get());
    EXPECT_TRUE(Near(Pixel(5, 5), kBlack));
    slot = redImage;
    b.draw(g.get());
    EXPECT_TRUE(Near(Pixel(5, 5), kRed));
}

TEST_F(WidgetDraw, SliderKnobIsDrawnAtItsClampedPosition)
{
    AlphaButton knob(1);
    knob.setImage(&redImage, true);
    knob.setPosition(0, 20);
    knob.makeSlider(30, false);
    // The range is 30 from the start at x 0, so 80 is held to 30 and the 10 x 10 knob covers 30 ..
    // 39. The black pixels on both sides show that it neither stayed at the start nor reaches
    // further.
    knob.setSliderPosition(80);  // dragged past the end
    knob.draw(g.get());
    EXPECT_TRUE(Near(Pixel(35, 25), kRed));
    EXPECT_TRUE(Near(Pixel(45, 25), kBlack));
    EXPECT_TRUE(Near(Pixel(5, 25), kBlack));
}

TEST_F(WidgetDraw, OverlayAndScaledButtons)
{
    AlphaButton b(1);
    b.setImage(&image, true);
    b.setPosition(0, 0);
    // This is a separate heap object loaded from the picture made in SetUp. Passing the fixture's
    // own image would free it twice, once by the button and once by the fixture.
    PCImage* overlay = new PCImage("red.png", 0, false);
    b.SetOverLayImage(overlay, 25, 0, false);  // owned: the button deletes it
    b.draw(g.get());
    // The button ends at x 19 and the overlay covers 25 .. 34, so red at 30 can come only from the
    // overlay.
    EXPECT_TRUE(Near(Pixel(30, 5), kRed));

    BeginFrame();
    AlphaButton big(2);
    big.setImage(&image, true);
    big.setCel(0, 1, 0, true);
    big.setPosition(20, 20);
    big.setScale(2, 2);  // 40 x 20 about the same centre: from (10, 15)
    big.draw(g.get());
    EXPECT_TRUE(Near(Pixel(11, 16), kGreen));
    EXPECT_TRUE(Near(Pixel(48, 33), kGreen));
    EXPECT_TRUE(Near(Pixel(9, 16), kBlack));
}

TEST_F(WidgetDraw, HiddenAndInvisibleButtonsDrawNothing)
{
    // The three buttons each stay undrawn for a different reason: an invisible type, a cleared
    // visible flag, and a button that its manager must not draw. Each has an image, so a missing
    // picture cannot explain the empty frame.
    AlphaButtonManager group;
    InvisibleButton* zone = new InvisibleButton(1, 0, 0, 64, 64);
    zone->setImage(&redImage, true);
    AlphaButton* hidden = new AlphaButton(2);
    hidden->setImage(&redImage, true);
    hidden->setVisible(false);
    AlphaButton* selfDrawn = new AlphaButton(3);
    selfDrawn->setImage(&redImage, true);
    selfDrawn->setLetManagerDraw(false);
    group.AddButton(zone);
    group.AddButton(hidden);
    group.AddButton(selfDrawn);
    group.Draw(g.get());
    const std::vector<unsigned char> frame = Frame();
    // The frame holds four bytes a pixel and only the first, red, is tested, which is enough
    // because the one image in use is pure red. The assert stops at the first bad pixel instead of
    // reporting thousands.
    for (size_t i = 0; i < frame.size(); i += 4) ASSERT_EQ(frame[i], 0) << "pixel " << i / 4;
}

TEST_F(WidgetDraw, CaptionIsCentredOnTheRestingButtonInItsStateColour)
{
    // One glyph, "A": an 8 x 8 white block advancing 8.
    testing_gl::WritePNG(folder, "blocks.png", 8, 8, [](int, int) { return kWhite; });
    folder.Write("blocks.fnt", "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8\n");
    // The font is declared before the button that points to it, so it is destroyed after it.
    ImageFont font("blocks.fnt", false);
    AlphaButton b(1);
    b.setPosition(10, 30);
    b.setSize(40, 20);
    // If the caption followed this offset, it would land at row 5 instead of 35.
    b.setOffset(0, -30);  // the caption stays put
    b.setText("A", &font, 0, 5);
    b.setTextColor(0, 0, 0, 255, 255, true);
    b.setTextColor(AlphaButton::kPressed, 0, 255, 0, 255, false);
    b.draw(g.get());
    // Centre 30: the glyph covers 26 .. 33, rows 35 .. 42.
    EXPECT_TRUE(Near(Pixel(26, 35), kBlue));
    EXPECT_TRUE(Near(Pixel(33, 42), kBlue));
    EXPECT_TRUE(Near(Pixel(25, 35), kBlack));
    EXPECT_TRUE(Near(Pixel(34, 35), kBlack));

    BeginFrame();
    b.setState(AlphaButton::kPressed);
    b.setColor(255, 255, 255, 128);  // the tint's alpha carries into the caption
    b.draw(g.get());
    EXPECT_TRUE(Near(Pixel(30, 38), Rgba{0, 128, 0, 255}, 3));
}

TEST_F(WidgetDraw, FadingParticleTurnsTowardItsDestinationColour)
{
    PCImage* white = nullptr;
    // The unique_ptr owns the image, while the plain pointer above is the slot whose address the
    // particle takes.
    auto whiteImage = SolidImage("white.png", 8, 8, kWhite);
    white = whiteImage.get();
    FadingParticle p(4, 4, &white);
    p.setColor(255, 0, 0, 255);
    p.setDstColor(0, 0, 255, 255);
    p.setSpeed(127.5f);
    // At that level red becomes 126 * 126 / 255 = 62 and blue 129 * 126 / 255 = 64, the values
    // expected below.
    p.update(1);  // alpha level 127.5: drawn at (255 * 127) / 256 = 126
    p.draw(g.get());
    // Colour (126 red + 129 blue) / 255 at alpha 126 over black.
    EXPECT_TRUE(Near(Pixel(6, 6), Rgba{62, 0, 64, 255}, 2));
    // The particle's position is its top left corner, so the 8 x 8 image starts at 4. Centred on
    // (4, 4), it would have covered this pixel.
    EXPECT_TRUE(Near(Pixel(2, 2), kBlack));
    EXPECT_FALSE(g->GetColorizeImages());
}

TEST_F(WidgetDraw, RotatingParticleIsCentredAndAnimationParticleToo)
{
    // Here the position is the centre: 10 x 10 about (30, 30) covers 25 .. 34.
    RMFParticle spinner(30, 30, &redImage, 0, 0);
    spinner.draw(g.get());
    EXPECT_TRUE(Near(Pixel(25, 25), kRed));
    EXPECT_TRUE(Near(Pixel(34, 34), kRed));
    EXPECT_TRUE(Near(Pixel(23, 30), kBlack));

    BeginFrame();
    KVAnimation glint(&image);
    // The frame names cel 1, the green half of the image.
    glint.addFrame(1, 100, 0, 0);
    AnimationParticle sparkle(30, 30, &glint);
    EXPECT_EQ(sparkle.x(), 20);  // up and left by half of a 20 x 10 cel
    EXPECT_EQ(sparkle.y(), 25);
    sparkle.setAdditive(true);
    sparkle.draw(g.get());
    EXPECT_TRUE(Near(Pixel(21, 26), kGreen));
    // Additive drawing has to put the draw mode back to 0, or whatever is drawn next would be
    // added too.
    EXPECT_EQ(g->GetDrawMode(), 0);
}

}  // namespace

TEST_F(WidgetDraw, FadedDisabledAndTintedButtonsLeaveTheColourAsTheyFoundIt)
{
    // A screen writes its numbers right after its buttons: a faded or
    // disabled button must not leave them half transparent.
    struct Case {
        // The setup lambdas capture nothing, so they convert to the plain function pointer below.
        const char* what;
        void (*setUp)(AlphaButton&);
    } cases[] = {
        {"disabled", [](AlphaButton& b) { b.setDisabled(true, 80); }},
        {"faded", [](AlphaButton& b) { b.setAlpha(0.3f); }},
        {"tinted", [](AlphaButton& b) { b.setColor(0, 255, 0, 100); }},
    };
    for (const Case& c : cases) {
        BeginFrame();
        g->ResetDraw();
        // The colour is set before the button draws and not again before the rectangle, so the
        // rectangle shows whatever colour the button left behind.
        g->SetColor(0, 0, 255, 255);
        AlphaButton b(1);
        b.setImage(&image, true);
        b.setPosition(10, 10);
        c.setUp(b);
        b.draw(g.get());
        EXPECT_EQ(g->GetAlpha(), 255) << c.what;
        // It starts at x 50, clear of the button's 10 .. 29. GetAlpha covers only the alpha, while
        // the blue pixel tests the other channels as well.
        g->FillRect(50, 10, 10, 10);
        EXPECT_TRUE(Near(Pixel(55, 15), kBlue)) << c.what;
    }
}
