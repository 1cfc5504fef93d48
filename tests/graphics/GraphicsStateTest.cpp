// Colour, draw modes, clipping, the scale matrix, the state stack and the
// per-frame reset.

#include "graphics/ImageFont.h"
#include "platform/RenderTexture.h"
#include "tests/graphics/GraphicsFixture.h"

using namespace testing_gl;

using GraphicsState_ = GraphicsTest;

// Mode 0 mixes by alpha, so red is 255 x 128 / 255 + 51 x 127 / 255 = 153. Mode 1 adds the
// weighted colour to the full background, so red is 128 + 51 = 179. Mode 7 must give the picture
// of mode 0 and also read back as 0.
TEST_F(GraphicsState_, DrawModesBlendAsNamedAndUnknownModesAreNormal)
{
    struct Case {
        int mode;
        Rgba want;
    };
    // Background (51, 102, 153), colour (255, 128, 0) at alpha 128.
    const Case cases[] = {{0, {153, 115, 76, 255}}, {1, {179, 166, 153, 255}}, {7, {153, 115, 76, 255}}};
    for (int i = 0; i < 3; ++i) {
        // The mode persists from one turn to the next, so the background is put back to normal
        // blending before it is laid.
        g->SetDrawMode(0);
        g->SetColor(51, 102, 153, 255);
        g->FillRect(i * 16, 0, 16, 16);
        g->SetDrawMode(cases[i].mode);
        g->SetColor(255, 128, 0, 128);
        g->FillRect(i * 16, 0, 16, 16);
        EXPECT_EQ(g->GetDrawMode(), cases[i].mode == 1 ? 1 : 0);
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].mode);
        EXPECT_TRUE(Near(Pixel(i * 16 + 8, 8), cases[i].want));
    }
}

TEST_F(GraphicsState_, EraseScalesAlphaAndLeavingItStopsAlphaWrites)
{
    PCImage picture(8, 8);
    // From here until EndDraw, g draws into the 8 x 8 picture and reports its size. The pixels are
    // therefore read before EndDraw, with 8 as the height for turning y around.
    picture.BeginDraw(g.get());
    EXPECT_EQ(g->GetWidth(), 8);
    g->SetColor(0, 0, 255, 255);
    g->FillRect(0, 0, 8, 8);
    g->SetDrawMode(2);
    g->SetColor(255, 255, 255, 128);
    g->FillRect(0, 0, 4, 8);  // left half: colour and alpha halved
    g->SetDrawMode(0);        // alpha stays as erased from here on
    g->SetColor(255, 0, 0, 255);
    g->FillRect(0, 0, 8, 4);  // top half red, alpha untouched
    // Three regions tell the steps apart: the bottom left was erased and then left alone, the top
    // left was erased and then painted red, and the top right was painted without being erased.
    // Opaque red at (1, 1) would bring alpha back to 255 if alpha were still written.
    EXPECT_TRUE(Near(Pixel(1, 6, 8), {0, 0, 127, 127}));
    EXPECT_TRUE(Near(Pixel(1, 1, 8), {255, 0, 0, 127}));
    EXPECT_TRUE(Near(Pixel(6, 1, 8), {255, 0, 0, 255}));
    picture.EndDraw(g.get());
    EXPECT_EQ(g->GetWidth(), width);
}

TEST_F(GraphicsState_, ImagesAreTintedOnlyWhileColorizeIsOn)
{
    auto white = SolidImage("white.png", 4, 4, kWhite);
    g->SetColor(255, 0, 0, 255);
    g->DrawImage(white.get(), 0, 0);
    // The red set earlier had no effect on the first image but was kept, so turning tinting on
    // applies it without another SetColor.
    g->SetColorizeImages(true);
    g->DrawImage(white.get(), 8, 0);
    g->SetColor(0, 255, 0, 255);  // follows at once while on
    g->DrawImage(white.get(), 16, 0);
    EXPECT_TRUE(Near(Pixel(1, 1), kWhite));
    EXPECT_TRUE(Near(Pixel(9, 1), kRed));
    EXPECT_TRUE(Near(Pixel(17, 1), kGreen));
}

TEST_F(GraphicsState_, ClipBoxesAreInDevicePixelsWithTheDisplayScale)
{
    // A 32 x 32 canvas stretched to the 64 x 64 window, as the scene sets up.
    Graphics half(32, 32);
    half.SetInvertY(true);
    // The matrix enlarges what is drawn and the display scale enlarges the clip box, so both are
    // set to the same factor. The box 4..11 becomes device pixels 8..23, while the fill covers the
    // whole window and leaves the clip as the sole limit.
    half.SetDisplayScale(2, 2);
    matrices.Scale(2, 2, 1);
    half.SetClipRect(4, 4, 8, 8);
    half.FillRect(0, 0, 32, 32);
    EXPECT_TRUE(Near(Pixel(8, 8), kWhite));
    EXPECT_TRUE(Near(Pixel(23, 23), kWhite));
    EXPECT_TRUE(Near(Pixel(24, 24), kBlack));
    EXPECT_TRUE(Near(Pixel(7, 7), kBlack));
    EXPECT_EQ(half.ToScreenX(5), 10);
}

TEST_F(GraphicsState_, FlippedAndScreenClipsAndClearing)
{
    g->SetClipRect(0, 32, 64, 32);  // lower half
    g->FlipClipRect();              // now the upper half
    g->FillRect(0, 0, 64, 64);
    EXPECT_TRUE(Near(Pixel(10, 10), kWhite));
    EXPECT_TRUE(Near(Pixel(10, 50), kBlack));

    // The fill above painted (18, 20) white, so the picture has to be cleared before black there
    // can prove the new clip.
    BeginFrame();
    g->SetClipRectScreen(10, 12, 8, 8);  // device pixels, top-down
    g->FillRect(0, 0, 64, 64);
    EXPECT_TRUE(Near(Pixel(10, 12), kWhite));
    EXPECT_TRUE(Near(Pixel(17, 19), kWhite));
    EXPECT_TRUE(Near(Pixel(18, 20), kBlack));

    BeginFrame();
    g->ClearClipRect();
    g->FillRect(0, 0, 64, 64);
    // This lies outside the earlier box of 10..17 by 12..19, so it turns white only if that clip
    // is gone.
    EXPECT_TRUE(Near(Pixel(60, 60), kWhite));
}

TEST_F(GraphicsState_, PopStateRestoresColourAndClipButNotTheFont)
{
    // No such font file is written for this test; the object serves just for comparing pointers.
    ImageFont font("nofont.fnt", false);
    g->PushState();
    g->SetColor(255, 0, 0, 255);
    g->SetClipRect(0, 0, 8, 8);
    g->SetFont(&font);
    g->Translate(3, 3);
    g->PopState();
    EXPECT_EQ(g->GetRed(), 255);
    // Green is the telling channel, since red is 255 both before and after the change.
    EXPECT_EQ(g->GetGreen(), 255);
    EXPECT_FALSE(g->HasClip());
    EXPECT_EQ(g->GetFont(), &font);
    EXPECT_FLOAT_EQ(g->GetTranslateX(), 0);
    g->FillRect(0, 0, 64, 64);
    EXPECT_TRUE(Near(Pixel(40, 40), kWhite));  // no scissor left behind

    // A saved clip comes back, box and all.
    BeginFrame();
    g->SetClipRect(0, 0, 16, 16);
    // The inner box does not overlap the saved one, so the two pixels below show which of them is
    // in force: (8, 8) is in the saved box and (40, 40) in the replaced one.
    g->PushState();
    g->SetClipRect(32, 32, 16, 16);
    g->PopState();
    g->FillRect(0, 0, 64, 64);
    EXPECT_TRUE(Near(Pixel(8, 8), kWhite));
    EXPECT_TRUE(Near(Pixel(40, 40), kBlack));

    g->PopState();  // empty stack: nothing happens
    // The clip brought back by the previous pop has to survive the extra one.
    EXPECT_TRUE(g->HasClip());
    EXPECT_EQ(g->SavedStateCount(), 0);
}

TEST_F(GraphicsState_, SetScaleReplacesInsteadOfStackingAndResetGivesTheStackBack)
{
    const int depth = matrices.Depth();
    const platform::Mat4 before = matrices.Top();
    g->SetScale(2, 2, 10, 10);
    g->SetScale(2, 2, 10, 10);
    // The second call reuses the level pushed by the first. Two levels here would mean a factor of
    // 4 and a level left over after ResetScale.
    EXPECT_EQ(matrices.Depth(), depth + 1);
    EXPECT_TRUE(g->HasScale());
    EXPECT_TRUE(Graphics::ScaleMatrixPushed());
    g->ResetScale();
    EXPECT_EQ(matrices.Depth(), depth);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(matrices.Top().m[i], before.m[i]);

    g->SetScale(1, 1, 5, 5);  // pushes, but is no scale
    EXPECT_EQ(matrices.Depth(), depth + 1);
    // HasScale tells whether the factors differ from 1, not whether a level is on the stack, so
    // ResetScale is still needed to give the level back.
    EXPECT_FALSE(g->HasScale());
    g->ResetScale();

    // Scaled about the top-left corner of the canvas.
    g->SetScale(2, 2, 0, 0);
    // Doubling about (0, 0) makes the 4 x 4 square cover 0..7.
    g->FillRect(0, 0, 4, 4);
    g->ResetScale();
    EXPECT_TRUE(Near(Pixel(7, 7), kWhite));
    EXPECT_TRUE(Near(Pixel(8, 8), kBlack));
}

TEST_F(GraphicsState_, ResetDrawPutsTheFrameStateBack)
{
    ImageFont font("nofont.fnt", false);
    g->SetFont(&font);
    g->SetColor(1, 2, 3, 4);
    g->SetColorizeImages(true);
    g->SetDrawMode(1);
    g->Translate(5, 5);
    g->SetClipRect(0, 0, 4, 4);
    g->SetScale(3, 3, 0, 0);
    // Saves one state so that the count below can show that ResetDraw neither pops nor empties the
    // saved states.
    g->PushState();
    g->ResetDraw();

    EXPECT_EQ(g->GetAlpha(), 255);
    EXPECT_FALSE(g->GetColorizeImages());
    EXPECT_EQ(g->GetDrawMode(), 0);
    EXPECT_FLOAT_EQ(g->GetTranslateX(), 0);
    EXPECT_FALSE(g->HasClip());
    EXPECT_FALSE(g->HasScale());
    EXPECT_FALSE(Graphics::ScaleMatrixPushed());
    // The level pushed by SetScale must be gone too, or the scale would carry over into later
    // drawing.
    EXPECT_EQ(matrices.Depth(), 1);
    EXPECT_EQ(g->GetFont(), &font);  // left alone
    EXPECT_EQ(g->SavedStateCount(), 1);
    g->FillRect(0, 0, 64, 64);
    // White this far out needs the colour, the clip and the scale all reset: the old clip ended at
    // 3 and the old colour was nearly black.
    EXPECT_TRUE(Near(Pixel(60, 60), kWhite));
}
