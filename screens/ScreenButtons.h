#pragma once

#include "base/LinkedList.h"
#include "widgets/AlphaButtonManager.h"

class AlphaButton;
class PCImage;

// Buttons of the menu screens: one picture (or one cel of a sheet) in every
// state, pushed down and right by 4 units while pressed.
AlphaButton* MakeSheetButton(int id, PCImage** sheet, int col, int row, int x, int y);
AlphaButton* MakePictureButton(int id, PCImage** picture, int x, int y);

// f(button) for every button of the group, in its order.
template <typename F>
void ForEachButton(const AlphaButtonManager& buttons, F f)
{
    Traverser<AlphaButton*> t;
    if (!buttons.GetButtonTraverser(t)) return;
    do f(t.Value());
    while (t.Next());
}
