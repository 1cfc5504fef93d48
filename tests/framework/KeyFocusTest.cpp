/*
 * Checks keyboard focus at two levels. The first two tests call the ordering functions with plain
 * rectangles and compare the indices they return, -1 standing for no place. The others send keys
 * through the scene host to a board with three buttons, to a board that takes keys itself or to a
 * dialog, then read the outcome from the board's focus and from the shared journal. A key that
 * clicks leaves the same began and ended entries there as a finger would. Take() empties the
 * journal, so it comes before a step whose entries are compared in full.
 */
#include "framework/KeyFocus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "framework/DDialog.h"
#include "platform/Keys.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"

namespace {

using platform::kKeyDown;
using platform::kKeyEnter;
using platform::kKeyEscape;
using platform::kKeyRight;
using platform::kKeySpace;
using platform::kKeyTab;
using platform::kKeyUp;

// ---- Reading order ----

// Three buttons as the main menu lays them out: one above, two below it.
const std::vector<FocusRect> kMenu = {{301, 251, 344, 106}, {65, 384, 280, 96}, {615, 384, 280, 96}};
// A grid of two rows of three, given out of order, the second row's
// buttons overlapping the first a little, as the level selection's do.
const std::vector<FocusRect> kGrid = {{470, 305, 220, 186}, {70, 135, 220, 186}, {270, 305, 220, 186},
                                      {470, 135, 220, 186}, {70, 305, 220, 186}, {270, 135, 220, 186}};

TEST(FocusOrder, RowsAreReadFromTheTopEachFromTheLeft)
{
    EXPECT_EQ(FocusOrder::ReadingOrder(kMenu), (std::vector<int>{0, 1, 2}));
    // The result holds indices into the given vector: the top row at y 135 is 1, 5, 3 by x 70,
    // 270, 470. The rows overlap by 16 units (135 + 186 = 321, while the next begins at 305), so
    // they cannot be told apart by a clear gap between them.
    EXPECT_EQ(FocusOrder::ReadingOrder(kGrid), (std::vector<int>{1, 5, 3, 4, 2, 0}));
}

TEST(FocusOrder, EachMoveFromEachPlace)
{
    using FocusOrder::Step;
    // from and to are indices into *rects, not places in the reading order; -1 means no button.
    struct Case {
        const std::vector<FocusRect>* rects;
        int from;
        FocusOrder::Move move;
        int to;
    } cases[] = {
        {&kGrid, 1, FocusOrder::kNext, 5},     {&kGrid, 0, FocusOrder::kNext, 1},    // the last wraps to the first
        {&kGrid, 1, FocusOrder::kPrevious, 0},                                       // and the first to the last
        {&kGrid, -1, FocusOrder::kNext, 1},                                          // from nothing: the first
        {&kGrid, 5, FocusOrder::kRight, 3},    {&kGrid, 3, FocusOrder::kRight, -1},  // rows end
        {&kGrid, 1, FocusOrder::kLeft, -1},    {&kGrid, 5, FocusOrder::kDown, 2},    // straight below
        {&kGrid, 4, FocusOrder::kUp, 1},       {&kGrid, 5, FocusOrder::kUp, -1},     // nothing above the top row
        {&kGrid, 0, FocusOrder::kDown, -1},    {&kGrid, 2, FocusOrder::kFirst, 1},
        {&kGrid, 2, FocusOrder::kLast, 0},     {&kMenu, 0, FocusOrder::kDown, 1},  // equally near: the first of the row
        {&kMenu, 2, FocusOrder::kUp, 0},       {&kMenu, 1, FocusOrder::kRight, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Step(*c.rects, c.from, c.move), c.to) << "from " << c.from << " move " << c.move;
    // Without rectangles even kNext, which otherwise wraps, has nowhere to go.
    EXPECT_EQ(Step({}, -1, FocusOrder::kNext), -1);
}

// ---- The focus on a board in the scene ----

// A board with a row of buttons, ids 1, 2, 3 from the left, which says
// which one a touch clicked.
class ButtonsBoard : public ProbeBoard {
public:
    explicit ButtonsBoard(std::vector<std::string>* journal) : ProbeBoard(journal, "buttons")
    {
        for (int id = 1; id <= 3; ++id) {
            AlphaButton* b = new AlphaButton(id);
            b->setSize(100, 60);
            // Left edges are 100, 300 and 500, so the centres lie at x 150, 350 and 550, y 330.
            // The expected journal strings contain the third centre and must change if the layout
            // does.
            b->setPosition(100 + 200 * (id - 1), 300);
            mButtons.AddButton(b);
        }
    }
    void TouchBegan(int x, int y, unsigned int count) override
    {
        ProbeBoard::TouchBegan(x, y, count);
        mButtons.TouchBegan(x, y, count);
    }
    void TouchEnded(int x, int y, unsigned int count) override
    {
        // The base notes the touch first, so "ended" stands before "clicked" in the journal, an
        // order the tests compare.
        ProbeBoard::TouchEnded(x, y, count);
        // 0 means that no button was clicked, so no button here may have the id 0.
        if (int id = mButtons.TouchEnded(x, y, count)) Note("clicked " + std::to_string(id));
    }
    void KeyTargets(KeyTargetList& targets) override { targets.AddGroup(&mButtons); }

    // Gives 0 when the focus is on no button, which is also the case once its button has been
    // removed.
    int Focused() { return mKeyFocus.Button(this) ? mKeyFocus.Button(this)->id() : 0; }

    AlphaButtonManager mButtons;
};

class KeyFocusTest : public SceneTest {
protected:
    KeyFocusTest()
    {
        board = new ButtonsBoard(&journal);
        scene.setBoard(board, false);
        // Drops whatever setting the board wrote, so that each test starts with an empty journal.
        Take();
    }
    // One key stroke: down with the platform's key, then up with the code EngineKeyCode gives for
    // it. A key whose code is 0 gets no release, and neither does a repeat, since the key is still
    // held.
    void Press(int key, unsigned modifiers = 0, bool repeat = false)
    {
        scene.onKeyPressed(key, modifiers, repeat);
        const int code = platform::EngineKeyCode(key);
        if (code != 0 && !repeat) scene.onKeyReleased(code);
    }

    ButtonsBoard* board;
};

TEST_F(KeyFocusTest, TheFirstKeyShowsTheFocusOnlyThenKeysMoveAndPress)
{
    Press(kKeyEnter);
    EXPECT_TRUE(board->mKeyFocus.Shown());
    EXPECT_EQ(board->Focused(), 1);
    EXPECT_TRUE(Take().empty()) << "the key that shows the focus presses nothing";

    Press(kKeyRight);
    Press(kKeyTab);
    EXPECT_EQ(board->Focused(), 3);
    Press(kKeyTab);
    EXPECT_EQ(board->Focused(), 1) << "Tab wraps around";
    // Shift turns Tab round, and going back from the first button wraps to the last.
    Press(kKeyTab, platform::kModShift);
    EXPECT_EQ(board->Focused(), 3);
    // Unlike Tab, Right does not wrap; with nothing further right the focus stays instead of
    // getting lost.
    Press(kKeyRight);
    EXPECT_EQ(board->Focused(), 3) << "the row ends";

    // Space acts as a touch at the centre of button 3: 500 + 100 / 2 = 550 and 300 + 60 / 2 = 330.
    Press(kKeySpace);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"buttons:began 550,330", "buttons:ended 550,330", "buttons:clicked 3"}));
    Press(kKeySpace, 0, true);
    EXPECT_TRUE(Take().empty()) << "a key held down clicks once";
}

TEST_F(KeyFocusTest, DisabledAndHiddenButtonsAreSkippedAndADisabledGroupIsNotClicked)
{
    board->mButtons.GetButton(2)->setDisabled(true, 255);
    // Tab only shows the focus on 1; Right then passes over the disabled 2.
    Press(kKeyTab);
    Press(kKeyRight);
    EXPECT_EQ(board->Focused(), 3);
    board->mButtons.GetButton(1)->setVisible(false);
    Press(kKeyTab);
    EXPECT_EQ(board->Focused(), 3) << "the only button left";

    // With the group disabled the board must not even see a touch begin, so the journal stays
    // empty.
    board->mButtons.SetDisabled(true);
    Take();
    Press(kKeyEnter);
    EXPECT_TRUE(Take().empty());
}

TEST_F(KeyFocusTest, ATouchHidesTheFocusAndTheNextKeyShowsItWhereItWas)
{
    Press(kKeyTab);
    Press(kKeyTab);
    // No button lies at 10,10, so the touch alone hides the focus, without a click.
    Down(10, 10);
    Up(10, 10);
    EXPECT_FALSE(board->mKeyFocus.Shown());
    Take();
    Press(kKeyEnter);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(board->mKeyFocus.Shown());
    EXPECT_EQ(board->Focused(), 2);
}

TEST_F(KeyFocusTest, AButtonThatWentAwayIsNeverTouched)
{
    Press(kKeyTab);
    Press(kKeyTab);
    board->mButtons.Remove(2, true);
    EXPECT_EQ(board->Focused(), 0);
    Take();
    Press(kKeyEnter);
    EXPECT_TRUE(Take().empty());
    // Enter must have left the focus nowhere: had it already gone to 1, Right would now move on to
    // 3.
    Press(kKeyRight);
    EXPECT_EQ(board->Focused(), 1) << "from nowhere the focus starts at the first";
}

// A board that takes some keys as they go down, as the puzzle board takes
// Escape while a piece is lifted.
class KeyTakingBoard : public ProbeBoard {
public:
    KeyTakingBoard(std::vector<std::string>* journal, const char* name) : ProbeBoard(journal, name) {}
    // True tells the scene that the key is used up. The press is noted either way, so a test can
    // see that it arrived.
    bool KeyPressed(int key, unsigned modifiers, bool repeat) override
    {
        Note("key " + std::to_string(key) + (repeat ? " again" : ""));
        (void)modifiers;
        return key == mTakes;
    }
    int mTakes = 0;
};

TEST_F(KeyFocusTest, ABackKeyTheBoardUsedGoingDownIsNotAlsoTheBackKey)
{
    KeyTakingBoard* top = new KeyTakingBoard(&journal, "top");
    top->mTakes = kKeyEscape;
    // Puts the present board on the stack, so the next setBoard places the new one above it
    // instead of replacing it.
    scene.pushBoard();
    scene.setBoard(top, false);
    Take();
    Press(kKeyEscape);
    EXPECT_EQ(Take(), (std::vector<std::string>{"top:key " + std::to_string(kKeyEscape)}));
    // Not the key in mTakes, so the board leaves it unused and its release becomes the back
    // button.
    Press(platform::kKeyBackspace);
    EXPECT_EQ(Take(), (std::vector<std::string>{"top:key " + std::to_string(platform::kKeyBackspace), "top:back"}));
    // A press that was used, then one that was not: the second comes up as back.
    scene.onKeyPressed(kKeyEscape, 0, false);
    // Both keys are down before a single kKeyBack comes up, so the latest press must decide. If
    // the used Escape were still remembered, back would be lost.
    scene.onKeyPressed(platform::kKeyDeviceBack, 0, false);
    scene.onKeyReleased(platform::kKeyBack);
    EXPECT_EQ(Take().back(), "top:back");
}

TEST_F(KeyFocusTest, KeysGoToADialogThatWantsInputInsteadOfTheTopBoard)
{
    class KeyDialog : public DDialog {
    public:
        KeyDialog(std::vector<std::string>* journal, Board* owner) : DDialog(owner), mJournal(journal) {}
        bool KeyPressed(int key, unsigned, bool) override
        {
            mJournal->push_back("dialog:key " + std::to_string(key));
            return true;
        }
        std::vector<std::string>* mJournal;
    };
    KeyDialog* dialog = new KeyDialog(&journal, board);
    scene.addDialog(dialog);
    Press(kKeyDown);
    EXPECT_EQ(Take(), (std::vector<std::string>{"dialog:key " + std::to_string(kKeyDown)}));
    // The dialog stays in the scene but lets keys through, so Up reaches the board. As its first
    // key it only shows the focus, which writes nothing to the journal.
    dialog->mWantsInput = false;
    Press(kKeyUp);
    EXPECT_TRUE(board->mKeyFocus.Shown()) << "the top board has it";
    EXPECT_TRUE(Take().empty());
}

}  // namespace
