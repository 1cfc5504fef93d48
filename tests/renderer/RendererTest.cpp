#include "platform/Renderer.h"

#include <cmath>

#include "platform/Texture2D.h"
#include "tests/common/GLTestWindow.h"

using platform::Color4F;
using platform::Mat4;
using platform::TexelRect;
using platform::Texture2D;
using testing_gl::Near;
using testing_gl::Rgba;

namespace {

// A 2 x 2 texture, first stored row red then green, second blue then white.
Texture2D* FourColours()
{
    const unsigned char texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    Texture2D* texture = Texture2D::FromPixels(2, 2, texels);
    texture->SetNearestFilter(true);  // whole texels when magnified
    return texture;
}

const Color4F kWhite{1, 1, 1, 1};

}  // namespace

// Everything the renderer draws must look the same however it batches.
class RendererDrawing : public testing_gl::GLTest, public ::testing::WithParamInterface<platform::Batching> {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        renderer.SetBatching(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(EveryBatching, RendererDrawing,
                         ::testing::Values(platform::Batching::kReordered, platform::Batching::kInOrder,
                                           platform::Batching::kOff),
                         [](const ::testing::TestParamInfo<platform::Batching>& info) {
                             switch (info.param) {
                                 case platform::Batching::kReordered:
                                     return "Reordered";
                                 case platform::Batching::kInOrder:
                                     return "InOrder";
                                 default:
                                     return "Unbatched";
                             }
                         });

TEST_P(RendererDrawing, BlendModesMixSourceAndDestination)
{
    struct Case {
        const char* name;
        unsigned source, destination;
        Rgba want;
    };
    // Background (0.2, 0.4, 0.6), source (1, 0.5, 0) at alpha 0.5.
    const Case cases[] = {
        {"normal", platform::kBlendSrcAlpha, platform::kBlendOneMinusSrcAlpha, {153, 115, 77, 255}},
        {"additive", platform::kBlendSrcAlpha, platform::kBlendOne, {179, 166, 153, 255}},
        {"erase", platform::kBlendZero, platform::kBlendOneMinusSrcAlpha, {26, 51, 77, 255}},
    };
    for (int i = 0; i < 3; ++i) {
        const float x = 8.0f + 16.0f * i;
        renderer.SetBlendFunc(platform::kBlendSrcAlpha, platform::kBlendOneMinusSrcAlpha);
        renderer.DrawSolidRect(x, 0, x + 8, 64, Color4F{0.2f, 0.4f, 0.6f, 1});
        renderer.SetBlendFunc(cases[i].source, cases[i].destination);
        renderer.DrawSolidRect(x, 0, x + 8, 64, Color4F{1, 0.5f, 0, 0.5f});
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(Near(Pixel(12 + 16 * i, 30), cases[i].want));
    }
}

TEST_P(RendererDrawing, ScissorKeepsDrawingInsideTheBox)
{
    renderer.SetScissorTest(true);
    renderer.SetScissorBox(0, 0, 16, 16);  // bottom-left corner, GL convention
    renderer.DrawSolidRect(0, 0, 64, 64, Color4F{1, 0, 0, 1});
    renderer.SetScissorBox(48, 48, 16, 16);  // a new box applies to later drawing only
    renderer.DrawSolidRect(0, 0, 64, 64, Color4F{0, 1, 0, 1});
    renderer.SetScissorTest(false);
    renderer.DrawSolidRect(30, 30, 34, 34, Color4F{0, 0, 1, 1});

    EXPECT_TRUE(Near(Pixel(4, 60), {255, 0, 0, 255}));   // bottom left on screen
    EXPECT_TRUE(Near(Pixel(60, 4), {0, 255, 0, 255}));   // top right
    EXPECT_TRUE(Near(Pixel(60, 60), {0, 0, 0, 255}));    // outside both boxes
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 0, 255, 255}));  // scissor off again

    renderer.SetScissorTest(true);
    renderer.SetScissorBox(0, 0, -5, 64);  // a negative size clips everything
    renderer.DrawSolidRect(0, 0, 64, 64, Color4F{1, 1, 1, 1});
    renderer.SetScissorTest(false);
    EXPECT_TRUE(Near(Pixel(60, 4), {0, 255, 0, 255}));  // not even inside the box before
}

TEST_P(RendererDrawing, ColourMaskLeavesMaskedChannels)
{
    renderer.DrawSolidRect(0, 0, 64, 64, Color4F{0.5f, 0.5f, 0.5f, 1});
    renderer.SetColorMask(true, false, true, true);
    renderer.DrawSolidRect(0, 0, 32, 64, Color4F{1, 1, 1, 1});
    renderer.SetColorMask(true, true, true, true);
    EXPECT_TRUE(Near(Pixel(10, 10), {255, 128, 255, 255}));
    EXPECT_TRUE(Near(Pixel(50, 10), {128, 128, 128, 255}));
}

TEST_P(RendererDrawing, DrawAtPointShowsTheFirstStoredRowOnTopUnlessFlipped)
{
    Texture2D* texture = FourColours();
    matrices.Scale(16, 16, 1);                           // each texel becomes 16 x 16 pixels
    renderer.DrawAtPoint(texture, 0, 2, kWhite, false);  // upper half of the window
    renderer.DrawAtPoint(texture, 0, 0, kWhite, true);   // lower half
    // A source rectangle picks texels: the right column only, at x = 2..3.
    renderer.DrawAtPoint(texture, 2, 2, TexelRect{1, 0, 1, 2}, kWhite, false);

    EXPECT_TRUE(Near(Pixel(8, 8), {255, 0, 0, 255}));  // top-left texel: first row
    EXPECT_TRUE(Near(Pixel(24, 24), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(Pixel(8, 40), {0, 0, 255, 255}));  // flipped: second row on top
    EXPECT_TRUE(Near(Pixel(8, 56), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(40, 8), {0, 255, 0, 255}));  // the piece
    EXPECT_TRUE(Near(Pixel(40, 24), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(Pixel(56, 8), {0, 0, 0, 255}));  // nothing past the piece
    texture->Release();
}

TEST_P(RendererDrawing, VertexColourMultipliesTheTexel)
{
    Texture2D* texture = FourColours();
    matrices.Scale(32, 32, 1);
    renderer.DrawAtPoint(texture, 0, 0, Color4F{0.5f, 1, 1, 1}, false);
    EXPECT_TRUE(Near(Pixel(48, 48), {128, 255, 255, 255}));  // white texel
    EXPECT_TRUE(Near(Pixel(16, 16), {128, 0, 0, 255}));      // red texel
    texture->Release();
}

TEST_P(RendererDrawing, TriangleFanCoversItsPolygonAndTakesTexelCoordinates)
{
    Texture2D* texture = FourColours();
    // A square fan of five vertices from the centre, over the green texel.
    const float positions[10] = {32, 32, 16, 16, 48, 16, 48, 48, 16, 48};
    float texCoords[10] = {1.5f, 0.5f, 1.5f, 0.5f, 1.5f, 0.5f, 1.5f, 0.5f, 1.5f, 0.5f};
    renderer.DrawTriangleFan(texture, 5, positions, texCoords, kWhite);
    EXPECT_FLOAT_EQ(texCoords[0], 0.75f);  // divided in place by the pixel size
    EXPECT_FLOAT_EQ(texCoords[1], 0.25f);

    EXPECT_TRUE(Near(Pixel(20, 20), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(44, 44), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(8, 8), {0, 0, 0, 255}));

    // More than 16 vertices draw nothing.
    float many[34] = {};
    float manyTex[34] = {};
    for (int i = 0; i < 17; ++i) {
        many[2 * i] = 60 + (i % 2) * 4.0f;
        many[2 * i + 1] = (i / 2) * 8.0f;
    }
    renderer.DrawTriangleFan(texture, 17, many, manyTex, kWhite);
    EXPECT_TRUE(Near(Pixel(62, 32), {0, 0, 0, 255}));
    texture->Release();
}

TEST_P(RendererDrawing, MatricesApplyWhenAPrimitiveIsAdded)
{
    matrices.Push();
    matrices.Translate(40, 40, 0);
    renderer.DrawSolidRect(0, 0, 8, 8, Color4F{1, 0, 0, 1});
    matrices.Pop();  // before the batch is drawn
    renderer.DrawSolidRect(0, 0, 8, 8, Color4F{0, 1, 0, 1});
    EXPECT_TRUE(Near(Pixel(44, 64 - 44), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(4, 60), {0, 255, 0, 255}));
}

namespace {

// A busy frame: two textures, solid rectangles, three blend modes, rotation,
// scissor, colour mask and fans, in an order that forces state changes.
void DrawBusyFrame(platform::Renderer& renderer, platform::MatrixStack& matrices, Texture2D* a, Texture2D* b)
{
    for (int i = 0; i < 24; ++i) {
        const float x = static_cast<float>((i * 11) % 56), y = static_cast<float>((i * 7) % 56);
        renderer.SetBlendFunc(i % 3 == 2 ? platform::kBlendOne : platform::kBlendSrcAlpha,
                              i % 3 == 1 ? platform::kBlendOne : platform::kBlendOneMinusSrcAlpha);
        matrices.Push();
        matrices.Translate(x + 4, y + 4, 0);
        matrices.RotateZ(0.3f * i);
        const Color4F colour{1.0f - i / 30.0f, 0.5f, i / 24.0f, 0.7f};
        if (i % 4 == 0)
            renderer.DrawSolidRect(-4, -3, 5, 4, colour);
        else
            renderer.DrawAtPoint(i % 4 == 1 ? a : b, -6, -5, TexelRect{0.5f, 0, 1.5f, 2}, colour, i % 2 == 0);
        matrices.Pop();
        renderer.SetScissorTest(i % 5 == 0);
        renderer.SetScissorBox(i, i, 40, 30);
        renderer.SetColorMask(true, i % 7 != 3, true, true);
        if (i % 6 == 0) {
            const float positions[8] = {30, 30, 10.0f + i, 5, 50, 20, 40, 50};
            float tex[8] = {1, 1, 0, 0, 2, 0, 2, 2};
            renderer.DrawTriangleFan(b, 4, positions, tex, colour);
        }
    }
    renderer.SetScissorTest(false);
    renderer.SetColorMask(true, true, true, true);
    for (int i = 0; i < 30; ++i) renderer.DrawAtPoint(a, i * 2.0f, 60.0f - i, kWhite, false);
}

}  // namespace

using RendererBatch = testing_gl::GLTest;

TEST_F(RendererBatch, BatchedPictureEqualsDrawingEachPrimitiveAtOnce)
{
    Texture2D* a = FourColours();
    const unsigned char texels[8] = {10, 200, 30, 128, 250, 240, 5, 255};
    Texture2D* b = Texture2D::FromPixels(2, 1, texels);

    DrawBusyFrame(renderer, matrices, a, b);
    renderer.EndFrame();
    const std::vector<unsigned char> batched = Frame();
    const int batchedCalls = renderer.LastFrameDrawCalls();

    renderer.SetBatching(platform::Batching::kOff);
    BeginFrame();
    DrawBusyFrame(renderer, matrices, a, b);
    renderer.EndFrame();
    const std::vector<unsigned char> unbatched = Frame();
    const int unbatchedCalls = renderer.LastFrameDrawCalls();

    EXPECT_EQ(batched, unbatched);
    EXPECT_EQ(unbatchedCalls, 24 + 4 + 30);  // one per primitive
    EXPECT_LT(batchedCalls, unbatchedCalls);
    a->Release();
    b->Release();
}

TEST_F(RendererBatch, OnlyAStateChangeStartsANewDrawCall)
{
    Texture2D* a = FourColours();
    Texture2D* b = FourColours();
    for (int i = 0; i < 10; ++i) renderer.DrawAtPoint(a, static_cast<float>(i), 0, kWhite, false);
    renderer.SetBlendFunc(platform::kBlendSrcAlpha, platform::kBlendOne);  // set and undone before the next
    renderer.SetBlendFunc(platform::kBlendSrcAlpha, platform::kBlendOneMinusSrcAlpha);
    renderer.SetScissorBox(1, 2, 3, 4);  // the box does not matter while the test is off
    renderer.DrawAtPoint(a, 20, 0, kWhite, false);
    EXPECT_EQ(renderer.DrawCalls(), 0);

    renderer.DrawAtPoint(b, 0, 0, kWhite, false);  // texture
    renderer.SetBlendFunc(platform::kBlendSrcAlpha, platform::kBlendOne);
    renderer.DrawAtPoint(b, 0, 0, kWhite, false);  // blend
    renderer.SetScissorTest(true);
    renderer.DrawAtPoint(b, 0, 0, kWhite, false);  // scissor
    renderer.SetColorMask(true, true, true, false);
    renderer.DrawAtPoint(b, 0, 0, kWhite, false);  // colour mask
    renderer.EndFrame();
    EXPECT_EQ(renderer.LastFrameDrawCalls(), 5);
    a->Release();
    b->Release();
}

TEST_F(RendererBatch, PrimitivesThatShareNoPixelAreDrawnTogetherAndLookTheSame)
{
    // Buttons and the pictures on them, two textures taking turns, with an
    // additive glow over two of them and one picture that overlaps its
    // neighbour, drawn batched and one by one.
    Texture2D* a = FourColours();
    const unsigned char texels[8] = {10, 200, 30, 128, 250, 240, 5, 255};
    Texture2D* b = Texture2D::FromPixels(2, 1, texels);
    auto draw = [&]() {
        matrices.Scale(1, 1.5f, 1);
        for (int i = 0; i < 6; ++i) {
            const float x = 2.0f + 10.0f * i;
            renderer.SetBlendFunc(platform::kBlendSrcAlpha, platform::kBlendOneMinusSrcAlpha);
            renderer.DrawAtPoint(a, x, 10, TexelRect{0, 0, 2, 2}, Color4F{1, 1, 1, 1}, false);
            renderer.DrawAtPoint(b, x + 1, 11, TexelRect{0, 0, 2, 1}, Color4F{1, 1, 1, 0.8f}, false);
            if (i == 3) renderer.DrawAtPoint(b, x + 1, 11, TexelRect{0, 0, 12, 1}, Color4F{1, 1, 1, 0.5f}, false);
            if (i % 3 == 0) {
                renderer.SetBlendFunc(platform::kBlendSrcAlpha, platform::kBlendOne);
                renderer.DrawSolidRect(x, 30, x + 6, 40, Color4F{0.3f, 0.2f, 0.9f, 0.6f});
            }
        }
        renderer.EndFrame();
    };
    draw();
    const std::vector<unsigned char> batched = Frame();
    const int batchedCalls = renderer.LastFrameDrawCalls();

    renderer.SetBatching(platform::Batching::kOff);
    BeginFrame();
    draw();
    EXPECT_EQ(Frame(), batched);
    EXPECT_EQ(renderer.LastFrameDrawCalls(), 6 * 2 + 1 + 2);
    // In order, only the wide picture joins the one before it.
    renderer.SetBatching(platform::Batching::kInOrder);
    BeginFrame();
    draw();
    EXPECT_EQ(Frame(), batched);
    EXPECT_EQ(renderer.LastFrameDrawCalls(), 6 * 2 + 2);
    // The buttons, the pictures and the glows; the picture that overlaps
    // the next button keeps that button and the rest in later batches.
    EXPECT_EQ(batchedCalls, 5);
    a->Release();
    b->Release();
}
