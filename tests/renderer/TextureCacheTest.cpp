#include "platform/TextureCache.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/FileUtils.h"
#include "platform/PictureFile.h"
#include "platform/Texture2D.h"
#include "platform/TexturePage.h"
#include "tests/common/GLTestWindow.h"

using platform::Color4F;
using platform::Texture2D;
using platform::TextureCache;
using testing_gl::Near;
using testing_gl::Rgba;

// Everything the cache promises holds with pictures in shared pages (packing
// on) and in textures of their own.
class TextureCacheTest : public testing_gl::GLTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        cache.SetPacking(GetParam());
        // 3 x 2, left column red, the rest blue; top row half transparent.
        testing_gl::WritePNG(folder, "pic.png", 3, 2, [](int x, int y) {
            return x == 0 ? Rgba{255, 0, 0, y == 0 ? 128 : 255} : Rgba{0, 0, 255, 255};
        });
    }
    TempFolder folder;
    TextureCache cache;
};

INSTANTIATE_TEST_SUITE_P(PackedAndOwn, TextureCacheTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Packed" : "Own"; });

TEST_P(TextureCacheTest, LoadsOnceAndSharesByPath)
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
    EXPECT_EQ(first->IsInPage(), GetParam());

    EXPECT_EQ(cache.AddImage(folder.File("missing.png").c_str()), nullptr);
    EXPECT_EQ(cache.Count(), 1);
}

TEST_P(TextureCacheTest, DroppingAPathKeepsRetainedTexturesAndLoadsAnewLater)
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

TEST_P(TextureCacheTest, TexelsAreStraightRGBATopRowFirst)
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

TEST_P(TextureCacheTest, FilteringIsLinearUnlessNearestIsAsked)
{
    testing_gl::WritePNG(folder, "stripes.png", 2, 1, [](int x, int) {
        return x == 0 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
    });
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

TEST_P(TextureCacheTest, ReloadsEveryTextureAfterTheContextIsLost)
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

TEST_P(TextureCacheTest, AStaleTextureComesBackOnItsNextRequest)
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
TEST_P(TextureCacheTest, OnlyPngPicturesOfASizeTheGameCanHoldLoad)
{
    auto white = [](int, int) { return Rgba{255, 255, 255, 255}; };
    const int side = platform::kLargestPictureSide;
    testing_gl::WritePNG(folder, "widest.png", side, 1, white);
    testing_gl::WritePNG(folder, "tallest.png", 1, side, white);
    testing_gl::WritePNG(folder, "too-wide.png", side + 1, 1, white);
    testing_gl::WritePNG(folder, "too-tall.png", 1, side + 1, white);
    // Headers that claim 100000 x 100000 and 8192 x 8192 pixels over almost
    // no data; the second, cut to 43 bytes, once made the game ask for 256 MB.
    std::ifstream in(folder.File("pic.png"), std::ios::binary);
    const std::string small((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto claiming = [&small](const char* bytes, size_t length) {
        std::string header = small;
        header.replace(16, 4, bytes, 4);
        header.replace(20, 4, bytes, 4);
        return header.substr(0, length);
    };
    folder.Write("bomb.png", claiming("\x00\x01\x86\xa0", small.size()));
    folder.Write("header-8192.png", claiming("\x00\x00\x20\x00", 43));
    folder.Write("not-a-png.png", "GIF89a this is no PNG at all");

    for (const char* loaded : {"widest.png", "tallest.png"})
        EXPECT_NE(cache.AddImage(folder.File(loaded).c_str()), nullptr) << loaded;
    for (const char* refused : {"too-wide.png", "too-tall.png", "bomb.png", "header-8192.png", "not-a-png.png"})
        EXPECT_EQ(cache.AddImage(folder.File(refused).c_str()), nullptr) << refused;
}

// A picture missing from the resource folder is not loaded from the working
// directory, even when one of that name lies there.
TEST_P(TextureCacheTest, APictureMissingFromTheResourcesIsNotTakenFromTheWorkingDirectory)
{
    TempFolder resources, work;
    testing_gl::WritePNG(work, "GameResources/images/glint.png", 2, 2, [](int, int) {
        return Rgba{255, 255, 255, 255};
    });
    const std::string search = platform::FileUtils::GetSearchPath();
    const std::string cwd = std::filesystem::current_path().string();
    platform::FileUtils::SetSearchPath(resources.Path());
    ASSERT_EQ(chdir(work.Path().c_str()), 0);
    Texture2D* loaded = cache.AddImage("GameResources/images/glint.png");
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    platform::FileUtils::SetSearchPath(search);
    EXPECT_EQ(loaded, nullptr);
}

using TexturePages = testing_gl::GLTest;

TEST_F(TexturePages, PicturesShareAPageThatGoesWithTheLastOfThem)
{
    TempFolder folder;
    testing_gl::WritePNG(folder, "a.png", 5, 4, [](int, int) { return Rgba{255, 0, 0, 255}; });
    testing_gl::WritePNG(folder, "b.png", 3, 6, [](int, int) { return Rgba{0, 255, 0, 255}; });
    TextureCache cache;
    Texture2D* a = cache.AddImage(folder.File("a.png").c_str());
    Texture2D* b = cache.AddImage(folder.File("b.png").c_str());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Page(), b->Page());
    EXPECT_EQ(cache.PageCount(), 1);
    EXPECT_EQ(a->PixelWidth(), 5);  // each behaves as a texture of its own size
    EXPECT_EQ(b->PixelHeight(), 6);

    // Placed together when the frame ends, in a texture sized to them.
    EXPECT_FALSE(a->Page()->HasStorage());
    cache.MakePagesReady();
    ASSERT_NE(a->Storage(), nullptr);
    EXPECT_EQ(a->Storage(), b->Storage());
    EXPECT_EQ(a->Storage()->PixelWidth(), platform::TexturePage::kSizeStep);
    EXPECT_EQ(a->Storage()->PixelHeight(), platform::TexturePage::kSizeStep);
    EXPECT_FALSE(a->OriginX() == b->OriginX() && a->OriginY() == b->OriginY());
    EXPECT_TRUE(a->Finish() && b->Finish());
    EXPECT_NE(a->Name(), 0u);
    EXPECT_EQ(a->Name(), b->Name());

    // A picture held elsewhere keeps the page after the cache drops both.
    b->Retain();
    cache.RemoveAllTextures();
    EXPECT_EQ(cache.PageCount(), 1);
    EXPECT_TRUE(b->IsLive());
    b->Release();
    EXPECT_EQ(cache.PageCount(), 0);
}

TEST_F(TexturePages, NearestSamplingIsEachPicturesOwn)
{
    TempFolder folder;
    const auto stripes = [](int x, int) { return x == 0 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255}; };
    testing_gl::WritePNG(folder, "sharp.png", 2, 1, stripes);
    testing_gl::WritePNG(folder, "smooth.png", 2, 1, stripes);
    TextureCache cache;
    Texture2D* sharp = cache.AddImage(folder.File("sharp.png").c_str());
    Texture2D* smooth = cache.AddImage(folder.File("smooth.png").c_str());
    ASSERT_EQ(sharp->Storage(), smooth->Storage());
    sharp->SetNearestFilter(true);
    EXPECT_FALSE(smooth->HasNearestFilter());
    matrices.Scale(32, 32, 1);
    renderer.DrawAtPoint(sharp, 0, 0, Color4F{1, 1, 1, 1}, false);
    renderer.DrawAtPoint(smooth, 0, 1, Color4F{1, 1, 1, 1}, false);
    EXPECT_EQ(Pixel(30, 48).r, 0);  // lower quad: the black texel, whole
    const int blended = Pixel(30, 16).r;
    EXPECT_GT(blended, 64);
    EXPECT_LT(blended, 192);
}

TEST_F(TexturePages, PicturesTooLargeForAPageGetATextureOfTheirOwn)
{
    TempFolder folder;
    testing_gl::WritePNG(folder, "wide.png", platform::TexturePage::kLargestPicture + 1, 2, [](int, int) {
        return Rgba{1, 2, 3, 255};
    });
    TextureCache cache;
    Texture2D* wide = cache.AddImage(folder.File("wide.png").c_str());
    ASSERT_NE(wide, nullptr);
    EXPECT_FALSE(wide->IsInPage());
    EXPECT_EQ(cache.PageCount(), 0);
}

TEST_F(TexturePages, APageFullOfPicturesOpensAnother)
{
    TempFolder folder;
    const int side = platform::TexturePage::kLargestPicture;
    TextureCache cache;
    std::vector<Texture2D*> pictures;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "big" + std::to_string(i) + ".png";
        testing_gl::WritePNG(folder, name, side, side, [i](int, int) { return Rgba{40 * i, 0, 0, 255}; });
        pictures.push_back(cache.AddImage(folder.File(name).c_str()));
        ASSERT_NE(pictures.back(), nullptr);
    }
    // Four fill a page; the fifth starts the next.
    EXPECT_EQ(cache.PageCount(), 2);
    EXPECT_EQ(pictures[0]->Page(), pictures[3]->Page());
    EXPECT_NE(pictures[0]->Page(), pictures[4]->Page());
    cache.RemoveTexture(pictures[4]);
    EXPECT_EQ(cache.PageCount(), 1);
}

// Pictures whose area fits a page but whose shapes do not move on to a new
// page when they are placed, and every one of them draws.
TEST_F(TexturePages, PicturesThatDoNotFitWhenPlacedMoveToANewPage)
{
    TempFolder folder;
    TextureCache cache;
    std::vector<Texture2D*> pictures;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "square" + std::to_string(i) + ".png";
        testing_gl::WritePNG(folder, name, 700, 700, [i](int, int) { return Rgba{40 * i, 255, 0, 255}; });
        pictures.push_back(cache.AddImage(folder.File(name).c_str()));
        ASSERT_NE(pictures.back(), nullptr);
    }
    EXPECT_EQ(cache.PageCount(), 1);  // six of 700 x 700 are less than a page's area
    cache.MakePagesReady();
    // Two by two fill 1400 x 1400 of the page; a third row would not fit.
    EXPECT_EQ(cache.PageCount(), 2);
    EXPECT_EQ(pictures[0]->Page(), pictures[3]->Page());
    EXPECT_EQ(pictures[4]->Page(), pictures[5]->Page());
    EXPECT_NE(pictures[0]->Page(), pictures[4]->Page());
    EXPECT_EQ(pictures[4]->Page()->PictureCount(), 2);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(pictures[i]->Storage(), nullptr);
        BeginFrame();
        matrices.LoadIdentity();
        matrices.Scale(0.05f, 0.05f, 1);
        renderer.DrawAtPoint(pictures[i], 0, 0, Color4F{1, 1, 1, 1}, false);
        EXPECT_TRUE(Near(Pixel(10, 60), {40 * i, 255, 0, 255}));
    }
}
