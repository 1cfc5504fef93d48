#pragma once

#include "framework/Board.h"
#include "widgets/AlphaButtonManager.h"

// A screen whose touches and keys go to one group of buttons: touches down
// and moves reach the buttons, the keyboard's focus walks them, and a button
// let go under the finger calls ButtonReleased with its id.
class ButtonScreen : public Board {
public:
    void TouchBegan(int x, int y, unsigned int count) override;
    void TouchMoved(int x, int y, unsigned int count) override;
    void TouchEnded(int x, int y, unsigned int count) override;
    void KeyTargets(KeyTargetList& targets) override;

    AlphaButtonManager mButtons;

protected:
    // A button was clicked; id is never 0.
    virtual void ButtonReleased(int id) = 0;
};
