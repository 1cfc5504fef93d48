// Keys for retrying quickly: Ctrl+Y and Ctrl+Shift+Z press the redo control,
// S or Space cuts short what has been seen (as a tap does), and G shows the
// goal at full size while it is held (as holding the map does).
#include "puzzle/GameBoard.h"

#include "platform/Keys.h"

namespace {

constexpr int kGoalKey = 'G';
constexpr int kSkipKey = 'S';

bool Held(unsigned modifiers, unsigned wanted)
{
    constexpr unsigned kAll = platform::kModShift | platform::kModCtrl | platform::kModAlt;
    return (modifiers & kAll) == wanted;
}

}  // namespace

bool GameBoard::QuickKeyPressed(int key, unsigned modifiers, bool repeat)
{
    using platform::kModCtrl;
    using platform::kModShift;
    if ((key == 'Y' && Held(modifiers, kModCtrl)) || (key == 'Z' && Held(modifiers, kModCtrl | kModShift))) {
        // As the mouse may press it: not while a piece is held.
        if (!repeat && !mCarrying) KeyFocus::PressButton(this, mRedoButton);
        return true;
    }
    if (key == kGoalKey && Held(modifiers, 0)) {
        mGoalKey = true;
        return true;
    }
    // A skip key that finds nothing to cut short is left to the other keys.
    if ((key == kSkipKey || key == platform::kKeySpace) && Held(modifiers, 0) && !repeat) return SkipWhatWasSeen();
    return false;
}

void GameBoard::KeyReleased(int key, unsigned modifiers)
{
    if (key == kGoalKey) mGoalKey = false;
    Board::KeyReleased(key, modifiers);
}

// A key let go while the game was away never says so.
void GameBoard::AppDidBecomeActive()
{
    mGoalKey = false;
    Board::AppDidBecomeActive();
}
