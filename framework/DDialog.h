#pragma once

#include "framework/Board.h"

// A board for the scene host's single dialog slot. While it wants input it
// receives the touches and keys instead of the top board (touches with its
// offset taken off), and it is drawn shifted by its offset above the
// transition. While a modal dialog is present the top board is not updated;
// when its UpdateF returns a board, the dialog has closed: a modal dialog's
// returned board then hears DialogClosed(dialog).
class DDialog : public Board {
public:
    explicit DDialog(Board* owner);
    ~DDialog() override;

    Board* GetOwner() const { return mOwner; }
    bool WantsInput() const { return mWantsInput; }

    Board* mOwner;
    int mOffsetX, mOffsetY;
    bool mModal;
    bool mWantsInput;
};
