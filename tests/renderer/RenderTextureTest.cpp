#include "platform/RenderTexture.h"

#include "platform/Texture2D.h"
#include "tests/common/GLTestWindow.h"

using platform::Color4F;
using platform::RenderTexture;
using testing_gl::Near;
using testing_gl::Rgba;

using RenderTextureTest = testing_gl::GLTest;

TEST_F(RenderTextureTest, StartsTransparentAndClearsToAColour)
{
    RenderTexture target;
    ASSERT_TRUE(target.Init(8, 4));
    target.Begin();
    EXPECT_TRUE(Near(Pixel(3, 1, 4), {0, 0, 0, 0}));
    target.End();

    target.Clear(1, 1, 1, 0.25f);
    target.Begin();
    EXPECT_TRUE(Near(Pixel(7, 3, 4), {255, 255, 255, 64}));
    target.End();
}

TEST_F(RenderTextureTest, DrawsInItsOwnPixelsAndShowsRightSideUp)
{
    RenderTexture target;
    ASSERT_TRUE(target.Init(16, 16));
    matrices.Scale(3, 3, 1);  // the window's drawing transform must not reach the target
    target.BeginWithClear(0, 0, 0, 1);
    renderer.DrawSolidRect(0, 8, 16, 16, Color4F{1, 0, 0, 1});  // upper half, y up
    target.End();
    EXPECT_EQ(matrices.Depth(), 1);

    // Stored bottom-up: the red upper half is in the later rows.
    std::vector<unsigned char> row;
    target.Begin();
    ASSERT_TRUE(platform::ReadFramebuffer(0, 15, 1, 1, &row));
    target.End();
    EXPECT_EQ(row[0], 255);

    matrices.LoadIdentity();
    target.Draw(0, 0, Color4F{1, 1, 1, 1});  // bottom-left 16 x 16 of the window
    EXPECT_TRUE(Near(Pixel(4, 64 - 12), {255, 0, 0, 255}));  // upper half red on screen
    EXPECT_TRUE(Near(Pixel(4, 64 - 4), {0, 0, 0, 255}));
}

TEST_F(RenderTextureTest, EraseScalesAlphaAndTheColourMaskCanKeepIt)
{
    RenderTexture target;
    ASSERT_TRUE(target.Init(8, 8));
    target.BeginWithClear(0.2f, 0.4f, 0.6f, 1);
    renderer.SetBlendFunc(platform::kBlendZero, platform::kBlendOneMinusSrcAlpha);
    renderer.DrawSolidRect(0, 0, 4, 8, Color4F{1, 1, 1, 0.5f});
    renderer.SetColorMask(true, true, true, false);
    renderer.DrawSolidRect(4, 0, 8, 8, Color4F{1, 1, 1, 0.5f});
    EXPECT_TRUE(Near(Pixel(1, 4, 8), {26, 51, 77, 128}));
    EXPECT_TRUE(Near(Pixel(6, 4, 8), {26, 51, 77, 255}));
    target.End();
}

TEST_F(RenderTextureTest, BeginGivesNewPicturesTheirAlphaWhateverMaskWasLeft)
{
    RenderTexture target;
    ASSERT_TRUE(target.Init(4, 4));
    renderer.SetColorMask(true, true, true, false);
    target.BeginWithClear(0, 0, 0, 0);
    renderer.DrawSolidRect(0, 0, 4, 4, Color4F{0, 1, 0, 0.5f});
    // Alpha written (0.5 times 0.5 under the plain blend), not left at 0.
    EXPECT_TRUE(Near(Pixel(1, 1, 4), {0, 128, 0, 64}));
    target.End();
}

TEST_F(RenderTextureTest, TargetsNestAndGiveBackTheOuterOne)
{
    RenderTexture outer, inner;
    ASSERT_TRUE(outer.Init(8, 8));
    ASSERT_TRUE(inner.Init(4, 4));
    outer.BeginWithClear(0, 0, 1, 1);
    inner.BeginWithClear(1, 0, 0, 1);
    inner.End();
    inner.Draw(0, 0, Color4F{1, 1, 1, 1});
    EXPECT_TRUE(Near(Pixel(1, 6, 8), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(6, 1, 8), {0, 0, 255, 255}));
    outer.End();
    EXPECT_TRUE(Near(Pixel(10, 10), {0, 0, 0, 255}));  // the window again
}

TEST_F(RenderTextureTest, ComesBackTransparentAfterTheContextIsLost)
{
    RenderTexture target;
    ASSERT_TRUE(target.Init(4, 4));
    target.Clear(1, 0, 0, 1);
    ASSERT_TRUE(window.RecreateContext());
    EXPECT_FALSE(target.GetTexture()->IsLive());
    BeginFrame();
    target.Begin();
    EXPECT_TRUE(Near(Pixel(1, 1, 4), {0, 0, 0, 0}));
    target.End();
    EXPECT_TRUE(target.GetTexture()->IsLive());
}
