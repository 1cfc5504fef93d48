/*
 * Checks a recorder that stores draw calls and paints them into a PCImage's render texture once
 * the recording ends. A test brackets its calls with BeginDraw, which empties the command list,
 * and EndDraw, which clears the texture and replays the list. Results are then read either as
 * texels, with the texture bound for the read, or as the stored commands themselves. The recorder
 * comes from the target image, so the two are created together and their order of destruction
 * matters.
 */
#include "graphics/BufferedGraphics.h"

#include <cstring>

#include "platform/RenderTexture.h"
#include "tests/graphics/FontFixture.h"

using namespace testing_gl;

class BufferedGraphicsTest : public FontTest {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        // A fatal failure in the base SetUp merely returns from that function, so it is tested
        // here before a texture is created without a working window.
        if (HasFatalFailure()) return;
        target = std::make_unique<PCImage>(16, 16);
        // The fixture becomes the owner of the returned recorder, so tests must not delete it.
        recorder.reset(target->GetGraphics());
    }

    // A texel of the target's picture, top-left origin: the top of the
    // picture is the last row the render texture stores.
    Rgba Texel(int x, int y)
    {
        // Pixel reads whatever framebuffer is bound, so the read has to sit between Begin and End.
        // The 16 is the target's height, needed to turn y around: y 3 is stored row 16 - 1 - 3 =
        // 12.
        target->GetRenderTexture()->Begin();
        const Rgba texel = Pixel(x, y, 16);
        target->GetRenderTexture()->End();
        return texel;
    }

    std::unique_ptr<PCImage> target;
    // Declared after target so that it is destroyed first, while the image it came from still
    // exists.
    std::unique_ptr<BufferedGraphics> recorder;
};

TEST_F(BufferedGraphicsTest, AnEmptyRecordingClearsToTransparent)
{
    // A new target is not transparent, which is what lets the later check prove that EndDraw
    // clears even with nothing to replay.
    EXPECT_TRUE(Near(Texel(4, 4), {255, 255, 255, 64}));
    recorder->BeginDraw();
    recorder->EndDraw();
    EXPECT_TRUE(Near(Texel(4, 4), {0, 0, 0, 0}));
    EXPECT_EQ(recorder->GetWidth(), 16);
}

TEST_F(BufferedGraphicsTest, ReplaysInWhiteWhateverColourWasSet)
{
    auto white = SolidImage("white.png", 4, 4, kWhite);
    recorder->BeginDraw();
    recorder->SetColor(255, 0, 0, 255);
    recorder->SetColorizeImages(true);
    recorder->DrawImage(white.get(), 2, 3);
    recorder->EndDraw();
    // The getters still report the colour that was set; it is the replay that ignores it. The
    // image covers x 2..5 and y 3..6, so (6, 6) is just outside.
    EXPECT_EQ(recorder->GetRed(), 255);
    EXPECT_EQ(recorder->GetGreen(), 0);
    EXPECT_TRUE(Near(Texel(2, 3), kWhite));
    EXPECT_TRUE(Near(Texel(5, 6), kWhite));
    EXPECT_TRUE(Near(Texel(6, 6), {0, 0, 0, 0}));

    // Drawn as an image, the picture is right side up.
    g->DrawImage(target.get(), 0, 0);
    // An upside-down picture would put the square on rows 9..12 and leave (2, 3) black.
    EXPECT_TRUE(Near(Pixel(2, 3), kWhite));
    EXPECT_TRUE(Near(Pixel(2, 2), kBlack));
}

TEST_F(BufferedGraphicsTest, HalfTransparentOverTransparentKeepsItsOwnAlpha)
{
    auto glass = SolidImage("glass.png", 4, 4, {0, 255, 0, 128});
    auto solid = SolidImage("solid.png", 4, 4, {0, 0, 255, 255});
    recorder->BeginDraw();
    recorder->DrawImage(glass.get(), 0, 0);
    recorder->DrawImage(solid.get(), 8, 0);
    recorder->DrawImage(glass.get(), 8, 0);  // over an opaque texel alpha stays full
    recorder->EndDraw();
    // Colour is weighted by the source alpha, 255 x 128 / 255 = 128, but alpha itself is not: 128
    // + 0 stays 128, where weighting it too would give 64. Over opaque blue, alpha is 128 + 255 x
    // 127 / 255 = 255.
    EXPECT_TRUE(Near(Texel(1, 1), {0, 128, 0, 128}));
    EXPECT_TRUE(Near(Texel(9, 1), {0, 128, 127, 255}));
}

TEST_F(BufferedGraphicsTest, EndingTwiceRendersTheSamePictureAgain)
{
    auto glass = SolidImage("glass.png", 4, 4, {0, 255, 0, 128});
    recorder->BeginDraw();
    recorder->DrawImage(glass.get(), 0, 0);
    recorder->EndDraw();
    const Rgba once = Texel(1, 1);
    recorder->EndDraw();  // starts again from a cleared texture: no double alpha
    // Replaying over the first result would raise alpha to 128 + 128 x 127 / 255, about 192. The
    // tolerance of 0 asks for identical texels.
    EXPECT_TRUE(Near(Texel(1, 1), once, 0));
    EXPECT_EQ(recorder->CommandCount(), 1);
    recorder->BeginDraw();
    EXPECT_EQ(recorder->CommandCount(), 0);
}

TEST_F(BufferedGraphicsTest, RecordsEveryKindAndTextKeepsItsOwnCopy)
{
    auto quad = SolidImage("quad.png", 4, 4, kWhite);
    quad->SetCols(2, false, false);
    quad->SetRows(2, false, false);
    auto font = Loaded("tiny.fnt");
    const Rect r{0, 0, 2, 2};

    recorder->BeginDraw();
    recorder->SetFont(font.get());
    recorder->DrawImage(quad.get(), 0, 0);
    recorder->DrawImage(quad.get(), 0, 0, r);
    recorder->DrawImageRotated(quad.get(), 0, 0, 10.0f, 1, 2);
    recorder->DrawImageRotated(quad.get(), 0, 0, 10.0f, r, 1, 2);
    recorder->DrawImageScaled(quad.get(), 0, 0, 2.0f, 3.0f, 1, 2);
    recorder->DrawImageScaled(quad.get(), 0, 0, 2.0f, 3.0f, r, 1, 2);
    recorder->DrawImageRotatedAndScaled(quad.get(), 0, 0, 10.0f, 2.0f, 3.0f, 1, 2);
    recorder->DrawImageRotatedAndScaled(quad.get(), 0, 0, 10.0f, 2.0f, 3.0f, r, 1, 2);
    char text[8] = "AB";
    recorder->WriteString(text, 1, 2, -1, 1);
    // Overwriting the buffer after the call shows up below if the command kept the pointer instead
    // of the characters.
    strcpy(text, "xx");
    recorder->DrawImageCel(quad.get(), 5, 6, 3);
    recorder->DrawImageCel(quad.get(), 5, 6, 9, 0);  // out of range: the whole image
    recorder->DrawImageCentered(quad.get(), 0, 0);   // not recorded

    int kind = 0;
    for (Traverser<BufferedGraphics::BufferedCmd*> t(recorder->Commands()); t.Valid(); t.Next(), ++kind) {
        const BufferedGraphics::BufferedCmd& cmd = *t.Value();
        // The counter doubles as the expected kind: the first nine calls above are made in the
        // order of the kind values 0 to 8. The two cel commands after them are checked by their
        // rectangles instead.
        if (kind <= 8) {
            EXPECT_EQ(cmd.kind, kind);
        }
        if (kind == 8) {
            EXPECT_STREQ(cmd.text, "AB");
            EXPECT_EQ(cmd.font, font.get());
            EXPECT_EQ(cmd.align, 1);
        }
        if (kind == 7) {
            EXPECT_FLOAT_EQ(cmd.angle, 10);
            EXPECT_FLOAT_EQ(cmd.scaleY, 3);
            EXPECT_FLOAT_EQ(cmd.offsetY, 2);
            EXPECT_FLOAT_EQ(cmd.rect.w, 2);
        }
        if (kind == 9) {
            // The image has 2 x 2 cels of 2 x 2 texels, so cel 3 is column 3 % 2 = 1 and its x is
            // 1 x 2 = 2.
            EXPECT_FLOAT_EQ(cmd.rect.x, 2);  // cel 3: column 1, row 1
        }
        if (kind == 10) {
            EXPECT_FLOAT_EQ(cmd.rect.w, 4);  // out of range: the whole image
        }
    }
    // Eight image calls, one string and two cels; the centred call adds nothing.
    EXPECT_EQ(kind, 11);

    // Text replays left of its x when right-aligned, in white.
    recorder->BeginDraw();
    recorder->SetFont(font.get());
    recorder->WriteString("A", 14, 2, -1, 1);
    recorder->EndDraw();
    // 'A' advances 7, so the pen starts at 14 - 7 = 7. The block is 6 wide, which leaves column 13
    // as the empty part of the advance.
    EXPECT_TRUE(Near(Texel(7, 2), kWhite));  // 7..12 across, 2..9 down
    EXPECT_TRUE(Near(Texel(12, 9), kWhite));
    EXPECT_TRUE(Near(Texel(6, 2), {0, 0, 0, 0}));
    EXPECT_TRUE(Near(Texel(13, 2), {0, 0, 0, 0}));
}

TEST_F(BufferedGraphicsTest, CelsLeaveTheirBorderOut)
{
    auto cels = MakeImage("cels.png", 16, 8, [](int x, int y) {
        const int cx = x % 8;
        return (cx < 2 || cx >= 6 || y < 2 || y >= 6) ? kRed : kGreen;
    });
    cels->SetCols(2, true, false);
    recorder->BeginDraw();
    // The source starts inside the border, at x 8 + 2 = 10 and y 2, and its 4 x 4 green texels
    // land at the position itself. Red at (0, 0) would mean the border was drawn.
    recorder->DrawImageCel(cels.get(), 0, 0, 1, 0);
    recorder->EndDraw();
    EXPECT_TRUE(Near(Texel(0, 0), kGreen));
    EXPECT_TRUE(Near(Texel(3, 3), kGreen));
    EXPECT_TRUE(Near(Texel(4, 4), {0, 0, 0, 0}));
}
