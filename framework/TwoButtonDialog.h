#pragma once

#include "framework/ButtonScreen.h"

class AlphaButton;
class PCImage;

// A modal question with a header picture, a text picture and one or two
// buttons on a background. It is pushed like a screen (PushBoard, then
// SetBoard(dialog, false)), opens over the dimmed screen beneath, and pops
// itself with the answer as the message: kLeftAnswer for the left button,
// kRightAnswer for the right one. Its buttons only work once it has opened.
class TwoButtonDialog : public ButtonScreen {
public:
    enum DialogState { kOpen = 0, kOpening = 1, kClosing = 2, kClosed = 3 };
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    static constexpr int kLeftAnswer = 1;
    static constexpr int kRightAnswer = 0;

    // Images are slots of resource globals. A cel number n means column
    // n % columns, row n / columns of the button image; rightImage null makes
    // a dialog with one centred button.
    TwoButtonDialog(PCImage** background, PCImage** header, PCImage** text, PCImage** leftImage, int leftCel,
                    PCImage** rightImage, int rightCel);
    ~TwoButtonDialog() override;

    void AdjustHeader(int dx, int dy);
    void AdjustText(int dx, int dy);
    void AdjustLeftButton(int dx, int dy);
    void AdjustRightButton(int dx, int dy);

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;

    int DialogState() const { return mDialogState; }
    float DialogProgress() const { return mDialogProgress; }
    int Answer() const { return mAnswer; }
    int X() const { return mX; }
    int Y() const { return mY; }
    AlphaButton* LeftButton() const { return mLeft; }
    AlphaButton* RightButton() const { return mRight; }

private:
    void ButtonReleased(int id) override;
    AlphaButton* makeButton(int id, PCImage** image, int cel);

    AlphaButton* mLeft;
    AlphaButton* mRight;
    PCImage** mBackground;
    PCImage** mHeader;
    PCImage** mText;
    int mX, mY;
    int mHeaderDX, mHeaderDY;
    int mTextDX, mTextDY;
    int mDialogState;
    float mDialogProgress;
    int mAnswer;
};
