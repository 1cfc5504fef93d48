#include "platform/PictureQueue.h"

#include <string>
#include <vector>

#include "platform/Texture2D.h"
#include "platform/TextureCache.h"
#include "tests/common/GLTestWindow.h"

using platform::Color4F;
using platform::PictureQueue;
using platform::Texture2D;
using platform::TextureCache;
using testing_gl::Near;
using testing_gl::Rgba;

namespace {

// Pictures from files arrive the same whether worker threads decode them
// or the main thread does; the count of workers is the parameter.
class PictureQueueTest : public testing_gl::GLTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        mWorkersBefore = PictureQueue::Shared().Workers();
        PictureQueue::Shared().SetWorkers(GetParam());
        for (int i = 0; i < 3; ++i)
            testing_gl::WritePNG(folder, Name(i), 8 + i, 4, [i](int, int) {
                return Rgba{80 * i, 255 - 80 * i, 40, 255};
            });
    }
    void TearDown() override
    {
        PictureQueue::Shared().FinishAll();
        PictureQueue::Shared().SetWorkers(mWorkersBefore);
    }
    static std::string Name(int i) { return "pic" + std::to_string(i) + ".png"; }

    // A 16 x 16 block of the picture at the window's lower left corner.
    void DrawBig(const Texture2D* texture)
    {
        BeginFrame();
        matrices.LoadIdentity();
        matrices.Scale(16, 16, 1);
        renderer.DrawAtPoint(texture, 0, 0, platform::TexelRect{0, 0, 1, 1}, Color4F{1, 1, 1, 1}, false);
    }

    TempFolder folder;
    TextureCache cache;
    int mWorkersBefore = 0;
};

INSTANTIATE_TEST_SUITE_P(Workers, PictureQueueTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? "MainThread" : "TwoWorkers";
                         });

}  // namespace

TEST_P(PictureQueueTest, APendingPictureIsWaitedForWhenDrawnAndTheRestComeAtTheFramesEnd)
{
    std::vector<Texture2D*> pictures;
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(cache.AddImage(folder.File(Name(i)).c_str()));
        ASSERT_NE(pictures.back(), nullptr);
        // Its size is known from the header before its texels come.
        EXPECT_TRUE(pictures.back()->IsPending());
        EXPECT_EQ(pictures.back()->PixelWidth(), 8 + i);
    }
    DrawBig(pictures[1]);
    EXPECT_FALSE(pictures[1]->IsPending());
    EXPECT_TRUE(Near(Pixel(8, 56), {80, 175, 40, 255}));

    // The frame's end hands over everything decoded by then; without
    // workers it decodes at least one more first.
    for (int frame = 0; frame < 50 && PictureQueue::Shared().Count() > 0; ++frame) cache.EndFrame(0);
    EXPECT_EQ(PictureQueue::Shared().Count(), 0);
    for (Texture2D* picture : pictures) EXPECT_FALSE(picture->IsPending());
    DrawBig(pictures[2]);
    EXPECT_TRUE(Near(Pixel(8, 56), {160, 95, 40, 255}));
}

TEST_P(PictureQueueTest, APictureWhoseDataDoesNotDecodeIsNeverDrawn)
{
    // Sound chunks over rubbish pixel data: the size is read, the texels
    // never come.
    testing_gl::WritePNG(folder, "whole.png", 64, 64, [](int x, int y) { return Rgba{x * 4, y * 4, 9, 255}; });
    std::string bytes;
    {
        FILE* f = std::fopen(folder.File("whole.png").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
        std::fclose(f);
    }
    const size_t type = bytes.find("IDAT");
    ASSERT_NE(type, std::string::npos);
    size_t length = 0;
    for (size_t i = type - 4; i < type; ++i) length = length << 8 | static_cast<unsigned char>(bytes[i]);
    for (size_t i = type + 4; i < type + 4 + length; ++i) bytes[i] = static_cast<char>(i * 7);
    bytes[type + 4] = 0;  // not a compressed stream the decoder knows
    folder.Write("damaged.png", bytes);

    Texture2D* damaged = cache.AddImage(folder.File("damaged.png").c_str());
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->PixelWidth(), 64);
    EXPECT_FALSE(damaged->Finish());
    EXPECT_FALSE(damaged->IsPending());
    EXPECT_FALSE(damaged->IsLive());
    DrawBig(damaged);
    EXPECT_TRUE(Near(Pixel(8, 56), {0, 0, 0, 255}));  // the cleared frame, untouched
}

TEST_P(PictureQueueTest, ATextureThatGoesBeforeItsPictureComesIsForgotten)
{
    // Several, so that with workers some go while they are being decoded.
    for (int round = 0; round < 20; ++round)
        for (int i = 0; i < 3; ++i) {
            Texture2D* picture = cache.AddImage(folder.File(Name(i)).c_str());
            ASSERT_NE(picture, nullptr);
            cache.RemoveTexture(picture);
        }
    PictureQueue::Shared().FinishAll();
    EXPECT_EQ(PictureQueue::Shared().Count(), 0);
    EXPECT_EQ(cache.PageCount(), 0);
}
