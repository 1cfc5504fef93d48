/*
 * Builds AlphaButton objects in four standard setups, each of which sets the picture, how the
 * pressed state differs and the position, then returns the new button to the caller.
 */
#include "widgets/ButtonMakers.h"

#include "widgets/AlphaButton.h"

AlphaButton* MakePictureButton(int id, PCImage** picture, int x, int y)
{
    AlphaButton* b = new AlphaButton(id);
    b->setImage(picture, true);
    b->setPressedOffset(kPressedShift, kPressedShift);
    b->setPosition(x, y);
    return b;
}

AlphaButton* MakeSheetButton(int id, PCImage** sheet, int col, int row, int x, int y)
{
    AlphaButton* b = MakePictureButton(id, sheet, x, y);
    b->setCel(AlphaButton::kNormal, col, row, true);
    return b;
}

AlphaButton* MakeSwapButton(int id, PCImage** picture, PCImage** pressed, int x, int y)
{
    AlphaButton* b = new AlphaButton(id);
    b->setImage(picture, true);
    b->setPressedImage(pressed);
    b->setPosition(x, y);
    return b;
}

AlphaButton* MakeRowButton(int id, PCImage** sheet, int row, int x, int y)
{
    AlphaButton* b = new AlphaButton(id);
    b->setImage(sheet, true);
    b->setCel(AlphaButton::kNormal, 0, row, true);
    // Has to follow the call for every state, which would otherwise put column 0 back over the
    // pressed cel.
    b->setCel(AlphaButton::kPressed, 1, row, false);
    b->setPosition(x, y);
    return b;
}
