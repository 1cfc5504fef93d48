// The two-button dialog on a real scene host: pushed over a screen, opened,
// answered and popped, and what it draws over the screen beneath.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/BoardScene.h"
#include "framework/TwoButtonDialog.h"
#include "tests/graphics/GraphicsFixture.h"
#include "widgets/AlphaButton.h"

using namespace testing_gl;

namespace {

// The screen beneath: white all over, and it notes the messages it is popped with.
class Beneath : public Board {
public:
    explicit Beneath(std::vector<int>* popped) : mPopped(popped) {}
    void Popped(int message) override { mPopped->push_back(message); }
    void Draw(Graphics* g) override
    {
        g->SetColor(255, 255, 255, 255);
        g->FillRect(0, 0, 960, 640);
    }

private:
    std::vector<int>* mPopped;
};

class Dialog : public testing_gl::SceneGraphicsTest {
protected:
    void SetUp() override
    {
        SceneGraphicsTest::SetUp();
        if (HasFatalFailure()) return;
        background = SolidImage("dialog.png", 400, 200, kBlue);
        header = SolidImage("header.png", 100, 20, kGreen);
        text = SolidImage("text.png", 200, 40, kRed);
        // A 2 x 2 grid of 60 x 30 cels; cel 3 is dark grey, the others white.
        buttons = MakeImage("buttons.png", 120, 60, [](int x, int y) {
            return x >= 60 && y >= 30 ? Rgba{64, 64, 64, 255} : kWhite;
        });
        buttons->SetCols(2, false, false);
        buttons->SetRows(2, false, false);
        backgroundSlot = background.get();
        headerSlot = header.get();
        textSlot = text.get();
        buttonSlot = buttons.get();
    }

    // Pushes the dialog over a fresh screen.
    void Show(TwoButtonDialog* dialog)
    {
        Board::SetBoard(new Beneath(&popped), false);
        Board::PushBoard();
        Board::SetBoard(dialog, false);
    }

    void Tap(int x, int y)
    {
        scene.onTouchBegan(static_cast<float>(x), static_cast<float>(640 - y));
        scene.onTouchEnded(static_cast<float>(x), static_cast<float>(640 - y));
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) scene.updatef(1.0f / 60);
    }

    void DrawScene()
    {
        BeginFrame();
        g->ResetDraw();
        scene.drawBoards(g.get());
    }

    std::vector<int> popped;
    std::unique_ptr<PCImage> background, header, text, buttons;
    PCImage* backgroundSlot = nullptr;
    PCImage* headerSlot = nullptr;
    PCImage* textSlot = nullptr;
    PCImage* buttonSlot = nullptr;
};

TEST_F(Dialog, OneButtonDialogAnswersOneAndRefusesPressesWhileOpening)
{
    TwoButtonDialog* dialog = new TwoButtonDialog(&backgroundSlot, &headerSlot, &textSlot, &buttonSlot, 3, nullptr, 0);
    EXPECT_TRUE(dialog->mSeeThrough);
    EXPECT_EQ(dialog->X(), 280);
    EXPECT_EQ(dialog->Y(), 220);
    ASSERT_EQ(dialog->RightButton(), nullptr);
    AlphaButton* only = dialog->LeftButton();
    EXPECT_EQ(only->x(), 450);  // centred
    EXPECT_EQ(only->y(), 390);  // on the bottom edge
    EXPECT_EQ(only->celCol(AlphaButton::kPressed), 1);
    EXPECT_EQ(only->celRow(AlphaButton::kDisabled), 1);
    Show(dialog);

    Frames(5);
    EXPECT_EQ(dialog->DialogState(), TwoButtonDialog::kOpening);
    Tap(480, 405);
    Frames(1);
    EXPECT_EQ(dialog->DialogState(), TwoButtonDialog::kOpening);

    Frames(20);  // 0.05 a frame: open after 20 frames
    ASSERT_EQ(dialog->DialogState(), TwoButtonDialog::kOpen);
    Tap(480, 405);
    EXPECT_EQ(dialog->DialogState(), TwoButtonDialog::kClosing);
    EXPECT_EQ(dialog->Answer(), 1);
    Tap(480, 405);  // a second press changes nothing
    Frames(19);
    EXPECT_TRUE(popped.empty());
    Frames(2);
    EXPECT_EQ(popped, (std::vector<int>{1}));
    EXPECT_FALSE(Board::BoardExists(dialog));
}

TEST_F(Dialog, TwoButtonsShareTheBottomEdgeAndTheRightOneAnswersZero)
{
    TwoButtonDialog* dialog =
        new TwoButtonDialog(&backgroundSlot, &headerSlot, &textSlot, &buttonSlot, 0, &buttonSlot, 1);
    AlphaButton* left = dialog->LeftButton();
    AlphaButton* right = dialog->RightButton();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->x(), 280 + 70);  // centred in the left half
    EXPECT_EQ(right->x(), 280 + 200 + 70);
    EXPECT_EQ(right->y(), 390);
    EXPECT_EQ(right->celCol(AlphaButton::kNormal), 1);
    EXPECT_EQ(right->celRow(AlphaButton::kNormal), 0);
    dialog->AdjustLeftButton(60, -50);
    dialog->AdjustRightButton(12, -50);
    EXPECT_EQ(left->x(), 410);
    EXPECT_EQ(right->y(), 340);
    Show(dialog);
    Frames(21);

    // Down on the right button, slide off and back, lift: answers 0.
    scene.onTouchBegan(580, 640 - 350);
    scene.onTouchMoved(100, 640 - 100);
    scene.onTouchMoved(585, 640 - 355);
    EXPECT_EQ(right->state(), AlphaButton::kPressed);
    scene.onTouchEnded(585, 640 - 355);
    EXPECT_EQ(dialog->Answer(), 0);
    Frames(25);
    EXPECT_EQ(popped, (std::vector<int>{0}));
}

TEST_F(Dialog, ScreenBeneathIsDimmedAtMostToAlphaNinetySix)
{
    TwoButtonDialog* dialog = new TwoButtonDialog(&backgroundSlot, &headerSlot, &textSlot, &buttonSlot, 3, nullptr, 0);
    dialog->AdjustHeader(0, 10);
    Show(dialog);
    Frames(1);  // just opening: barely dimmed
    DrawScene();
    const Rgba opening = Pixel(50, 50);
    EXPECT_GT(opening.r, 160);
    EXPECT_LT(opening.r, 255);

    Frames(25);
    DrawScene();
    // White under black at 96: 255 * (1 - 96 / 255) = 159.
    EXPECT_TRUE(Near(Pixel(50, 50), Rgba{159, 159, 159, 255}, 2));
    EXPECT_TRUE(Near(Pixel(300, 240), kBlue));
    EXPECT_TRUE(Near(Pixel(480, 235), kGreen));  // header: centred, 10 down
    EXPECT_TRUE(Near(Pixel(480, 320), kRed));    // text: centred
    EXPECT_TRUE(Near(Pixel(460, 400), Rgba{64, 64, 64, 255}));
    EXPECT_FALSE(g->GetColorizeImages());
    EXPECT_FALSE(g->HasScale());
}

}  // namespace
