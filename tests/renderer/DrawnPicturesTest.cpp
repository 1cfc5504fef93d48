#include "platform/DrawnPictures.h"

#include <vector>

#include "platform/RenderTexture.h"
#include "platform/Texture2D.h"
#include "platform/TextureCache.h"
#include "tests/common/GLTestWindow.h"

using platform::Color4F;
using platform::RenderTexture;
using testing_gl::Near;

namespace {

class DrawnPicturesTest : public testing_gl::GLTest {
protected:
    // Red below, with a blue upper half, so that a copy written back upside
    // down shows.
    void Paint(RenderTexture& target, const Color4F& upper)
    {
        target.BeginWithClear(1, 0, 0, 1);
        renderer.DrawSolidRect(0, 4, 8, 8, upper);
        target.End();
    }

    // The picture drawn at the window's bottom left, read back top row
    // first as the window shows it.
    std::vector<unsigned char> Shown(RenderTexture& target)
    {
        BeginFrame();
        target.Draw(0, 0, Color4F{1, 1, 1, 1});
        std::vector<unsigned char> rgba;
        EXPECT_TRUE(platform::ReadFramebuffer(0, 0, 8, 8, &rgba));
        return rgba;
    }

    static RenderTexture* MakeOwn()
    {
        platform::TextureCache::Shared().SetPacking(false);
        auto* own = new RenderTexture();
        own->Init(8, 8);
        platform::TextureCache::Shared().SetPacking(true);
        return own;
    }
};

// Kept before the context goes, a picture of a page and one with a
// framebuffer of its own come back as they were drawn; a picture that went
// in between leaves nothing behind.
TEST_F(DrawnPicturesTest, KeptPicturesComeBackInANewContext)
{
    RenderTexture packed;
    ASSERT_TRUE(packed.Init(8, 8));
    ASSERT_TRUE(packed.GetTexture()->IsInPage());
    RenderTexture* own = MakeOwn();
    RenderTexture* goes = MakeOwn();
    ASSERT_FALSE(own->GetTexture()->IsInPage());
    Paint(packed, Color4F{0, 0, 1, 1});
    Paint(*own, Color4F{0, 1, 0, 1});
    Paint(*goes, Color4F{1, 1, 1, 1});
    const std::vector<unsigned char> packedBefore = Shown(packed);
    const std::vector<unsigned char> ownBefore = Shown(*own);

    platform::KeepDrawnPictures();
    delete goes;
    ASSERT_TRUE(window.RecreateContext());
    EXPECT_TRUE(platform::HasKeptDrawnPictures());
    EXPECT_EQ(platform::RestoreDrawnPictures(), 2) << "the page and the picture of its own";
    EXPECT_FALSE(platform::HasKeptDrawnPictures());

    EXPECT_EQ(Shown(packed), packedBefore);
    EXPECT_EQ(Shown(*own), ownBefore);
    EXPECT_TRUE(Near(Pixel(2, 64 - 2), {255, 0, 0, 255}));  // the red lower half, still below
    delete own;
}

// When the context survives the pause, the copies go unused: what was drawn
// after keeping them stays.
TEST_F(DrawnPicturesTest, CopiesAreDroppedWhenTheContextSurvives)
{
    RenderTexture target;
    ASSERT_TRUE(target.Init(8, 8));
    Paint(target, Color4F{0, 0, 1, 1});
    platform::KeepDrawnPictures();
    Paint(target, Color4F{0, 1, 0, 1});
    EXPECT_EQ(platform::RestoreDrawnPictures(), 0);
    EXPECT_FALSE(platform::HasKeptDrawnPictures());
    Shown(target);
    EXPECT_TRUE(Near(Pixel(2, 64 - 6), {0, 255, 0, 255}));
}

}  // namespace
