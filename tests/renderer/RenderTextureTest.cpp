#include "platform/RenderTexture.h"

#include <vector>

#include "platform/Texture2D.h"
#include "platform/TextureCache.h"
#include "platform/TexturePage.h"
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
    target.Draw(0, 0, Color4F{1, 1, 1, 1});                  // bottom-left 16 x 16 of the window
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

// Small render textures share pages of the texture cache; each is drawn
// into within its own rectangle, and shows what one of its own would.
TEST_F(RenderTextureTest, PicturesSharingAPageStayInTheirRectangles)
{
    ASSERT_TRUE(platform::TextureCache::Shared().Packing());
    RenderTexture first, second, own;
    ASSERT_TRUE(first.Init(8, 8));
    ASSERT_TRUE(second.Init(8, 8));
    ASSERT_EQ(first.GetTexture()->Storage(), second.GetTexture()->Storage());
    platform::TextureCache::Shared().SetPacking(false);
    ASSERT_TRUE(own.Init(8, 8));
    platform::TextureCache::Shared().SetPacking(true);
    EXPECT_FALSE(own.GetTexture()->IsInPage());

    // The second lies beside the first in the page, away from its corner.
    first.Clear(0, 1, 0, 1);
    for (RenderTexture* target : {&second, &own}) {
        target->BeginWithClear(0, 0, 1, 0.5f);
        // Larger than the picture, and with a scissor that reaches past it.
        renderer.DrawSolidRect(-20, -20, 4, 40, Color4F{1, 0, 0, 1});
        renderer.SetScissorTest(true);
        renderer.SetScissorBox(6, -10, 50, 50);
        renderer.DrawSolidRect(-20, -20, 40, 40, Color4F{1, 1, 0, 1});
        renderer.SetScissorTest(false);
        target->End();
    }
    // The neighbour is untouched: still green everywhere (read where it
    // lies in the page's framebuffer).
    first.Begin();
    std::vector<unsigned char> neighbour;
    ASSERT_TRUE(
        platform::ReadFramebuffer(first.GetTexture()->OriginX(), first.GetTexture()->OriginY(), 8, 8, &neighbour));
    first.End();
    for (size_t i = 0; i < neighbour.size(); i += 4) ASSERT_EQ(neighbour[i + 1], 255) << i;

    second.Draw(0, 0, Color4F{1, 1, 1, 1});
    own.Draw(16, 0, Color4F{1, 1, 1, 1});
    renderer.Flush();
    std::vector<unsigned char> a, b;
    ASSERT_TRUE(platform::ReadFramebuffer(0, 0, 8, 8, &a));
    ASSERT_TRUE(platform::ReadFramebuffer(16, 0, 8, 8, &b));
    EXPECT_EQ(a, b);
    EXPECT_TRUE(Near(Pixel(1, 60), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(7, 60), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(5, 60), {0, 0, 128, 255}));  // the clear, half over black
}

TEST_F(RenderTextureTest, APageOfPicturesComesBackTransparentAndGoesWithTheLast)
{
    auto* first = new RenderTexture();
    auto* second = new RenderTexture();
    ASSERT_TRUE(first->Init(4, 4));
    ASSERT_TRUE(second->Init(4, 4));
    const int pages = platform::TextureCache::Shared().PageCount();
    first->Clear(1, 0, 0, 1);
    second->Clear(0, 1, 0, 1);
    ASSERT_TRUE(window.RecreateContext());
    EXPECT_FALSE(second->GetTexture()->IsLive());
    BeginFrame();
    first->Begin();
    EXPECT_TRUE(Near(Pixel(1, 1, 4), {0, 0, 0, 0}));
    first->End();
    EXPECT_TRUE(second->GetTexture()->IsLive());
    second->Begin();
    EXPECT_TRUE(Near(Pixel(1, 1, 4), {0, 0, 0, 0}));
    second->End();

    delete first;
    EXPECT_EQ(platform::TextureCache::Shared().PageCount(), pages);
    delete second;
    EXPECT_EQ(platform::TextureCache::Shared().PageCount(), pages - 1);
}

// Pictures of one page drawn into one after another, each cleared and with
// parts over each other (one reaching past the picture), take a draw call a
// kind of part for all of them, and each shows what a picture of its own
// drawn the same way shows.
TEST_F(RenderTextureTest, DrawingIntoPicturesOfOnePageBatchesAcrossThem)
{
    constexpr int kPictures = 6;
    RenderTexture packed[kPictures], own;
    for (RenderTexture& target : packed) ASSERT_TRUE(target.Init(8, 8));
    for (RenderTexture& target : packed) ASSERT_EQ(target.GetTexture()->Storage(), packed[0].GetTexture()->Storage());
    platform::TextureCache::Shared().SetPacking(false);
    ASSERT_TRUE(own.Init(8, 8));
    platform::TextureCache::Shared().SetPacking(true);
    const unsigned char blue[16] = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    platform::Texture2D* dot = platform::Texture2D::FromPixels(2, 2, blue);
    ASSERT_NE(dot, nullptr);

    const auto draw = [&](RenderTexture& target) {
        target.BeginWithClear(0, 0, 0, 0);
        renderer.DrawSolidRect(-4, 2, 6, 12, Color4F{1, 0, 0, 1});  // past the left and top edges
        renderer.DrawAtPoint(dot, 3, 3, Color4F{1, 1, 1, 1}, false);
        renderer.DrawSolidRect(4, 4, 7, 7, Color4F{0, 1, 0, 0.5f});  // over the dot
        target.End();
    };
    renderer.Flush();
    const int before = renderer.DrawCalls();
    for (RenderTexture& target : packed) draw(target);
    renderer.Flush();
    // The clears; the red; the dots; the green, which must follow the dots.
    EXPECT_EQ(renderer.DrawCalls() - before, 4);
    draw(own);

    for (int i = 0; i < kPictures; ++i) packed[i].Draw(10.0f * i, 0, Color4F{1, 1, 1, 1});
    own.Draw(0, 20, Color4F{1, 1, 1, 1});
    std::vector<unsigned char> expected, got;
    ASSERT_TRUE(platform::ReadFramebuffer(0, 20, 8, 8, &expected));
    EXPECT_TRUE(Near(Pixel(1, 64 - 28), {255, 0, 0, 255}));  // the red reaches the picture's left edge
    for (int i = 0; i < kPictures; ++i) {
        ASSERT_TRUE(platform::ReadFramebuffer(10 * i, 0, 8, 8, &got));
        EXPECT_EQ(got, expected) << "picture " << i;
    }
    dot->Release();
}

// A page drawn into starts small and grows as pictures reach beyond its
// texture, keeping what was drawn, without drawing what the renderer holds
// back; drawing into one of its pictures goes on across the growth.
TEST_F(RenderTextureTest, APageDrawnIntoGrowsWithItsPicturesAndKeepsWhatWasDrawn)
{
    using platform::TexturePage;
    RenderTexture first;
    ASSERT_TRUE(first.Init(100, 60));
    const platform::TexturePage* page = first.GetTexture()->Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Width(), TexturePage::kRenderSizeStep);
    EXPECT_EQ(page->Height(), TexturePage::kRenderSizeStep);
    first.Clear(1, 0, 0, 1);

    std::vector<RenderTexture> more(6);
    for (RenderTexture& target : more) {
        ASSERT_TRUE(target.Init(300, 100));
        target.Clear(0, 0, 1, 1);
    }
    EXPECT_EQ(more.back().GetTexture()->Page(), page);
    EXPECT_GT(page->Width() * page->Height(), TexturePage::kRenderSizeStep * TexturePage::kRenderSizeStep);
    EXPECT_EQ(page->Width() % TexturePage::kRenderSizeStep, 0);
    first.Draw(0, 0, Color4F{1, 1, 1, 1});
    more.back().Draw(0, 20, Color4F{1, 1, 1, 1});
    EXPECT_TRUE(Near(Pixel(50, 63), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(50, 20), {0, 0, 255, 255}));

    BeginFrame();
    first.Begin();
    renderer.DrawSolidRect(0, 0, 50, 60, Color4F{0, 1, 0, 1});
    const int callsBefore = renderer.DrawCalls();
    const int heightBefore = page->Height();
    RenderTexture wide;
    ASSERT_TRUE(wide.Init(500, 500));
    EXPECT_EQ(wide.GetTexture()->Page(), page);
    EXPECT_GT(page->Height(), heightBefore);
    EXPECT_EQ(renderer.DrawCalls(), callsBefore);  // the green waits on
    renderer.DrawSolidRect(50, 0, 100, 60, Color4F{1, 1, 0, 1});
    // The first picture lies at the page's corner, where its pixels are read.
    ASSERT_EQ(first.GetTexture()->OriginX() + first.GetTexture()->OriginY(), 0);
    EXPECT_TRUE(Near(Pixel(25, 1, 60), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(75, 1, 60), {255, 255, 0, 255}));
    first.End();
}
