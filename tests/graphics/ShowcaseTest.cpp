// One screen that uses every drawing family, drawn the way the scene draws
// (a 960 x 640 canvas stretched to the window), saved as
// graphics_showcase.png in the test's working folder for a person to look at.

#include <cmath>
#include <cstring>

#include "graphics/BufferedGraphics.h"
#include "graphics/ImageFont.h"
#include "graphics/Layout.h"
#include "tests/graphics/GraphicsFixture.h"

using namespace testing_gl;

namespace {

// A 3 x 5 pixel font: one string of 15 marks per character, rows top down.
struct GlyphBits {
    char c;
    // Three marks make a row, so 'A' reads ".X.", "X.X", "XXX", "X.X", "X.X". GlyphPixel indexes
    // the string as row * 3 + column, so each entry needs all fifteen marks.
    const char* bits;
};
// An entry's place in this table is also its cell in the font picture. GlyphPixel and ShowcaseFnt
// both count from it, so they stay in step when entries are added or moved.
const GlyphBits kGlyphs[] = {
    {'A', ".X.X.XXXXX.XX.X"}, {'B', "XX.X.XXX.X.XXX."}, {'C', ".XXX..X..X...XX"}, {'D', "XX.X.XX.XX.XXX."},
    {'E', "XXXX..XX.X..XXX"}, {'F', "XXXX..XX.X..X.."}, {'G', ".XXX..X.XX.X.XX"}, {'H', "X.XX.XXXXX.XX.X"},
    {'I', "XXX.X..X..X.XXX"}, {'J', "..X..X..XX.X.X."}, {'K', "X.XX.XXX.X.XX.X"}, {'L', "X..X..X..X..XXX"},
    {'M', "X.XXXXXXXX.XX.X"}, {'N', "XX.X.XX.XX.XX.X"}, {'O', ".X.X.XX.XX.X.X."}, {'P', "XX.X.XXX.X..X.."},
    {'Q', ".X.X.XX.XXX..XX"}, {'R', "XX.X.XXX.X.XX.X"}, {'S', ".XXX...X...XXX."}, {'T', "XXX.X..X..X..X."},
    {'U', "X.XX.XX.XX.XXXX"}, {'V', "X.XX.XX.XX.X.X."}, {'W', "X.XX.XXXXXXXX.X"}, {'X', "X.XX.X.X.X.XX.X"},
    {'Y', "X.XX.X.X..X..X."}, {'Z', "XXX..X.X.X..XXX"}, {'0', "XXXX.XX.XX.XXXX"}, {'1', ".X.XX..X..X.XXX"},
    {'2', "XX...X.X.X..XXX"}, {'3', "XX...X.X...XXX."}, {'4', "X.XX.XXXX..X..X"}, {'5', "XXXX..XX...XXX."},
    {'6', ".XXX..XXXX.XXXX"}, {'7', "XXX..X.X..X..X."}, {'8', "XXXX.XXXXX.XXXX"}, {'9', "XXXX.XXXX..XXX."},
    {'!', ".X..X..X.....X."}, {'.', ".............X."}, {',', "..........X.X.."}, {'-', "......XXX......"},
    {'?', "XX...X.X.....X."}, {':', "....X.....X...."},
};
constexpr int kDot = 3;          // texels per font pixel
// Three font pixels of glyph and one blank column: 12 texels, of which 9 can be lit.
constexpr int kCell = 4 * kDot;  // glyph cell in the font image
constexpr int kGlyphCount = sizeof kGlyphs / sizeof kGlyphs[0];

bool GlyphPixel(int x, int y)
{
    // Texel (17, 7) falls in cell 1, font column 5 / 3 = 1 and row 7 / 3 = 2, which is mark 7 of
    // 'B' and is lit.
    const int g = x / kCell, gx = (x % kCell) / kDot, gy = y / kDot;
    // Column 3 is the blank gap between cells. The test on g comes before the table is read, so an
    // x past the last glyph is just unlit.
    if (g >= kGlyphCount || gx > 2 || gy > 4) return false;
    return kGlyphs[g].bits[gy * 3 + gx] == 'X';
}

std::string ShowcaseFnt()
{
    std::string fnt = "info face=\"Blocks\" size=15\nchars count=" + std::to_string(2 * kGlyphCount + 1) + "\n";
    // Writes one glyph line. 'B' has index 1, so its line gets id 66 and x 12. The advance of 12
    // against a width of 9 leaves one font pixel between letters.
    auto line = [&](int id, int index) {
        fnt += "char id=" + std::to_string(id) + " x=" + std::to_string(index * kCell) +
               " y=0 width=9 height=15 xoffset=0 yoffset=0 xadvance=12 page=0\n";
    };
    for (int i = 0; i < kGlyphCount; ++i) {
        line(kGlyphs[i].c, i);
        // Small letters share the capital's cell, so 'b' (98) also points at x 12 and mixed-case
        // text needs no extra glyphs.
        if (kGlyphs[i].c >= 'A' && kGlyphs[i].c <= 'Z') line(kGlyphs[i].c - 'A' + 'a', i);
    }
    fnt += "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=9 page=0\n";
    return fnt;
}

// Colours one texel of a 36 x 36 diamond centred on (18, 18), transparent where the sum of the x
// and y distances passes 15. The cel indexes six tints, so it must be 0 to 5.
Rgba Jewel(int cel, int x, int y)
{
    const Rgba tints[6] = {{230, 40, 60, 255},  {40, 200, 80, 255},  {50, 110, 240, 255},
                           {240, 200, 40, 255}, {170, 60, 220, 255}, {40, 210, 210, 255}};
    const int d = std::abs(x - 18) + std::abs(y - 18);
    if (d > 15) return {0, 0, 0, 0};
    const Rgba t = tints[cel];
    // Brightness falls from 1.0 at the centre to 0.55 at the rim, with 0.2 more in the upper left
    // quarter. At (17, 17) it is about 1.14, which takes red 230 to 262, hence the limit of 255
    // below.
    const float light = 0.55f + 0.45f * (1.0f - d / 15.0f) + ((x < 18 && y < 18) ? 0.2f : 0.0f);
    auto c = [&](int v) { return std::min(255, static_cast<int>(v * light)); };
    return {c(t.r), c(t.g), c(t.b), 255};
}

}  // namespace

class Showcase : public GraphicsTest {
protected:
    void SetUp() override
    {
        // Both sizes are assigned before the base SetUp runs, so it already sees them.
        width = 720;  // three quarters of the virtual screen, as on a small phone
        height = 480;
        GraphicsTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // checked here before anything below uses what it prepared.
        if (HasFatalFailure()) return;
        // The scene's set-up: 960 x 640 units stretched to the window.
        g = std::make_unique<Graphics>(960, 640);
        g->SetInvertY(true);
        g->SetCoordinateScale(1, 1);
        g->SetDisplayScale(width / 960.0f, height / 640.0f);
        // Both factors are 0.75 here, so unit (960, 640) lands on window corner (720, 480). The
        // pixel checks at the end of the test use the same 0.75.
        matrices.Scale(width / 960.0f, height / 640.0f, 1);
        Board::SetSize(960, 640);
    }
};

// Draws block after block into one frame, saves it, then checks five pixels. These cover only the
// first jewel, the 35 percent gauge and the first pie; the rest is judged by eye in the saved
// picture.
TEST_F(Showcase, EveryDrawingFamilyOnOneScreen)
{
    auto sky = MakeImage("sky.png", 2, 64, [](int, int y) { return Rgba{20 + y, 30 + y, 70 + 2 * y, 255}; });
    sky->SetLinearDraw(false);
    auto jewels = MakeImage("jewels.png", 3 * 40, 2 * 40, [](int x, int y) {
        const int cx = x % 40, cy = y % 40;
        // The 2-texel border is transparent, as the game's cel pictures have it:
        // a quad edge that lands on a pixel centre samples the texel beyond.
        if (cx < 2 || cx >= 38 || cy < 2 || cy >= 38) return Rgba{255, 0, 255, 0};
        // Cels count across and then down: texel (85, 50) is in column 2 of row 1, so cel 5, and
        // becomes (3, 8) inside the jewel once the border is taken off.
        return Jewel((y / 40) * 3 + x / 40, cx - 2, cy - 2);
    });
    jewels->SetCols(3, true, false);
    jewels->SetRows(2, false, true);
    auto arrow = MakeImage("arrow.png", 48, 24, [](int x, int y) {
        const bool shaft = x < 30 && y >= 9 && y < 15;
        // The head narrows from half-height 12 at x 30 to 0 at x 47, so the picture points right.
        // At x 38 the half-height is 9 * 12 / 17 = 6.
        const bool head = x >= 30 && std::abs(y - 12) <= (47 - x) * 12 / 17;
        return (shaft || head) ? Rgba{255, 230, 120, 255} : Rgba{0, 0, 0, 0};
    });
    auto dial = MakeImage("dial.png", 96, 96, [](int x, int y) {
        const int dx = x - 48, dy = y - 48;
        if (dx * dx + dy * dy > 47 * 47) return Rgba{0, 0, 0, 0};
        return Rgba{60 + x * 2, 200 - y, 120 + y, 255};
    });
    // Red stays at 50 in the empty picture and 250 in the full one, so the gauge checks below can
    // tell them apart by red alone.
    auto empty = MakeImage("empty.png", 28, 120, [](int x, int) { return Rgba{50, 50, 60 + x, 255}; });
    auto full = MakeImage("full.png", 28, 120, [](int, int y) { return Rgba{250, 120 + y, 40, 255}; });
    auto glow = MakeImage("glow.png", 64, 64, [](int x, int y) {
        const float d = std::sqrt(static_cast<float>((x - 32) * (x - 32) + (y - 32) * (y - 32))) / 32.0f;
        // Opacity fades with distance: 16 texels from the centre gives 127. The corners lie more
        // than 32 texels out, where the max stops the value from going negative.
        return Rgba{120, 180, 255, static_cast<int>(255 * std::max(0.0f, 1.0f - d))};
    });
    testing_gl::WritePNG(folder, "blocks.png", kCell * kGlyphCount, 15, [](int x, int y) {
        return GlyphPixel(x, y) ? kWhite : Rgba{255, 255, 255, 0};
    });
    // The font files go into the folder before the ImageFont objects that load them are built.
    folder.Write("blocks.fnt", ShowcaseFnt());
    folder.Write("blocks.txt", "charspacing 1\n");
    ImageFont font("blocks.fnt", false);
    folder.Write("small.fnt", ShowcaseFnt());
    folder.Write("small.txt", "scale 70\nheight 22\n");  // some leading between lines
    // The folder holds no small.png, so this font is told to use the picture of the first one.
    ImageFont small("small.fnt", "blocks.png", false);

    // Whole screen, panels, translucent fill.
    g->DrawScreen(sky.get());
    // Black at 90 of 255 keeps about 65 percent of the sky's brightness. The check on the undrawn
    // part of the pie relies on this darkening.
    g->SetColor(0, 0, 0, 90);
    g->FillRect(20, 20, 440, 290);
    g->FillRect(500, 20, 440, 290);
    g->FillRect(20, 330, 920, 290);

    // Text: title centred, left and right lines, the small font.
    g->SetFont(&font);
    g->SetColor(255, 255, 255, 255);
    // The last argument sets the alignment about x: 0 centres the line, -1 starts it there and 1
    // ends it there. PIVOTS therefore ends at 920, 20 units inside its panel.
    g->WriteString("FACETFALL DRAWING CHECK", 480, 330 + 12, -1, 0);
    g->SetColor(255, 220, 120, 255);
    g->WriteString("CELS", 40, 30, -1, -1);
    g->WriteString("PIVOTS", 920, 30, -1, 1);
    g->SetFont(&small);
    g->SetColor(180, 220, 255, 255);
    g->WriteString("small font at 70 percent", 40, 290, -1, -1);

    // Cels with their border left out, centred and plain.
    for (int cel = 0; cel < 6; ++cel) g->DrawImageCel(jewels.get(), 40 + cel * 40, 70, cel);
    g->DrawImageCelF(jewels.get(), 40.5f, 120.0f, 1, 1);
    g->DrawImageCentered(jewels.get(), 330, 170, jewels->GetCelRect(0, 1));
    // The rectangle is the second cel without its border: the cel starts at texel 40, the picture
    // at 42. Doubled, it covers 72 x 72 units.
    g->DrawImageScaledTL(jewels.get(), 40, 170, 2.0f, 2.0f, Rect{42, 2, 36, 36});
    // While this is on, the current colour also applies to images, so alpha 120 draws the jewel at
    // about 47 percent. It is switched off again so that later images keep their own colours.
    g->SetColorizeImages(true);
    g->SetColor(255, 255, 255, 120);
    g->DrawImageCel(jewels.get(), 200, 120, 3);  // faded
    g->SetColorizeImages(false);

    // Pivot family around marks.
    g->SetColor(255, 255, 255, 255);
    const float pivots[4][2] = {{580, 110}, {700, 110}, {820, 110}, {580, 230}};
    for (auto& p : pivots) {
        g->SetColor(255, 60, 60, 255);
        g->FillRect(static_cast<int>(p[0]) - 2, static_cast<int>(p[1]) - 2, 4, 4);
    }
    // The arrow picture points right, so a positive angle turns it anticlockwise on the screen.
    g->DrawImageRotatedF(arrow.get(), 580, 110, 45, 0, 0);  // points up-right
    g->DrawImageScaledF(arrow.get(), 700, 110, 1.5f, 0.75f, 0, 0);
    g->DrawImageRotatedAndScaledF(arrow.get(), 820, 110, 90, 1.2f, 1.2f, 0, 0);  // points up
    g->DrawImageShearedF(arrow.get(), 580, 230, 0.6f, 0, 0, 0);
    g->DrawImageShearedAndScaledF(arrow.get(), 700, 230, 0, 0.4f, 1.3f, 1.3f, 0, 0);
    // The clockwise quarter turn carries the centre from left of the pivot to above it, about
    // (820, 206), with the arrow pointing down.
    g->DrawImageRotated(arrow.get(), 820, 230, -90, 24, 0);  // centre 24 left of the pivot before turning

    // Gauge and pies.
    g->DrawPercentFromBottom(empty.get(), full.get(), 60, 470, 0.35f);
    // The gauge is 120 units tall, so 0.8 fills the lower 96. The 0.35 of the gauge before it
    // fills the lower 42, from y 548 to 590.
    g->DrawPercentFromBottom(empty.get(), full.get(), 110, 470, 0.8f);
    g->DrawImagePieF(dial.get(), 180, 480, 0, 90);
    g->DrawImagePieF(dial.get(), 300, 480, -90, 180);
    g->DrawImagePieF(dial.get(), 420, 480, 0, 720);

    // Additive glow, scaled block, clipped text.
    g->SetDrawMode(1);
    g->DrawImageCentered(glow.get(), 600, 520);
    g->DrawImageCentered(glow.get(), 630, 530);
    // Back to the normal mode, or the block and the text below would be added to the background as
    // well.
    g->SetDrawMode(0);
    // The fixed point is the block's own centre, so the 40 x 40 square grows evenly to cover 690
    // to 750 across and 490 to 550 down.
    g->SetScale(1.5f, 1.5f, 720, 520);
    g->SetColor(120, 255, 160, 200);
    g->FillRect(700, 500, 40, 40);
    g->ResetScale();
    g->PushState();
    g->SetClipRect(800, 480, 120, 40);
    g->SetFont(&font);
    g->SetColor(255, 255, 255, 255);
    // The line starts 10 units left of the clip and runs past its right edge at 920, so it is cut
    // at both ends. PopState then lifts the clip for the drawing that follows.
    g->WriteString("CLIPPED TEXT LINE", 790, 490, -1, -1);
    g->PopState();

    // Wrapped paragraph, cropped and rotated lines.
    g->SetFont(&small);
    g->SetColor(230, 230, 230, 255);
    g->WriteStringWordWrapped(
        "Words wrap in the box, a line feed\nends a line, and AVERYLONGWORDTHATCANNOTFIT stands alone.", 500, 380, 220,
        -1);
    g->SetFont(&font);
    g->SetColor(255, 160, 200, 255);
    // The advances of these 16 letters and 3 spaces come to 219 units before any extra spacing,
    // well over the 150 allowed, so the line has to be cut.
    g->WriteStringCropped("CROPPED AFTER A FEW", 760, 560, 150);
    g->WriteStringRotated("TURNED", 900, 420, 30);

    // A picture recorded once and drawn as an image.
    PCImage badge(96, 64);
    BufferedGraphics* recorder = badge.GetGraphics();
    recorder->BeginDraw();
    recorder->DrawImage(glow.get(), 16, 0);
    recorder->DrawImageCel(jewels.get(), 4, 14, 4);
    recorder->DrawImageRotatedAndScaled(arrow.get(), 66, 36, 20, 0.8f, 0.8f, 0, 0);
    recorder->SetFont(&small);
    recorder->WriteString("badge", 48, 46, -1, 0);
    recorder->EndDraw();
    // The recorder is the caller's to delete. That happens after EndDraw, and the recorded picture
    // stays with badge, which is drawn next.
    delete recorder;
    g->DrawImage(&badge, 340, 170);

    // A layout placing two images.
    {
        std::string lay;
        auto i32 = [&](int32_t v) {
            // Lowest byte first, whatever the machine's own order: 960 is written as C0 03 00 00.
            for (int i = 0; i < 4; ++i) lay.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        auto text = [&](const std::string& s) {
            i32(static_cast<int32_t>(s.size()));
            lay += s;
        };
        i32(960);
        i32(640);
        i32(0);
        i32(0);
        // Each count stands before what it counts: 1 before a single picture name, 2 before two
        // elements, each made of a picture name, a position and two texts. Adding an element means
        // raising the count too.
        i32(1);
        text("jewels.png");
        i32(2);
        text("jewels.png");
        i32(860);
        i32(140);
        text("strip");
        text("");
        text("jewels.png");
        i32(860);
        i32(230);
        text("");
        text("");
        folder.Write("check.lay", lay);
    }
    Layout layout("check.lay", 0, true);
    for (int i = 0; i < layout.ElementCount(); ++i)
        if (PCImage* img = *layout.GetElement(i)->image) img->SetRows(2, false, true);
    // Halving about the first element's position leaves that one at (860, 140) and moves the
    // second from y 230 to 185.
    g->SetScale(0.5f, 0.5f, 860, 140);
    layout.Draw(g.get());
    g->ResetScale();

    // The frame is ended first so that the screenshot and the pixel checks see the finished
    // picture.
    renderer.EndFrame();
    ASSERT_TRUE(window.SaveScreenshot("graphics_showcase.png"));

    // A few pixels that must be right (window pixels are 3/4 of the units).
    auto at = [&](float ux, float uy) { return Pixel(static_cast<int>(ux * 0.75f), static_cast<int>(uy * 0.75f)); };
    // At the jewel's centre the brightness is 1.0, so the pixel should be close to the plain tint
    // (230, 40, 60).
    const Rgba celCentre = at(40 + 18, 70 + 18);  // first jewel, red
    EXPECT_GT(celCentre.r, 200);
    EXPECT_LT(celCentre.g, 120);
    // The fill line is at y 548, so 475 shows the empty picture (red 50) and 585 the full one (red
    // 250).
    const Rgba gaugeTop = at(74, 475), gaugeBottom = at(74, 585);
    EXPECT_LT(gaugeTop.r, 100);
    EXPECT_GT(gaugeBottom.r, 200);
    // Both points lie inside the disc, but only the lower right one is in the drawn quarter. If
    // the whole dial were drawn, red at the first would be about 100 and not the panel's 45 or so.
    const Rgba pieOff = at(180 + 20, 480 + 20), pieOn = at(180 + 70, 480 + 70);
    EXPECT_LT(pieOff.r, 60);
    EXPECT_GT(pieOn.r, 100);
}
