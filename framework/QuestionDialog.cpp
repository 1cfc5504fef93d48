#include "framework/QuestionDialog.h"

#include "framework/Resources.h"
#include "framework/TwoButtonDialog.h"

namespace {

// Cancel, in the sheet of the menu buttons; its face, like that of every
// answer button, sits at the left of its cel.
constexpr int kCancelCel = 5;

}  // namespace

TwoButtonDialog* NewQuestionDialog(PCImage** header, PCImage** text, PCImage** answerImage, int answerCel)
{
    TwoButtonDialog* dialog =
        new TwoButtonDialog(&IMAGE_DIALOG, header, text, answerImage, answerCel, &IMAGE_BUTTONS_2, kCancelCel);
    dialog->AdjustHeader(0, 60);
    dialog->AdjustText(0, -32);
    // The faces stand symmetric in the panel's halves.
    dialog->AdjustLeftButton(60, -50);
    dialog->AdjustRightButton(12, -50);
    return dialog;
}
