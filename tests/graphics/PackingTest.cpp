// Pictures packed into shared pages must draw exactly the pixels they draw
// from textures of their own: every drawing family, cels with and without
// their border, smooth and nearest filtering, atlas pieces, fonts, tints and
// additive drawing, at 1:1 and scaled to a smaller window, and again after
// the GL context was lost and the textures reloaded.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "graphics/ImageFont.h"
#include "platform/TextureCache.h"
#include "tests/graphics/GraphicsFixture.h"

using namespace testing_gl;

namespace {

// Texels that differ a lot from their neighbours, some transparent, so that
// any change in which texels are read, or how they are weighed, shows.
Rgba Noise(int x, int y, int seed)
{
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u ^
                 static_cast<unsigned>(seed) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    const int alpha = (h >> 24) % 5 == 0 ? 0 : static_cast<int>(96 + (h >> 24) % 160);
    return Rgba{static_cast<int>(h & 255), static_cast<int>((h >> 8) & 255), static_cast<int>((h >> 16) & 255), alpha};
}

const char* kFnt =
    "char id=65 x=0 y=0 width=9 height=12 xoffset=0 yoffset=0 xadvance=10\n"
    "char id=66 x=9 y=0 width=7 height=12 xoffset=1 yoffset=2 xadvance=9\n"
    "char id=67 x=16 y=3 width=8 height=9 xoffset=0 yoffset=3 xadvance=9\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5\n";

struct Scene {
    std::unique_ptr<PCImage> backdrop, sheet, bordered, sprite, atlas, piece, gauge;
    std::unique_ptr<ImageFont> font;
};

}  // namespace

// The window size: the virtual 960 x 640 at 1:1, or stretched to 3/4.
class Packing : public GraphicsTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        width = GetParam();
        height = width * 2 / 3;
        GraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        g = std::make_unique<Graphics>(960, 640);
        g->SetInvertY(true);
        g->SetDisplayScale(width / 960.0f, height / 640.0f);
        matrices.Scale(width / 960.0f, height / 640.0f, 1);
        Board::SetSize(960, 640);

        testing_gl::WritePNG(folder, "backdrop.png", 240, 160, [](int x, int y) {
            return Rgba{x, y, 128 + x % 64, 255};
        });
        testing_gl::WritePNG(folder, "sheet.png", 3 * 24, 2 * 20, [](int x, int y) { return Noise(x, y, 1); });
        testing_gl::WritePNG(folder, "bordered.png", 4 * 16, 3 * 16, [](int x, int y) { return Noise(x, y, 2); });
        testing_gl::WritePNG(folder, "sprite.png", 37, 23, [](int x, int y) { return Noise(x, y, 3); });
        testing_gl::WritePNG(folder, "atlas.png", 50, 40, [](int x, int y) { return Noise(x, y, 4); });
        folder.Write("atlas.txt", "<p name=\"gem.png\" x=\"5\" y=\"7\" width=\"21\" height=\"17\"/>\n");
        testing_gl::WritePNG(folder, "gauge.png", 12, 40, [](int x, int y) { return Noise(x, y, 5); });
        testing_gl::WritePNG(folder, "glyphs.png", 24, 12, [](int x, int y) { return Noise(x, y, 6); });
        folder.Write("glyphs.fnt", kFnt);
    }

    void TearDown() override
    {
        platform::TextureCache::Shared().SetPacking(true);
        GraphicsTest::TearDown();
    }

    Scene Load(bool packing)
    {
        platform::TextureCache::Shared().SetPacking(packing);
        Scene s;
        s.backdrop = std::make_unique<PCImage>("backdrop.png", 0, false);
        s.sheet = std::make_unique<PCImage>("sheet.png", 0, false);
        s.sheet->SetCols(3, false, false);
        s.sheet->SetRows(2, false, false);
        // Nearest-texel cels with the 2-texel border, as the jewel sheets are.
        s.bordered = std::make_unique<PCImage>("bordered.png", 0, false);
        s.bordered->SetLinearDraw(true);
        s.bordered->SetCols(4, true, false);
        s.bordered->SetRows(3, false, false);
        s.sprite = std::make_unique<PCImage>("sprite.png", 0, false);
        s.atlas = std::make_unique<PCImage>("atlas.png", 0, false);
        EXPECT_TRUE(s.atlas->LoadAtlas("atlas.txt", false));
        s.piece = std::make_unique<PCImage>(s.atlas.get(), "gem");
        s.gauge = std::make_unique<PCImage>("gauge.png", 0, false);
        s.font = std::make_unique<ImageFont>("glyphs.fnt", "glyphs.png", false);
        s.font->SetCharSpacing(1);
        EXPECT_EQ(s.sheet->GetTexture()->IsInPage(), packing);
        return s;
    }

    std::vector<unsigned char> Draw(Scene& s)
    {
        BeginFrame();
        g->ResetDraw();
        g->DrawScreen(s.backdrop.get());
        for (int cel = 0; cel < 6; ++cel) g->DrawImageCel(s.sheet.get(), 20 + 30 * cel, 20, cel);
        for (int cel = 0; cel < 12; ++cel) g->DrawImageCel(s.bordered.get(), 20 + 14 * cel, 60, cel);
        g->DrawImageCelF(s.bordered.get(), 20.5f, 90.5f, 2, 1);
        g->DrawImageCelF(s.sheet.get(), 60.25f, 90.75f, 1, 1);

        // Fractional and half-unit positions, where texel edges fall on
        // pixel centres.
        g->DrawImageF(s.sprite.get(), 250.5f, 20.5f);
        g->DrawImageF(s.sprite.get(), 300.3f, 20.7f);
        g->DrawImageCenteredF(s.sprite.get(), 360.0f, 40.0f);

        // Pivots: rotation, scale, shear, with and without a rectangle.
        const Rect part{3, 2, 20, 15};
        g->DrawImageRotatedF(s.sprite.get(), 100, 200, 33, 0, 0);
        g->DrawImageRotatedF(s.sprite.get(), 160, 200, -71, part, 2, 3);
        g->DrawImageScaledF(s.sprite.get(), 240, 200, 1.37f, 0.63f, 0, 0);
        g->DrawImageScaledF(s.sprite.get(), 320, 200, 2.5f, 2.5f, part, 0, 0);
        g->DrawImageRotatedAndScaledF(s.sheet.get(), 420, 200, 12, 1.5f, 1.5f, s.sheet->GetCelRect(4), 0, 0);
        g->DrawImageRotatedAndScaled(s.bordered.get(), 500, 200, 45, 2.0f, 2.0f, 0, 0);
        g->DrawImageShearedF(s.sprite.get(), 580, 200, 0.4f, 0.1f, 0, 0);
        g->DrawImageShearedAndScaledF(s.sheet.get(), 660, 200, 0.2f, 0, 1.2f, 0.8f, 0, 0);
        g->DrawImageScaledTLF(s.sprite.get(), 720.5f, 180.5f, 1.5f, 1.5f, part);
        g->DrawImageScaledTL(s.sheet.get(), 800, 180, 3.0f, 3.0f);

        // An atlas piece, a gauge and a pie.
        g->DrawImage(s.piece.get(), 40, 300);
        g->DrawImageRotatedF(s.piece.get(), 110, 310, 20, 0, 0);
        g->DrawPercentFromBottom(s.gauge.get(), s.sprite.get(), 160, 290, 0.4f);
        g->DrawImagePieF(s.sprite.get(), 220, 290, -30, 200);

        // Text, tinted and scaled.
        g->SetFont(s.font.get());
        g->WriteString("ABC CAB", 300, 300, -1, -1);
        g->SetColor(255, 180, 90, 200);
        s.font->SetTemporaryScale(1.7f);
        g->WriteString("BACA", 300, 330, -1, -1);
        s.font->RestoreScale();
        g->WriteStringRotated("CAB", 480, 320, 25);

        // Tinted, faded and additive pictures.
        g->SetColorizeImages(true);
        g->SetColor(120, 255, 200, 140);
        g->DrawImageCel(s.sheet.get(), 560, 300, 5);
        g->SetDrawMode(1);
        g->DrawImageScaledF(s.sprite.get(), 640, 320, 1.9f, 1.9f, 0, 0);
        g->DrawImageCel(s.bordered.get(), 700, 300, 7);
        g->SetDrawMode(0);
        g->SetColorizeImages(false);

        // Scaled about a point, as the screens' zooms do.
        g->SetScale(1.33f, 1.33f, 400, 500);
        for (int cel = 0; cel < 12; ++cel) g->DrawImageCel(s.bordered.get(), 300 + 15 * cel, 480, cel);
        g->DrawImage(s.sprite.get(), 330, 520);
        g->ResetScale();

        renderer.EndFrame();
        return Frame();
    }
};

INSTANTIATE_TEST_SUITE_P(WindowSizes, Packing, ::testing::Values(960, 720),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "wide"; });

TEST_P(Packing, PackedPicturesDrawExactlyWhatTexturesOfTheirOwnDraw)
{
    Scene own = Load(false);
    const std::vector<unsigned char> unpacked = Draw(own);
    own = Scene();

    Scene packed = Load(true);
    EXPECT_EQ(packed.sheet->GetTexture()->Storage(), packed.sprite->GetTexture()->Storage());
    const std::vector<unsigned char> picture = Draw(packed);
    ASSERT_EQ(picture.size(), unpacked.size());
    size_t differing = 0;
    for (size_t i = 0; i < picture.size(); ++i)
        if (picture[i] != unpacked[i]) ++differing;
    EXPECT_EQ(differing, 0u) << "bytes that differ out of " << picture.size();
}

TEST_P(Packing, PackedPicturesComeBackWholeAfterTheContextIsLost)
{
    Scene packed = Load(true);
    const std::vector<unsigned char> before = Draw(packed);

    ASSERT_TRUE(window.RecreateContext());
    EXPECT_FALSE(packed.sheet->GetTexture()->IsLive());
    // Every picture the cache holds is written into a new page texture.
    EXPECT_EQ(platform::TextureCache::Shared().ReloadAllTextures(), 7);
    EXPECT_TRUE(packed.piece->GetTexture()->IsLive());
    EXPECT_EQ(Draw(packed), before);
}
