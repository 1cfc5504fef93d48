// The level selection on the keyboard: the focus walks the level buttons
// as a grid that runs on across the pages (an arrow at the end of a row
// turns the page), Page Up and Page Down turn a page, and every other key
// of the focus works as on any screen.
#include "screens/LevelBoard.h"

#include <algorithm>

#include "framework/BoardScene.h"
#include "platform/Keys.h"
#include "storage/PlayerProfile.h"
#include "widgets/AlphaButton.h"

void LevelBoard::KeyTargets(KeyTargetList& targets)
{
    targets.AddGroup(&mFixedButtons);
    targets.AddGroup(&mLevelButtons, -SweepOffset(), 0);
}

bool LevelBoard::KeyPressed(int key, unsigned modifiers, bool repeat)
{
    if (modifiers & (platform::kModCtrl | platform::kModAlt)) return Board::KeyPressed(key, modifiers, repeat);
    if (key == platform::kKeyPageUp || key == platform::kKeyPageDown) {
        TurnPageByKey(key == platform::kKeyPageDown ? 1 : -1);
        return true;
    }
    const bool arrow =
        key == platform::kKeyLeft || key == platform::kKeyRight || key == platform::kKeyUp || key == platform::kKeyDown;
    const bool focusKey = arrow || key == platform::kKeyTab || key == platform::kKeyEnter ||
                          key == platform::kKeySpace || key == platform::kKeyHome || key == platform::kKeyEnd;
    const int level = FocusedLevel();
    if (!mKeyFocus.Shown() && focusKey) {
        // The first key shows the focus on a level of the page in view.
        if (level != 0 && (level - 1) / kLevelsPerPage == ShownPage()) {
            mKeyFocus.Show();
            return true;
        }
        if (FocusLevelOnPage(ShownPage())) return true;
    }
    if (!arrow || !mKeyFocus.Shown() || level == 0) return Board::KeyPressed(key, modifiers, repeat);

    const int count = mLevelButtons.ButtonCount();
    const int slot = (level - 1) % kLevelsPerPage;
    const int column = slot % kButtonsPerRow;
    const bool topRow = slot < kButtonsPerRow;
    int next = 0;
    if (key == platform::kKeyLeft) {
        // The start of a row goes on at the end of the same row a page back.
        next = column > 0 ? level - 1 : level - kLevelsPerPage + kButtonsPerRow - 1;
    } else if (key == platform::kKeyRight) {
        next = column < kButtonsPerRow - 1 && level < count ? level + 1 : level - column + kLevelsPerPage;
        // The last page may be short: its last level stands in.
        if (next > count && (level - 1) / kLevelsPerPage < (count - 1) / kLevelsPerPage) next = count;
    } else if (key == platform::kKeyUp && !topRow) {
        next = level - kButtonsPerRow;
    } else if (key == platform::kKeyDown && topRow && level + kButtonsPerRow <= count) {
        next = level + kButtonsPerRow;
    } else {
        // Above the top row and below the bottom one: the other buttons.
        return Board::KeyPressed(key, modifiers, repeat);
    }
    if (next >= 1 && next <= count) FocusLevel(next);
    return true;
}

int LevelBoard::FocusedLevel()
{
    AlphaButton* b = mKeyFocus.Button(this);
    return b && mLevelButtons.HasButton(b) ? b->id() : 0;
}

int LevelBoard::ShownPage() const
{
    // A page turn on its way counts as done.
    const BoardScene* scene = GetBoardScene();
    if (scene && scene->sweep().mTargetHPage >= 0) return scene->sweep().mTargetHPage;
    return SweepHPage();
}

void LevelBoard::FocusLevel(int level)
{
    AlphaButton* b = mLevelButtons.GetButton(level);
    if (!b) return;
    mKeyFocus.Focus(b);
    const int page = (level - 1) / kLevelsPerPage;
    for (int shown = ShownPage(); shown < page; ++shown) SweepRight();
    for (int shown = ShownPage(); shown > page; --shown) SweepLeft();
}

bool LevelBoard::FocusLevelOnPage(int page)
{
    // The level the player was at, when it is on this page; else the
    // page's first level that can be played.
    const int first = page * kLevelsPerPage + 1;
    const int last = std::min(first + kLevelsPerPage - 1, mLevelButtons.ButtonCount());
    if (last < first) return false;
    int level = mStartLevel + 1;
    if (level < first || level > last || mLevelButtons.GetButton(level)->disabled()) {
        level = first;
        while (level < last && mLevelButtons.GetButton(level)->disabled()) ++level;
    }
    FocusLevel(level);
    return true;
}

void LevelBoard::TurnPageByKey(int direction)
{
    const int page = ShownPage() + direction;
    if (page < 0 || page >= SweepHPages()) return;
    const int level = FocusedLevel();
    if (level == 0) {
        if (direction > 0)
            SweepRight();
        else
            SweepLeft();
        return;
    }
    // The focus keeps its place on the page, or the last level of a short one.
    FocusLevel(std::min(level + direction * kLevelsPerPage, mLevelButtons.ButtonCount()));
}
