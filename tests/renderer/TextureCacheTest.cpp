#include "platform/TextureCache.h"

#include "platform/Texture2D.h"

#include <fstream>
#include <iterator>
#include <string>
#include "tests/common/GLTestWindow.h"

using platform::Color4F;
using platform::Texture2D;
using platform::TextureCache;
using testing_gl::Near;
using testing_gl::Rgba;

class TextureCacheTest : public testing_gl::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // 3 x 2, left column red, the rest blue; top row half transparent.
        folder.WritePNG("pic.png", 3, 2, [](int x, int y) {
            return x == 0 ? Rgba{255, 0, 0, y == 0 ? 128 : 255} : Rgba{0, 0, 255, 255};
        });
    }
    testing_gl::TempFolder folder;
    TextureCache cache;
};

TEST_F(TextureCacheTest, LoadsOnceAndSharesByPath)
{
    const std::string path = folder.File("pic.png");
    Texture2D* first = cache.AddImage(path.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.AddImage(path.c_str()), first);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(first->PixelWidth(), 3);
    EXPECT_EQ(first->PixelHeight(), 2);
    EXPECT_FLOAT_EQ(first->ContentWidth(), 3);
    EXPECT_EQ(first->Path(), path);

    EXPECT_EQ(cache.AddImage(folder.File("missing.png").c_str()), nullptr);
    EXPECT_EQ(cache.Count(), 1);
}

TEST_F(TextureCacheTest, DroppingAPathKeepsRetainedTexturesAndLoadsAnewLater)
{
    const std::string path = folder.File("pic.png");
    Texture2D* kept = cache.AddImage(path.c_str());
    kept->Retain();
    cache.RemoveTextureForKey(path.c_str());
    EXPECT_EQ(cache.Find(path.c_str()), nullptr);
    EXPECT_EQ(kept->RefCount(), 1);
    EXPECT_TRUE(kept->IsLive());

    Texture2D* fresh = cache.AddImage(path.c_str());
    EXPECT_NE(fresh, kept);
    kept->Release();
}

TEST_F(TextureCacheTest, TexelsAreStraightRGBATopRowFirst)
{
    Texture2D* texture = cache.AddImage(folder.File("pic.png").c_str());
    texture->SetNearestFilter(true);
    matrices.Scale(10, 10, 1);
    renderer.DrawSolidRect(0, 0, 6.4f, 6.4f, Color4F{0, 1, 0, 1});
    renderer.DrawAtPoint(texture, 0, 0, Color4F{1, 1, 1, 1}, false);
    // Top-left texel: red at alpha 128 over green, not premultiplied.
    EXPECT_TRUE(Near(Pixel(5, 64 - 15), {128, 127, 0, 255}));
    EXPECT_TRUE(Near(Pixel(5, 64 - 5), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(25, 64 - 5), {0, 0, 255, 255}));
}

TEST_F(TextureCacheTest, FilteringIsLinearUnlessNearestIsAsked)
{
    folder.WritePNG("stripes.png", 2, 1, [](int x, int) { return x == 0 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255}; });
    Texture2D* texture = cache.AddImage(folder.File("stripes.png").c_str());
    matrices.Scale(32, 32, 1);
    renderer.DrawAtPoint(texture, 0, 0, Color4F{1, 1, 1, 1}, false);
    const int smooth = Pixel(30, 60).r;
    texture->SetNearestFilter(true);
    renderer.DrawAtPoint(texture, 0, 0, Color4F{1, 1, 1, 1}, false);
    const int sharp = Pixel(30, 60).r;
    EXPECT_GT(smooth, 64);  // blended towards the white texel next to it
    EXPECT_LT(smooth, 192);
    EXPECT_EQ(sharp, 0);
}

TEST_F(TextureCacheTest, ReloadsEveryTextureAfterTheContextIsLost)
{
    Texture2D* texture = cache.AddImage(folder.File("pic.png").c_str());
    texture->SetNearestFilter(true);
    ASSERT_TRUE(window.RecreateContext());
    EXPECT_FALSE(texture->IsLive());
    renderer.DrawAtPoint(texture, 0, 0, Color4F{1, 1, 1, 1}, false);  // a dead texture draws nothing

    EXPECT_EQ(cache.ReloadAllTextures(), 1);
    EXPECT_TRUE(texture->IsLive());
    EXPECT_TRUE(texture->HasNearestFilter());
    BeginFrame();  // the renderer makes its own objects again
    matrices.Scale(10, 10, 1);
    renderer.DrawAtPoint(texture, 0, 0, Color4F{1, 1, 1, 1}, false);
    EXPECT_TRUE(Near(Pixel(25, 64 - 5), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(5, 64 - 5), {255, 0, 0, 255}));
}

TEST_F(TextureCacheTest, AStaleTextureComesBackOnItsNextRequest)
{
    const std::string path = folder.File("pic.png");
    Texture2D* texture = cache.AddImage(path.c_str());
    ASSERT_TRUE(window.RecreateContext());
    EXPECT_EQ(cache.AddImage(path.c_str()), texture);
    EXPECT_TRUE(texture->IsLive());
}

// Pictures are PNG files of a size the game can hold: anything else is
// refused before its pixels are decoded, so a damaged or hostile download
// cannot make the game decode gigabytes.
TEST_F(TextureCacheTest, OnlyPngPicturesOfASizeTheGameCanHoldLoad)
{
    auto white = [](int, int) { return Rgba{255, 255, 255, 255}; };
    folder.WritePNG("widest.png", 8192, 1, white);
    folder.WritePNG("too-wide.png", 8193, 1, white);
    folder.WritePNG("too-tall.png", 1, 8193, white);
    // A header that claims 100000 x 100000 pixels over almost no data.
    std::ifstream in(folder.File("pic.png"), std::ios::binary);
    std::string bomb((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const unsigned char side[4] = {0x00, 0x01, 0x86, 0xa0};
    bomb.replace(16, 4, reinterpret_cast<const char*>(side), 4);
    bomb.replace(20, 4, reinterpret_cast<const char*>(side), 4);
    folder.Write("bomb.png", bomb);
    folder.Write("not-a-png.png", "GIF89a this is no PNG at all");

    EXPECT_NE(cache.AddImage(folder.File("widest.png").c_str()), nullptr);
    for (const char* refused : {"too-wide.png", "too-tall.png", "bomb.png", "not-a-png.png"})
        EXPECT_EQ(cache.AddImage(folder.File(refused).c_str()), nullptr) << refused;
}
