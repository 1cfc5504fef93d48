#pragma once

#include "framework/TwoButtonDialog.h"

class PCImage;

// The game's question before something that cannot be taken back: the
// dialog panel with a headline and a sentence, the button that goes ahead
// on the left (TwoButtonDialog::kLeftAnswer) and Cancel on the right. The pictures
// are resource globals; the answer button is cel `answerCel` of its image.
TwoButtonDialog* NewQuestionDialog(PCImage** header, PCImage** text, PCImage** answerImage, int answerCel);
