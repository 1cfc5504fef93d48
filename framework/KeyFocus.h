#pragma once

#include <cstdint>
#include <vector>

class AlphaButton;
class AlphaButtonManager;
class Board;
class Graphics;

// The warm gold of the keyboard's marks: the focus's frame, the puzzle's
// cursor, and the rim of the game's messages.
constexpr uint8_t kFocusGold[3] = {255, 214, 92};

// The buttons of a board that the keyboard's focus may rest on, each with
// its group and the shift from its own place to the screen (a group drawn
// translated, such as the level selection's pages, is shifted by as much).
class KeyTargetList {
public:
    struct Target {
        AlphaButton* button;
        AlphaButtonManager* group;
        int dx, dy;
    };

    // Every button of the group, in its order.
    void AddGroup(AlphaButtonManager* group, int dx = 0, int dy = 0);
    void AddButton(AlphaButtonManager* group, AlphaButton* button, int dx = 0, int dy = 0);

    const std::vector<Target>& Targets() const { return mTargets; }
    // The target of a button, or null when the list has none for it.
    const Target* Find(const AlphaButton* button) const;

private:
    std::vector<Target> mTargets;
};

// A rectangle on the screen, virtual units.
struct FocusRect {
    int x, y, w, h;
    int CentreX() const { return x + w / 2; }
    int CentreY() const { return y + h / 2; }
};

// Where the focus goes from one place among rectangles laid out in rows.
// Rows are read from the top; a rectangle joins the row of the first one
// above it whose bottom lies below its centre, and each row is read from
// the left.
namespace FocusOrder {

enum Move { kNext, kPrevious, kLeft, kRight, kUp, kDown, kFirst, kLast };

// The index reading order gives each rectangle: order[k] is the k-th.
std::vector<int> ReadingOrder(const std::vector<FocusRect>& rects);

// The index the focus moves to from `from` (an index into rects, or -1
// when nothing has the focus yet), or -1 when it stays. Next and previous
// go through the reading order and wrap around; left and right stay in
// the row and stop at its ends; up and down go to the nearest rectangle,
// by its centre, of the row above or below.
int Step(const std::vector<FocusRect>& rects, int from, Move move);

}  // namespace FocusOrder

// The keyboard's focus on one board: which button it rests on and whether
// it is shown. It appears with the first key that moves or presses and
// hides when the board is touched, so a player of the mouse never sees it.
// The button is kept by its pointer and looked for among the board's
// targets before every use, so a button that went away is never touched.
class KeyFocus {
public:
    // Tab and Shift+Tab (the next and previous button in reading order),
    // the arrows (along the rows), Home and End, and Enter or Space (presses
    // the button, as a click on it would). While the focus is hidden the
    // first of these only shows it. True when the key was one of these and
    // the board has a button to go to.
    bool KeyPressed(Board* board, int key, unsigned modifiers, bool repeat);

    // Moves the focus; false when it stays where it is.
    bool Move(Board* board, FocusOrder::Move move);
    // Clicks the focused button: a touch at its centre goes down and up on
    // the board. Nothing while its group is disabled or busy with a touch.
    bool Press(Board* board);
    // Clicks a button of the board's targets, focused or not.
    static bool PressButton(Board* board, const AlphaButton* button);

    // Puts the focus on a button (null: on none) and shows it.
    void Focus(const AlphaButton* button);
    // Shows the focus without moving it (a board with a keyboard cursor
    // of its own uses this to know that the keyboard is in use).
    void Show() { mShown = true; }
    void Hide() { mShown = false; }
    bool Shown() const { return mShown; }
    // The focused button while it is still one of the board's targets.
    AlphaButton* Button(Board* board) const;
    // Whether the focus could go to the button now: one of the board's
    // targets, shown, enabled and on the screen.
    static bool IsReachable(Board* board, const AlphaButton* button);

    // A pulsing frame around the focused button, when shown.
    void Draw(Board* board, Graphics* g) const;

private:
    const AlphaButton* mButton = nullptr;
    bool mShown = false;
};
