// A test board with buttons in every state, check boxes, a slider, particles
// and a two-button dialog over it, drawn headless and saved as a picture for
// people to look at (build/screenshots/widgets_board.png, and the board alone in
// widgets_board_plain.png).

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/BoardScene.h"
#include "framework/TwoButtonDialog.h"
#include "graphics/ImageFont.h"
#include "platform/Screenshot.h"
#include "tests/graphics/GraphicsFixture.h"
#include "tests/widgets/TestArt.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/FadingParticle.h"
#include "widgets/ParticleManager.h"
#include "widgets/RMFParticle.h"

using namespace testing_gl;

namespace {

constexpr Rgba kBlueTop{90, 150, 235, 255};
constexpr Rgba kBlueBottom{30, 70, 160, 255};

// Three 220 x 64 faces side by side: normal, pressed, disabled.
Rgba MenuButton(int x, int y)
{
    // The cel number picks the colours, and the remainder restarts x in each cel so that every
    // face gets its own rounded corners and rim. The cel order has to match the setCel calls in
    // AddMenuButton.
    int cel = x / 220;
    int cx = x % 220;
    if (cel == 0) return test_art::ButtonFace(cx, y, 220, 64, kBlueTop, kBlueBottom);
    if (cel == 1) return test_art::ButtonFace(cx, y, 220, 64, Rgba{40, 90, 190, 255}, Rgba{20, 50, 120, 255});
    return test_art::ButtonFace(cx, y, 220, 64, Rgba{150, 150, 160, 255}, Rgba{100, 100, 110, 255});
}

// Text set in the block font into a picture of its own, centred.
Rgba TextPixel(const char* text, int x, int y, int w, int h, Rgba colour)
{
    // Each letter takes 18 texels, its gap included. "OPTIONS" in a 300 x 40 picture is 7 * 18 =
    // 126 wide, so it starts at x 87 and, being 21 high, at y 9.
    int length = static_cast<int>(std::strlen(text));
    int left = (w - length * test_art::kAdvance) / 2;
    int top = (h - test_art::kGlyphH) / 2;
    int i = (x - left) / test_art::kAdvance;
    // Division rounds toward zero, so x just left of the text would also give index 0. The x <
    // left test catches that, and all three tests must come before text[i] is read.
    if (x < left || y < top || i >= length) return Rgba{0, 0, 0, 0};
    const char* const* rows = test_art::GlyphRows(text[i]);
    // An advance of 18 holds six columns of 3 texels: 0 .. 4 are the letter's dots and 5 is the
    // gap.
    int col = ((x - left) % test_art::kAdvance) / test_art::kPixel;
    int row = (y - top) / test_art::kPixel;
    // GlyphRows gives null for a character it lacks, such as the space in "DELETE ALL", which
    // stays transparent. The null and range tests must come before the lookup.
    if (!rows || col >= 5 || row >= 7 || rows[row][col] != '#') return Rgba{0, 0, 0, 0};
    return colour;
}

// A board that shows each widget state at once. It stores no images: the widgets keep the slot
// addresses and the font passed in, so these must stay valid for as long as the board is drawn.
class WidgetBoard : public Board {
public:
    WidgetBoard(PCImage** buttons, PCImage** box, PCImage** knob, PCImage** glow, ImageFont* font)
    {
        // Captions can use only the twelve letters in test_art::kLetters, as the font picture
        // holds no others.
        AddMenuButton(1, "PLAY", 120, buttons, font);
        AlphaButton* pressed = AddMenuButton(2, "OPTIONS", 210, buttons, font);
        pressed->setState(AlphaButton::kPressed);
        AlphaButton* off = AddMenuButton(3, "SOUND", 300, buttons, font);
        off->setDisabled(true, 128);
        AlphaButton* tinted = AddMenuButton(4, "STYLE", 390, buttons, font);
        tinted->setColor(255, 190, 140, 255);
        AlphaButton* faded = AddMenuButton(5, "PLAY", 480, buttons, font);
        faded->setAlpha(0.5f);

        for (int i = 0; i < 2; ++i) {
            AlphaButton* check = new AlphaButton(10 + i);
            check->setImage(box, true);
            // Cel 1 is the ticked box. Only the first of the pair is checked, so the picture shows
            // both looks side by side.
            check->setCel(AlphaButton::kPressed, 1, 0, false);
            check->setIsCheckbox(true);
            check->setChecked(i == 0);
            check->setPosition(360 + 60 * i, 490);
            mButtons.AddButton(check);
        }

        mSlider = new AlphaButton(20);
        mSlider->setImage(knob, true);
        mSlider->setPosition(500, 490);
        // The knob travels 260, so 0.6 puts it 156 to the right, at x 656.
        mSlider->makeSlider(260, false);
        mSlider->setSliderVal(0.6f);
        mButtons.AddButton(mSlider);

        // A ring of glows, spinning stars and a slow colour fade.
        mParticles.addPoffEffect(810, 300, glow, 24, 3, 255, 220, 120, 0, -0.5f, 20, false, true);
        for (int i = 0; i < 6; ++i) {
            RMFParticle* star = new RMFParticle(560 + 50 * i, 120 + 20 * (i % 2), glow, 15.0f * i, 4);
            star->setColor(120, 200, 255, 255);
            // The glow is round, so its turning would not show at an even scale. Stretching it
            // makes the angle visible.
            star->setScale(1.5f, 0.5f);
            star->setSpeed(1);
            mParticles.addParticle(star);
        }
        FadingParticle* ember = new FadingParticle(860, 540, glow);
        ember->setColor(255, 80, 40, 255);
        ember->setDstColor(255, 255, 120, 255);
        ember->setScale(3, 3);
        mParticles.addParticle(ember);
    }

    // Both managers get the same step. The fading particle begins at alpha 0 and shows up only
    // after some updates, so a board drawn without any would lack it.
    Board* UpdateF(float step) override
    {
        mButtons.UpdateF(step);
        mParticles.update(step);
        return nullptr;
    }

    void Draw(Graphics* g) override
    {
        // Sixteen bands of 40 cover the full 640 rows, from (20, 24, 48) at the top to (50, 69,
        // 123) at the bottom.
        for (int band = 0; band < 16; ++band) {
            g->SetColor(static_cast<uint8_t>(20 + band * 2), static_cast<uint8_t>(24 + band * 3),
                        static_cast<uint8_t>(48 + band * 5), 255);
            g->FillRect(0, band * 40, 960, 40);
        }
        g->SetColor(10, 20, 40, 255);
        // The track is 300 long: the 260 of travel plus the 40 of the knob's own width. It is
        // drawn before the buttons so that the knob lies on top of it.
        g->FillRect(500, 506, 300, 8);  // the slider's track
        mButtons.Draw(g);
        mParticles.draw(g);
    }

    AlphaButtonManager mButtons;
    ParticleManager mParticles;
    AlphaButton* mSlider = nullptr;

private:
    // Does the setup the menu buttons share and returns the button, so the constructor can still
    // change its state after the manager has it.
    AlphaButton* AddMenuButton(int id, const char* caption, int y, PCImage** image, ImageFont* font)
    {
        AlphaButton* b = new AlphaButton(id);
        b->setImage(image, true);
        b->setCel(AlphaButton::kPressed, 1, 0, false);
        b->setCel(AlphaButton::kDisabled, 2, 0, false);
        b->setPressedOffset(4, 4);
        b->setPosition(80, y);
        // A 21 high letter in a 64 high face leaves 43 rows, so a top of 22 centres the caption.
        b->setText(caption, font, 0, 22);
        b->setTextColor(0, 255, 255, 255, 255, true);
        b->setTextColor(AlphaButton::kDisabled, 200, 200, 200, 255, false);
        mButtons.AddButton(b);
        return b;
    }
};

using WidgetScreenshot = testing_gl::SceneGraphicsTest;

TEST_F(WidgetScreenshot, BoardWithButtonsParticlesAndDialog)
{
    auto buttons = MakeImage("menu_buttons.png", 660, 64, MenuButton);
    // 660 / 3 gives the 220 wide cels that MenuButton paints.
    buttons->SetCols(3, false, false);
    auto box = MakeImage("checkbox.png", 80, 40, test_art::CheckBox);
    box->SetCols(2, false, false);
    auto knob = MakeImage("knob.png", 40, 40, [](int x, int y) {
        return test_art::ButtonFace(x, y, 40, 40, Rgba{250, 220, 120, 255}, Rgba{210, 150, 40, 255});
    });
    auto glow = MakeImage("glow.png", 24, 24, [](int x, int y) { return test_art::Glow(x, y, 24); });
    // The picture and its description must both be in the folder before the ImageFont below loads
    // them.
    testing_gl::WritePNG(folder, "blocks.png", test_art::FontImageWidth(), test_art::kGlyphH, test_art::FontPixel);
    folder.Write("blocks.fnt", test_art::FontDescription());
    ImageFont font("blocks.fnt", false);

    auto dialog = MakeImage("dialog.png", 440, 260, [](int x, int y) {
        return test_art::ButtonFace(x, y, 440, 260, Rgba{250, 245, 230, 255}, Rgba{225, 210, 180, 255});
    });
    auto header = MakeImage("header.png", 300, 40, [](int x, int y) {
        return TextPixel("OPTIONS", x, y, 300, 40, Rgba{60, 40, 20, 255});
    });
    auto question = MakeImage("question.png", 300, 40, [](int x, int y) {
        return TextPixel("DELETE ALL", x, y, 300, 40, Rgba{120, 40, 30, 255});
    });
    auto answers = MakeImage("answers.png", 240, 56, [](int x, int y) {
        // With x taken within its cel, each word is centred on its own 120 wide button.
        int cx = x % 120;
        Rgba face = x < 120 ? test_art::ButtonFace(cx, y, 120, 56, Rgba{110, 200, 110, 255}, Rgba{40, 130, 50, 255})
                            : test_art::ButtonFace(cx, y, 120, 56, Rgba{230, 110, 100, 255}, Rgba{160, 40, 40, 255});
        Rgba letter = TextPixel(x < 120 ? "YES" : "NO", cx, y, 120, 56, Rgba{255, 255, 255, 255});
        // TextPixel returns alpha 0 wherever no letter dot falls, and there the face shows.
        return letter.a ? letter : face;
    });
    answers->SetCols(2, false, false);

    // The widgets take the address of a PCImage pointer, so each image needs a named variable that
    // lasts through the test.
    PCImage* buttonSlot = buttons.get();
    PCImage* boxSlot = box.get();
    PCImage* knobSlot = knob.get();
    PCImage* glowSlot = glow.get();
    PCImage* dialogSlot = dialog.get();
    PCImage* headerSlot = header.get();
    PCImage* questionSlot = question.get();
    PCImage* answerSlot = answers.get();

    WidgetBoard* board = new WidgetBoard(&buttonSlot, &boxSlot, &knobSlot, &glowSlot, &font);
    Board::SetBoard(board, false);
    // A third of a second of updates, enough for the particles to appear and move before the
    // picture is taken.
    for (int i = 0; i < 20; ++i) scene.updatef(1.0f / 60);

    BeginFrame();
    g->ResetDraw();
    scene.drawBoards(g.get());
    // Undimmed: the normal button's face, the slider's knob at 0.6 of 260.
    EXPECT_GT(Pixel(190, 160).b, 120);
    // This is the knob's centre, x 656 + 20 and y 490 + 20. Its face is about 230 red there, while
    // the track has 10, so a knob in the wrong place fails.
    EXPECT_GT(Pixel(500 + 156 + 20, 490 + 20).r, 200);
    const std::string folderPath = WIDGETS_SCREENSHOT_DIR;
    // This saves what the framebuffer holds now, so it has to come before the next BeginFrame.
    EXPECT_TRUE(platform::SaveFramebufferPNG((folderPath + "/widgets_board_plain.png").c_str(), 0, 0, 960, 640));

    // Both buttons share one image: cel 0 is YES on the left and cel 1 is NO on the right.
    TwoButtonDialog* ask = new TwoButtonDialog(&dialogSlot, &headerSlot, &questionSlot, &answerSlot, 0, &answerSlot, 1);
    ask->AdjustHeader(0, 24);
    // The two buttons move up by the same 24, which keeps them in line.
    ask->AdjustLeftButton(0, -24);
    ask->AdjustRightButton(0, -24);
    // Pushing first keeps the widget board under the dialog. The last pixel check and the saved
    // picture both rely on it still being drawn.
    Board::PushBoard();
    Board::SetBoard(ask, false);
    for (int i = 0; i < 30; ++i) scene.updatef(1.0f / 60);
    // The dialog needs updates before it is open. If half a second were not enough, the checks and
    // the picture below would mean nothing, so the test stops here.
    ASSERT_EQ(ask->DialogState(), TwoButtonDialog::kOpen);

    BeginFrame();
    g->ResetDraw();
    scene.drawBoards(g.get());
    // The expected value is the face's top colour. Blue falls by 50 over 260 rows, about 12 by row
    // 60, and the tolerance allows for that fade.
    EXPECT_TRUE(Near(Pixel(480, 250), Rgba{250, 245, 230, 255}, 12));  // the dialog's face
    EXPECT_LT(Pixel(190, 160).b, 160);                                 // the board beneath, dimmed

    const std::string path = folderPath + "/widgets_board.png";
    EXPECT_TRUE(platform::SaveFramebufferPNG(path.c_str(), 0, 0, 960, 640)) << path;
}

}  // namespace
