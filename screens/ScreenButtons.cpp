/*
 * Builds the menu screens' buttons; a sheet button is a picture button whose normal state is then
 * narrowed to one cel of the sheet.
 */
#include "screens/ScreenButtons.h"

#include "widgets/AlphaButton.h"

AlphaButton* MakePictureButton(int id, PCImage** picture, int x, int y)
{
    AlphaButton* b = new AlphaButton(id);
    b->setImage(picture, true);
    b->setPressedOffset(4, 4);
    b->setPosition(x, y);
    return b;
}

AlphaButton* MakeSheetButton(int id, PCImage** sheet, int col, int row, int x, int y)
{
    AlphaButton* b = MakePictureButton(id, sheet, x, y);
    b->setCel(AlphaButton::kNormal, col, row, true);
    return b;
}
