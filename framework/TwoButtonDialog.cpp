/*
 * Takes a modal question from opening through open and closing to closed, while mDialogProgress
 * runs from 0 to 1 and back. The constructor places the background and buttons, UpdateF moves the
 * progress and enables the buttons at 1, and Draw derives shade, opacity and size from that same
 * progress. ButtonReleased stores the answer and starts the closing, which ends in PopBoard.
 */
#include "framework/TwoButtonDialog.h"

#include <cstdint>

#include "framework/Resources.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "motion/QuadraticBezierCurve.h"
#include "widgets/AlphaButton.h"
#include "widgets/ButtonMakers.h"

namespace {

// Either the slot or the picture in it may be null; both count as size 0.
int ImageWidth(PCImage** slot)
{
    return slot && *slot ? (*slot)->GetWidth() : 0;
}
int ImageHeight(PCImage** slot)
{
    return slot && *slot ? (*slot)->GetHeight() : 0;
}

// The dialog opens and closes in about 33 steps.
constexpr float kOpenSpeed = 0.03f;
// While it does, the screen behind darkens up to this alpha and the dialog
// grows from a fifth of its size about the screen's centre.
constexpr int kShadeAlpha = 96;
constexpr float kOpeningShrink = 0.8f;

}  // namespace

TwoButtonDialog::TwoButtonDialog(PCImage** background, PCImage** header, PCImage** text, PCImage** leftImage,
                                 int leftCel, PCImage** rightImage, int rightCel)
    : mLeft(nullptr),
      mRight(nullptr),
      mBackground(background),
      mHeader(header),
      mText(text),
      mHeaderDX(0),
      mHeaderDY(0),
      mTextDX(0),
      mTextDY(0),
      mDialogState(kOpening),
      mDialogProgress(0),
      mAnswer(kRightAnswer)
{
    mSeeThrough = true;
    int width = ImageWidth(background);
    int height = ImageHeight(background);
    mX = (GetWidth() - width) / 2;
    mY = (GetHeight() - height) / 2;

    mLeft = makeButton(kLeftButton, leftImage, leftCel);
    // Tests the slot, not the picture in it, so a right button is made even while its picture is
    // not loaded.
    if (rightImage) {
        mRight = makeButton(kRightButton, rightImage, rightCel);
        // Each button is centred in its half and stands on the bottom edge. With a background 400
        // wide and buttons 100 wide, they start at mX + 50 and mX + 250.
        mLeft->setPosition(mX + (width / 2 - mLeft->width()) / 2, mY + height - mLeft->height());
        mRight->setPosition(mX + width / 2 + (width / 2 - mRight->width()) / 2, mY + height - mRight->height());
    } else {
        mLeft->setPosition(mX + (width - mLeft->width()) / 2, mY + height - mLeft->height());
    }
    // Nothing can be pressed until the dialog has opened.
    mButtons.DisableAll();
}

TwoButtonDialog::~TwoButtonDialog() = default;

AlphaButton* TwoButtonDialog::makeButton(int id, PCImage** image, int cel)
{
    int columns = image && *image ? (*image)->GetCols() : 1;
    // Keeps the division below valid. With 4 columns, cel 6 is column 2, row 1.
    if (columns <= 0) columns = 1;
    AlphaButton* b = MakeSheetButton(id, image, cel % columns, cel / columns, 0, 0);
    mButtons.AddButton(b);
    return b;
}

void TwoButtonDialog::AdjustHeader(int dx, int dy)
{
    // Stored and applied at each Draw, so a second call replaces the first offset.
    mHeaderDX = dx;
    mHeaderDY = dy;
}

void TwoButtonDialog::AdjustText(int dx, int dy)
{
    mTextDX = dx;
    mTextDY = dy;
}

void TwoButtonDialog::AdjustLeftButton(int dx, int dy)
{
    mLeft->move(dx, dy);
}

void TwoButtonDialog::AdjustRightButton(int dx, int dy)
{
    // Null in a dialog with one button.
    if (mRight) mRight->move(dx, dy);
}

Board* TwoButtonDialog::UpdateF(float step)
{
    mButtons.UpdateF(step);
    if (mDialogState == kOpening) {
        mDialogProgress += kOpenSpeed * step;
        if (mDialogProgress >= 1) {
            mDialogProgress = 1;
            mDialogState = kOpen;
            mButtons.EnableAll();
            PlaySound(SOUND_DIALOG_ASK, 1, 0, 1);
        }
    } else if (mDialogState == kClosing) {
        mDialogProgress -= kOpenSpeed * step;
        if (mDialogProgress <= 0) {
            mDialogProgress = 0;
            // Popped once: the scene deletes the dialog at the end of the frame.
            mDialogState = kClosed;
            PopBoard(mAnswer, true);
        }
    }
    return nullptr;
}

void TwoButtonDialog::Draw(Graphics* g)
{
    float eased = QuadraticBezierCurve1D::zeroToOne(mDialogProgress);
    g->SetColor(0, 0, 0, static_cast<uint8_t>(static_cast<int>(eased * kShadeAlpha)));
    g->FillRect(0, 0, GetWidth(), GetHeight());

    // kClosed counts as moving too, so a frame drawn after the pop keeps progress 0 and does not
    // flash the dialog at full size.
    bool moving = mDialogState != kOpen;
    if (moving) {
        g->SetColorizeImages(true);
        g->SetColor(255, 255, 255, static_cast<uint8_t>(static_cast<int>(eased * 255)));
        float s = 1 - kOpeningShrink * QuadraticBezierCurve1D::oneToZero(mDialogProgress);
        g->SetScale(s, s, GetWidth() / 2, GetHeight() / 2);
    }

    int width = ImageWidth(mBackground);
    int height = ImageHeight(mBackground);
    if (mBackground && *mBackground) g->DrawImage(*mBackground, mX, mY);
    // The header is centred across the background and hangs from its top edge; the text is centred
    // both ways. The adjustments are added to that.
    if (mHeader && *mHeader) g->DrawImage(*mHeader, mX + mHeaderDX + (width - ImageWidth(mHeader)) / 2, mY + mHeaderDY);
    if (mText && *mText)
        g->DrawImage(*mText, mX + mTextDX + (width - ImageWidth(mText)) / 2,
                     mY + mTextDY + (height - ImageHeight(mText)) / 2);
    mButtons.Draw(g);

    // Switched off in every state, so that the fade's tint does not carry over to whatever is
    // drawn next.
    g->SetColorizeImages(false);
    if (moving) g->ResetScale();
}

void TwoButtonDialog::ButtonReleased(int id)
{
    PlaySound(SOUND_WOOD_BUTTON_DOWN, 1, 0, 1);
    mAnswer = id == kLeftButton ? kLeftAnswer : kRightAnswer;
    mDialogState = kClosing;
    // A second press can no longer change the answer while the dialog closes.
    mButtons.DisableAll();
}
