#include "framework/QuestionDialog.h"

#include "framework/Resources.h"
#include "framework/TwoButtonDialog.h"

namespace {

// Cancel, in the sheet of the menu buttons; its face, like that of every
// answer button, sits at the left of its cel.
constexpr int kCancelCel = 5;

// The layout on the dialog panel, in virtual units: the header 60 below the
// panel's top, the question 32 above its middle, and both buttons 50 up from
// the panel's foot, their faces (at the left of their cels) moved right so
// that they stand symmetric in the panel's halves.
constexpr int kHeaderDown = 60, kTextUp = 32, kButtonsUp = 50;
constexpr int kAnswerRight = 60, kCancelRight = 12;

}  // namespace

TwoButtonDialog* NewQuestionDialog(PCImage** header, PCImage** text, PCImage** answerImage, int answerCel)
{
    TwoButtonDialog* dialog =
        new TwoButtonDialog(&IMAGE_DIALOG, header, text, answerImage, answerCel, &IMAGE_BUTTONS_2, kCancelCel);
    dialog->AdjustHeader(0, kHeaderDown);
    dialog->AdjustText(0, -kTextUp);
    dialog->AdjustLeftButton(kAnswerRight, -kButtonsUp);
    dialog->AdjustRightButton(kCancelRight, -kButtonsUp);
    return dialog;
}
