/*
 * Moves a keyboard focus over a board's buttons and clicks them by sending touches to the board.
 * KeyPressed turns a key into a move or a press; Move collects the reachable buttons as rectangles
 * and lets FocusOrder::Step choose among them by position. The target list is asked from the board
 * again for each operation, and the remembered button is only compared with its entries. A button
 * that has left the board is therefore not found, and its old pointer is not followed.
 */
#include "framework/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Math.h"
#include "framework/Board.h"
#include "graphics/Graphics.h"
#include "platform/Keys.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"

// ---- The targets ----

void KeyTargetList::AddGroup(AlphaButtonManager* group, int dx, int dy)
{
    if (!group) return;
    Traverser<AlphaButton*> t;
    if (!group->GetButtonTraverser(t)) return;
    do AddButton(group, t.Value(), dx, dy);
    while (t.Next());
}

void KeyTargetList::AddButton(AlphaButtonManager* group, AlphaButton* button, int dx, int dy)
{
    if (group && button) mTargets.push_back(Target{button, group, dx, dy});
}

const KeyTargetList::Target* KeyTargetList::Find(const AlphaButton* button) const
{
    for (const Target& t : mTargets)
        if (t.button == button) return &t;
    return nullptr;
}

// ---- Reading order ----

namespace FocusOrder {

namespace {

// The rows of the reading order, each a list of indices from the left.
std::vector<std::vector<int>> Rows(const std::vector<FocusRect>& rects)
{
    std::vector<int> byTop(rects.size());
    for (size_t i = 0; i < rects.size(); ++i) byTop[i] = static_cast<int>(i);
    // Buttons with the same top are ordered from the left, and identical places keep the order in
    // which they were added.
    std::stable_sort(byTop.begin(), byTop.end(), [&](int a, int b) {
        return rects[a].y != rects[b].y ? rects[a].y < rects[b].y : rects[a].x < rects[b].x;
    });
    std::vector<std::vector<int>> rows;
    for (int i : byTop) {
        if (rows.empty()) {
            rows.push_back({i});
            continue;
        }
        const FocusRect& first = rects[rows.back().front()];
        // A button joins the row if its centre lies above the bottom of the row's first button.
        // With a first button at y 100 and height 50, a centre at 140 joins and one at 160 opens a
        // new row. Later members do not stretch the row.
        if (rects[i].CentreY() < first.y + first.h)
            rows.back().push_back(i);
        else
            rows.push_back({i});
    }
    for (std::vector<int>& row : rows)
        std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return rects[a].x < rects[b].x; });
    return rows;
}

}  // namespace

std::vector<int> ReadingOrder(const std::vector<FocusRect>& rects)
{
    std::vector<int> order;
    for (const std::vector<int>& row : Rows(rects)) order.insert(order.end(), row.begin(), row.end());
    return order;
}

// Returns an index into rects, or -1 when there is nothing to go to. The next and previous moves
// wrap around; the arrow moves stop at the edges.
int Step(const std::vector<FocusRect>& rects, int from, Move move)
{
    if (rects.empty()) return -1;
    const std::vector<std::vector<int>> rows = Rows(rects);
    const std::vector<int> order = ReadingOrder(rects);
    const int count = static_cast<int>(order.size());
    if (move == kFirst) return order.front();
    if (move == kLast) return order.back();
    const auto position = std::find(order.begin(), order.end(), from);
    // With no known start, kPrevious enters from the end and the other moves, arrows included,
    // from the beginning.
    if (position == order.end()) return move == kPrevious ? order.back() : order.front();
    const int k = static_cast<int>(position - order.begin());
    if (move == kNext) return order[(k + 1) % count];
    // Adding count keeps the left side of % from going negative: with 3 buttons, k = 0 gives 2.
    if (move == kPrevious) return order[(k + count - 1) % count];

    size_t row = 0, column = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == from) row = r, column = c;
    if (move == kLeft) return column > 0 ? rows[row][column - 1] : -1;
    if (move == kRight) return column + 1 < rows[row].size() ? rows[row][column + 1] : -1;
    if (move == kUp && row == 0) return -1;
    if (move == kDown && row + 1 == rows.size()) return -1;
    const std::vector<int>& next = rows[move == kUp ? row - 1 : row + 1];
    const int x = rects[from].CentreX();
    int best = next.front();
    // The nearest centre wins. The comparison is strict, so on a tie the button further left
    // stays: from x 150, centres at 100 and 200 give the one at 100.
    for (int i : next)
        if (std::abs(rects[i].CentreX() - x) < std::abs(rects[best].CentreX() - x)) best = i;
    return best;
}

}  // namespace FocusOrder

// ---- The focus ----

namespace {

// The frame around the focused button: its margin and thickness, and the
// pulse of its gold, once a second.
constexpr int kFrameMargin = 5;
constexpr int kFrameThickness = 4;
constexpr float kPulsesPerSecond = 1.0f;

// The place where the button takes touches, without the button's own drawing offset, which only
// Draw adds.
FocusRect HitRect(const KeyTargetList::Target& t)
{
    return FocusRect{t.button->x() + t.dx, t.button->y() + t.dy, t.button->width(), t.button->height()};
}

// The buttons the focus may go to now: shown, enabled, with their centre on
// the screen.
std::vector<KeyTargetList::Target> Reachable(Board* board)
{
    KeyTargetList list;
    board->KeyTargets(list);
    std::vector<KeyTargetList::Target> reachable;
    for (const KeyTargetList::Target& t : list.Targets()) {
        const FocusRect r = HitRect(t);
        const bool onScreen =
            r.CentreX() >= 0 && r.CentreX() < Board::GetWidth() && r.CentreY() >= 0 && r.CentreY() < Board::GetHeight();
        if (t.button->visible() && !t.button->disabled() && onScreen) reachable.push_back(t);
    }
    return reachable;
}

}  // namespace

// True means the key was used up here, even if the focus did not move.
bool KeyFocus::KeyPressed(Board* board, int key, unsigned modifiers, bool repeat)
{
    // Shortcuts with Ctrl or Alt belong to others.
    if (modifiers & (platform::kModCtrl | platform::kModAlt)) return false;
    bool press = false;
    FocusOrder::Move move = FocusOrder::kNext;
    switch (key) {
        case platform::kKeyTab:
            move = (modifiers & platform::kModShift) ? FocusOrder::kPrevious : FocusOrder::kNext;
            break;
        case platform::kKeyLeft:
            move = FocusOrder::kLeft;
            break;
        case platform::kKeyRight:
            move = FocusOrder::kRight;
            break;
        case platform::kKeyUp:
            move = FocusOrder::kUp;
            break;
        case platform::kKeyDown:
            move = FocusOrder::kDown;
            break;
        case platform::kKeyHome:
            move = FocusOrder::kFirst;
            break;
        case platform::kKeyEnd:
            move = FocusOrder::kLast;
            break;
        case platform::kKeyEnter:
        case platform::kKeySpace:
            press = true;
            break;
        default:
            return false;
    }
    // A board with no button to reach leaves the key to the caller.
    if (Reachable(board).empty()) return false;
    if (!mShown) {
        // The first key only shows where the focus is, or puts it on the
        // first button when the one it was on cannot be reached.
        if (!IsReachable(board, mButton)) {
            // Forgetting the old button keeps it out of Move's rectangles. Otherwise, if it came
            // first in reading order, kFirst would choose it and Move would refuse it.
            mButton = nullptr;
            Move(board, FocusOrder::kFirst);
        }
        mShown = true;
        return true;
    }
    if (press) {
        // Holding the key down clicks once.
        if (!repeat) Press(board);
        return true;
    }
    Move(board, move);
    return true;
}

// Returns true only if the focus went to another button. Indices in rects match those in reachable
// up to count.
bool KeyFocus::Move(Board* board, FocusOrder::Move move)
{
    const std::vector<KeyTargetList::Target> reachable = Reachable(board);
    std::vector<FocusRect> rects;
    int from = -1;
    for (const KeyTargetList::Target& t : reachable) {
        if (t.button == mButton) from = static_cast<int>(rects.size());
        rects.push_back(HitRect(t));
    }
    // A button that cannot be reached now (disabled since) is still where
    // the focus starts from, though it cannot come back to it.
    const int count = static_cast<int>(rects.size());
    if (from < 0 && mButton) {
        KeyTargetList list;
        board->KeyTargets(list);
        if (const KeyTargetList::Target* t = list.Find(mButton)) {
            // The old button goes in behind the reachable ones: with 3 of them it gets index 3,
            // which the test on count below rejects as a destination.
            from = count;
            rects.push_back(HitRect(*t));
        }
    }
    const int to = FocusOrder::Step(rects, from, move);
    // A lone button reaches itself when Tab wraps around, which is no move.
    if (to < 0 || to == from || to >= count) return false;
    Focus(reachable[to].button);
    return true;
}

bool KeyFocus::IsReachable(Board* board, const AlphaButton* button)
{
    for (const KeyTargetList::Target& t : Reachable(board))
        if (t.button == button) return true;
    return false;
}

bool KeyFocus::Press(Board* board)
{
    return PressButton(board, Button(board));
}

// True means that the touches were sent, not that the board acted on them. Nothing is sent while
// the button is hidden or disabled, or while its group is disabled or already has an active
// button.
bool KeyFocus::PressButton(Board* board, const AlphaButton* button)
{
    if (!button) return false;
    KeyTargetList list;
    board->KeyTargets(list);
    const KeyTargetList::Target* t = list.Find(button);
    if (!t || !t->button->visible() || t->button->disabled() || !t->group->IsEnabled() || t->group->ActiveButton())
        return false;
    // Worked out once, so both touches land on the same point even if the first one moves the
    // button.
    const FocusRect r = HitRect(*t);
    // Going through the board's own handlers makes a key press take the same path as a finger, in
    // a ButtonScreen as far as ButtonReleased.
    board->TouchBegan(r.CentreX(), r.CentreY(), 1);
    board->TouchEnded(r.CentreX(), r.CentreY(), 1);
    return true;
}

void KeyFocus::Focus(const AlphaButton* button)
{
    mButton = button;
    mShown = true;
}

// Null when the remembered button is no longer among the board's targets.
AlphaButton* KeyFocus::Button(Board* board) const
{
    if (!mButton) return nullptr;
    KeyTargetList list;
    board->KeyTargets(list);
    const KeyTargetList::Target* t = list.Find(mButton);
    return t ? t->button : nullptr;
}

void KeyFocus::Draw(Board* board, Graphics* g) const
{
    if (!mShown || !mButton) return;
    KeyTargetList list;
    board->KeyTargets(list);
    const KeyTargetList::Target* t = list.Find(mButton);
    // A disabled button keeps its frame as long as it is visible, since Move can still start from
    // it.
    if (!t || !t->button->visible()) return;
    const int x = t->button->x() + t->button->offsetX() + t->dx - kFrameMargin;
    const int y = t->button->y() + t->button->offsetY() + t->dy - kFrameMargin;
    // The margin counts on both sides: a button 100 wide gets a frame 110 wide.
    const int w = t->button->width() + 2 * kFrameMargin;
    const int h = t->button->height() + 2 * kFrameMargin;
    // Runs from 0 to 1, which makes the opacity below run from 150 to 255: full at a quarter of a
    // second, lowest at three quarters.
    const float pulse = 0.5f + 0.5f * std::sin(Board::GetTime() * kPulsesPerSecond * kTwoPi);
    g->SetColorizeImages(false);
    g->SetColor(kFocusGold[0], kFocusGold[1], kFocusGold[2], static_cast<uint8_t>(150 + 105 * pulse));
    g->FillRect(x, y, w, kFrameThickness);
    g->FillRect(x, y + h - kFrameThickness, w, kFrameThickness);
    // The side bars start below the top bar and end above the bottom one. Overlapping corners
    // would be blended twice and look stronger than the rest.
    g->FillRect(x, y + kFrameThickness, kFrameThickness, h - 2 * kFrameThickness);
    g->FillRect(x + w - kFrameThickness, y + kFrameThickness, kFrameThickness, h - 2 * kFrameThickness);
    g->SetColor(255, 255, 255, 255);
}
