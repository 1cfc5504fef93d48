/*
 * Passes each touch to Board first and then to the button group, and turns a touch end that the
 * group answers with a nonzero id into a ButtonReleased call.
 */
#include "framework/ButtonScreen.h"

#include "framework/KeyFocus.h"

void ButtonScreen::TouchBegan(int x, int y, unsigned int count)
{
    Board::TouchBegan(x, y, count);
    mButtons.TouchBegan(x, y, count);
}

void ButtonScreen::TouchMoved(int x, int y, unsigned int count)
{
    Board::TouchMoved(x, y, count);
    mButtons.TouchMoved(x, y, count);
}

void ButtonScreen::TouchEnded(int x, int y, unsigned int count)
{
    Board::TouchEnded(x, y, count);
    const int id = mButtons.TouchEnded(x, y, count);
    if (id != 0) ButtonReleased(id);
}

void ButtonScreen::KeyTargets(KeyTargetList& targets)
{
    targets.AddGroup(&mButtons);
}
