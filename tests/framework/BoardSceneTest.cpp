/*
 * Drives a scene that holds a stack of boards, with an overlay, a dialog and notifications, and
 * checks who is updated, told, drawn and deleted, and in which order. Probe boards write what
 * happens to them into one shared journal, and Take() returns the entries since the last Take(),
 * so a test calls it once after its set-up to start from an empty record. Boards leave the stack
 * at once but are often deleted later, by safeDeleteBoards() or at the end of a frame or touch.
 * The transition must drop its target whenever that board is replaced or deleted.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "framework/DDialog.h"
#include "framework/Notification.h"

using Journal = std::vector<std::string>;

// 0.5 s would be 50 hundredths and is held at 4, so a long stall cannot make a board leap ahead;
// 0.016 s passes as 1.6. The board beneath the top gets the same limited step through its idle
// update.
TEST_F(SceneTest, FrameStepIsHundredthsOfASecondAtMostFour)
{
    ProbeBoard* top = Probe("top");
    ProbeBoard* below = Probe("below");
    scene.setBoard(below, false);
    scene.pushBoard();
    scene.setBoard(top, false);
    // Setting a board already updates it once, so that step is thrown away and only the two frames
    // below are counted.
    top->mSteps.clear();

    scene.updatef(0.5f);
    scene.updatef(0.016f);
    ASSERT_EQ(top->mSteps.size(), 2u);
    EXPECT_FLOAT_EQ(top->mSteps[0], 4.0f);
    EXPECT_FLOAT_EQ(top->mSteps[1], 1.6f);
    ASSERT_EQ(below->mIdleSteps.size(), 2u);
    EXPECT_FLOAT_EQ(below->mIdleSteps[0], 4.0f);
    // The clock keeps the raw time.
    EXPECT_FLOAT_EQ(scene.getTime(), 0.516f);
}

// The first update comes from setBoard() itself, with a tiny step of 0.01, before any frame has
// run. The replaced board lives on until safeDeleteBoards(), but the fade lets go of it
// immediately, so it can't call a board that is about to go.
TEST_F(SceneTest, SetBoardUpdatesTheNewBoardOnceAtOnceAndDefersTheOld)
{
    ProbeBoard* first = Probe("first");
    scene.setBoard(first, false);
    ASSERT_EQ(first->mSteps.size(), 1u);
    EXPECT_FLOAT_EQ(first->mSteps[0], 0.01f);

    fade->FadeOut(first, 5, 0);
    scene.setBoard(Probe("second"), true);
    EXPECT_FALSE(Logged("first:deleted"));
    EXPECT_EQ(fade->mTarget, nullptr);
    scene.safeDeleteBoards();
    EXPECT_TRUE(Logged("first:deleted"));
}

// A board leaves by returning its successor from its update. The rest of the frame still runs with
// the old one in place: the board beneath gets its idle update, and only then is the old one
// deleted. Unlike setBoard(), this way gives the successor no update of its own until the next
// frame.
TEST_F(SceneTest, BoardReturnedFromUpdateReplacesTheTopAtTheEndOfTheFrame)
{
    ProbeBoard* old = Probe("old");
    ProbeBoard* below = Probe("below");
    scene.setBoard(below, false);
    scene.pushBoard();
    scene.setBoard(old, false);
    ProbeBoard* next = Probe("next");
    old->mNext = next;
    Take();

    scene.updatef(1.0f / 60);
    EXPECT_EQ(Take(), (Journal{"old:update", "below:idle", "old:deleted"}));
    EXPECT_EQ(scene.topBoard(), next);
    EXPECT_TRUE(next->mSteps.empty());

    scene.updatef(1.0f / 60);
    EXPECT_EQ(Take(), (Journal{"next:update", "below:idle"}));
}

TEST_F(SceneTest, OverlayStopsUpdatesTouchesKeysAndTheTransition)
{
    ProbeBoard* top = Probe("top");
    scene.setBoard(top, false);
    fade->FadeIn(top, 0);
    ProbeBoard* overlay = Probe("overlay");
    scene.addOverlayBoard(overlay);
    Take();

    Frames(3);
    Down(10, 20);
    Move(30, 20);
    Up(30, 20);
    scene.onKeyReleased(platform::kKeyBack);
    EXPECT_EQ(Take(), (Journal{"overlay:update", "overlay:update", "overlay:update", "overlay:began 10,20",
                               "overlay:moved 30,20", "overlay:ended 30,20", "overlay:back"}));
    // A fade-in starts at full cover, so a level still at 1 after three frames shows that the
    // transition stood still under the overlay.
    EXPECT_FLOAT_EQ(fade->mLevel, 1.0f);

    // An overlay that hands back a board is done and goes at once.
    overlay->mNext = overlay;
    // The top board gets nothing in the frame that removes the overlay; it and the fade go on with
    // the next one.
    scene.updatef(1.0f / 60);
    EXPECT_EQ(Take(), (Journal{"overlay:update", "overlay:deleted"}));
    scene.updatef(1.0f / 60);
    EXPECT_EQ(Take(), (Journal{"top:update"}));
    EXPECT_LT(fade->mLevel, 1.0f);
}

// The number given to popBoard() reaches the board that comes to the top, which can tell from it
// why the one above has closed. A popped board counts as gone at once, though its deletion is
// still waiting.
TEST_F(SceneTest, PushAndPopTellTheBoardBeneathWhy)
{
    ProbeBoard* menu = Probe("menu");
    ProbeBoard* options = Probe("options");
    ProbeBoard* settings = Probe("settings");
    scene.setBoard(menu, false);
    scene.pushBoard();
    scene.setBoard(options, false);
    scene.pushBoard();
    scene.setBoard(settings, false);
    Take();

    EXPECT_EQ(scene.getBoardLevel(0), 0);
    EXPECT_TRUE(scene.BoardExists(menu));
    EXPECT_TRUE(scene.popBoard(7, true));
    EXPECT_EQ(scene.topBoard(), options);
    EXPECT_EQ(Take(), (Journal{"options:popped 7"}));
    EXPECT_TRUE(scene.BoardExists(menu));
    EXPECT_FALSE(scene.BoardExists(settings));

    // Popping past the bottom leaves no top and reports it.
    EXPECT_FALSE(scene.popBoards(3, 1, true));
    // Only options and menu were left, so three pops run out of boards. Neither is told anything,
    // not even menu, which was uncovered for a moment.
    EXPECT_EQ(scene.topBoard(), nullptr);
    EXPECT_EQ(Take(), Journal{});
    scene.safeDeleteBoards();
    // The waiting boards are deleted in the reverse of the order in which they were popped.
    EXPECT_EQ(Take(), (Journal{"menu:deleted", "options:deleted", "settings:deleted"}));
    EXPECT_FALSE(scene.silentPopBoard(false));
}

// Searches by id and by pointer end at the same board. Here game has id 1 and lies between two
// boards of id 0.
TEST_F(SceneTest, PopToBoardByPointerAndByIdStopsThere)
{
    ProbeBoard* level = Probe("level", 0);
    ProbeBoard* game = Probe("game", 1);
    ProbeBoard* menu = Probe("menu", 0);
    scene.setBoard(level, false);
    scene.pushBoard();
    scene.setBoard(game, false);
    scene.pushBoard();
    scene.setBoard(menu, false);
    Take();

    EXPECT_EQ(scene.getBoard(1), game);
    EXPECT_EQ(scene.getBoardLevel(1), 1);
    // No board has id 5, and -1 says so, since 0 is a real level.
    EXPECT_EQ(scene.getBoardLevel(5), -1);
    EXPECT_TRUE(scene.popToBoardID(1, 3, true));
    EXPECT_EQ(scene.topBoard(), game);
    // game is already on top, so nothing is popped, yet it is still told the message.
    EXPECT_TRUE(scene.popToBoard(game, 4, false));
    EXPECT_EQ(Take(), (Journal{"game:popped 3", "game:popped 4"}));
    EXPECT_FALSE(scene.popToBoard(nullptr, 0, false));

    EXPECT_TRUE(scene.popToBoard(level, 2, true));
    scene.safeDeleteBoards();
    EXPECT_EQ(Take(), (Journal{"level:popped 2", "game:deleted", "menu:deleted"}));
}

// With no board pushed beneath the top there is nothing to pop to: the call returns false, and the
// top is neither removed nor marked for deletion.
TEST_F(SceneTest, PopAllBoardsWithAnEmptyStackLeavesTheTop)
{
    ProbeBoard* top = Probe("top");
    scene.setBoard(top, false);
    Take();
    EXPECT_FALSE(scene.popAllBoards(true));
    scene.safeDeleteBoards();
    EXPECT_EQ(scene.topBoard(), top);
    EXPECT_EQ(Take(), Journal{});
}

// The bottom board is deleted within the call itself, the two above it only by safeDeleteBoards().
// The fade is aimed at the bottom board because that pointer would dangle first.
TEST_F(SceneTest, PopAllBoardsDeletesEveryBoard)
{
    ProbeBoard* bottom = Probe("bottom");
    scene.setBoard(bottom, false);
    scene.pushBoard();
    scene.setBoard(Probe("middle"), false);
    scene.pushBoard();
    scene.setBoard(Probe("top"), false);
    fade->FadeOut(bottom, 1, 0);
    Take();

    scene.popAllBoards(true);
    EXPECT_EQ(scene.topBoard(), nullptr);
    EXPECT_EQ(Take(), (Journal{"bottom:deleted"}));
    EXPECT_EQ(fade->mTarget, nullptr);
    scene.safeDeleteBoards();
    EXPECT_EQ(Take(), (Journal{"middle:deleted", "top:deleted"}));
}

// Drawing looks down from the top for the first opaque board and then works back up, so that each
// see-through board is painted over what lies behind it. C is hidden by B and is not drawn at all.
TEST_F(SceneTest, SeeThroughTopDrawsTheFirstOpaqueBoardAndTheSeeThroughOnesAbove)
{
    // Stack from the front: see-through A, opaque B, C.
    scene.setBoard(Probe("C"), false);
    scene.pushBoard();
    scene.setBoard(Probe("B"), false);
    scene.pushBoard();
    scene.setBoard(Probe("A", 0, true), false);
    scene.pushBoard();
    scene.setBoard(Probe("top", 0, true), false);
    Take();

    scene.drawBoards(nullptr);
    EXPECT_EQ(Take(), (Journal{"B:draw", "A:draw", "top:draw"}));

    // An opaque top draws alone.
    scene.topBoard()->mSeeThrough = false;
    scene.drawBoards(nullptr);
    EXPECT_EQ(Take(), (Journal{"top:draw"}));
}

// Window pixels count down from the top, virtual units up from the bottom of a 960 x 640 screen,
// and each axis has its own scale.
TEST_F(SceneTest, TouchesAreConvertedToVirtualUnits)
{
    struct Case {
        int width, height;
        float px, py;
        const char* expected;
    };
    // In the 480 x 320 window a pixel is two units, so (1, 1) becomes x = 2 and y = 640 - 2 = 638.
    // At 1920 x 1080, x is halved and y is scaled by 640 / 1080.
    const Case cases[] = {
        {1920, 1080, 1920, 0, "t:began 960,640"},
        {1920, 1080, 0, 1080, "t:began 0,0"},
        {1920, 1080, 960.7f, 540.2f, "t:began 480,320"},
        {960, 640, 100, 600, "t:began 100,40"},
        {480, 320, 1, 1, "t:began 2,638"},
    };
    scene.setBoard(Probe("t"), false);
    for (const Case& c : cases) {
        scene.setWindowSize(c.width, c.height);
        Take();
        scene.onTouchBegan(c.px, c.py);
        EXPECT_EQ(Take(), Journal{c.expected}) << c.width << "x" << c.height << " at " << c.px << "," << c.py;
    }
}

TEST_F(SceneTest, KeysGoToTheTopBoardOrAnInputDialog)
{
    scene.setBoard(Probe("top"), false);
    Take();
    scene.onKeyReleased(platform::kKeyBack);
    scene.onKeyReleased(platform::kKeyMenu);
    // A key that is neither back nor menu reaches no board.
    scene.onKeyReleased(42);
    EXPECT_EQ(Take(), (Journal{"top:back", "top:menu"}));

    // While a dialog wants input it takes both keys and touches ahead of the top board. Touches
    // arrive relative to its offset: 150 - 100 = 50 and 70 - 50 = 20.
    class ProbeDialog : public DDialog {
    public:
        ProbeDialog(Journal* j, Board* owner) : DDialog(owner), mJournal(j) {}
        void BackButtonPressed() override { mJournal->push_back("dialog:back"); }
        void TouchBegan(int x, int y, unsigned int) override
        {
            mJournal->push_back("dialog:began " + std::to_string(x) + "," + std::to_string(y));
        }
        Journal* mJournal;
    };
    ProbeDialog* dialog = new ProbeDialog(&journal, scene.topBoard());
    dialog->mOffsetX = 100;
    dialog->mOffsetY = 50;
    scene.addDialog(dialog);
    scene.onKeyReleased(platform::kKeyBack);
    Down(150, 70);
    EXPECT_EQ(Take(), (Journal{"dialog:back", "dialog:began 50,20"}));

    // The dialog is still present, but the key now passes it by and goes to the board.
    dialog->mWantsInput = false;
    scene.onKeyReleased(platform::kKeyBack);
    EXPECT_EQ(Take(), (Journal{"top:back"}));
}

namespace {

// A dialog that closes after a number of updates, naming a board to hear it.
class ClosingDialog : public DDialog {
public:
    ClosingDialog(Board* owner, int updates, bool* deleted) : DDialog(owner), mUpdates(updates), mDeleted(deleted) {}
    ~ClosingDialog() override { *mDeleted = true; }
    // Null keeps the dialog open; a board closes it and is the one told. With 2 updates the first
    // call counts down to 1 and returns null, the second reaches 0 and returns the owner.
    Board* UpdateF(float) override { return --mUpdates <= 0 ? GetOwner() : nullptr; }

    int mUpdates;
    // Written from the destructor, so the flag must outlive the dialog.
    bool* mDeleted;
};

}  // namespace

TEST_F(SceneTest, ModalDialogHoldsTheTopBoardUntilItCloses)
{
    ProbeBoard* top = Probe("top");
    scene.setBoard(top, false);
    bool deleted = false;
    scene.addDialog(new ClosingDialog(top, 2, &deleted));
    EXPECT_TRUE(scene.hasDialog());
    Take();

    Frames(2);
    // The top board sleeps also in the frame the dialog closes.
    EXPECT_EQ(Take(), (Journal{"top:dialog closed"}));
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(scene.hasDialog());
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"top:update"}));

    // A dialog that is not modal lets the top board run and tells nobody.
    bool otherDeleted = false;
    ClosingDialog* free = new ClosingDialog(top, 1, &otherDeleted);
    // Must be set before the frame runs, because the dialog closes in its first update.
    free->mModal = false;
    scene.addDialog(free);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"top:update"}));
    EXPECT_TRUE(otherDeleted);
}

// There is room for one dialog. Adding another deletes the present one on the spot, without
// waiting for a frame, and adding null only clears the place.
TEST_F(SceneTest, AddDialogReplacesThePresentOne)
{
    bool firstDeleted = false, secondDeleted = false;
    scene.addDialog(new ClosingDialog(nullptr, 100, &firstDeleted));
    scene.addDialog(new ClosingDialog(nullptr, 100, &secondDeleted));
    EXPECT_TRUE(firstDeleted);
    EXPECT_FALSE(secondDeleted);
    scene.addDialog(nullptr);
    EXPECT_TRUE(secondDeleted);
    EXPECT_FALSE(scene.hasDialog());
}

namespace {

// Ends by calling Done() from its idle update, where a dialog ends by returning a board.
class CountedNotification : public Notification {
public:
    CountedNotification(Journal* j, const char* name, int updates) : mJournal(j), mName(name), mUpdates(updates) {}
    ~CountedNotification() override { mJournal->push_back(mName + ":deleted"); }
    void UpdateIdleF(float) override
    {
        mJournal->push_back(mName + ":idle");
        if (--mUpdates <= 0) Done();
    }
    Journal* mJournal;
    std::string mName;
    int mUpdates;
};

}  // namespace

// The second waits, without any updates, until the first is gone. Three frames are enough for
// both, since a notification is deleted in the same frame in which it calls Done(). A null one is
// ignored and takes no turn.
TEST_F(SceneTest, NotificationsShowOneAtATime)
{
    scene.addNotification(nullptr);
    scene.addNotification(new CountedNotification(&journal, "first", 2));
    scene.addNotification(new CountedNotification(&journal, "second", 1));
    Frames(3);
    EXPECT_EQ(Take(), (Journal{"first:idle", "first:idle", "first:deleted", "second:idle", "second:deleted"}));
    EXPECT_FALSE(scene.hasNotification());
}

// Replacement through an update's return value must clear the fade's target just as setBoard()
// does, or the running fade-out would end by calling a deleted board.
TEST_F(SceneTest, ReplacedBoardIsNoLongerTheTransitionsTarget)
{
    ProbeBoard* old = Probe("old");
    scene.setBoard(old, false);
    fade->FadeOut(old, 9, 0);
    old->mNext = Probe("next");
    Frames(1);
    EXPECT_EQ(fade->mTarget, nullptr);
    EXPECT_TRUE(Logged("old:deleted"));
}

// The board replaces itself from inside its own touch handler, so it must stay alive until that
// handler has returned. No frame runs here: the deletion belongs to the end of the touch.
TEST_F(SceneTest, BoardsReplacedDuringATouchAreDeletedBeforeTheNextFrame)
{
    class Leaver : public ProbeBoard {
    public:
        using ProbeBoard::ProbeBoard;
        void TouchEnded(int, int, unsigned int) override { Board::SetBoard(mNextBoard, true); }
        Board* mNextBoard = nullptr;
    };
    Leaver* leaver = new Leaver(&journal, "leaver");
    leaver->mNextBoard = Probe("next");
    scene.setBoard(leaver, false);
    Take();
    Down(5, 5);
    Up(5, 5);
    EXPECT_EQ(Take(), (Journal{"leaver:began 5,5", "next:update", "leaver:deleted"}));
}

TEST_F(SceneTest, ForegroundWakesTheTopBoard)
{
    scene.setBoard(Probe("top"), false);
    Take();
    scene.appDidEnterBackground();
    scene.appWillEnterForeground();
    EXPECT_EQ(Take(), (Journal{"top:active"}));
}

// The static calls work through whichever scene is registered. With none they answer false, null
// or -1 instead of failing.
TEST_F(SceneTest, StaticsForwardToTheScene)
{
    ProbeBoard* top = Probe("top", 1);
    Board::SetBoard(top, false);
    EXPECT_EQ(Board::GetTopBoard(), top);
    EXPECT_TRUE(Board::BoardExists(top));
    EXPECT_TRUE(Board::BoardExists(1));
    EXPECT_FALSE(Board::BoardExists(static_cast<Board*>(nullptr)));
    EXPECT_EQ(Board::GetTransition(), fade);

    Board::SetBoardScene(nullptr);
    EXPECT_FALSE(Board::BoardExists(top));
    EXPECT_EQ(Board::GetTopBoard(), nullptr);
    EXPECT_EQ(Board::GetBoardLevel(1), -1);
    // The registration is static and outlasts this test's body, so it is put back.
    Board::SetBoardScene(&scene);
}

TEST_F(SceneTest, FrameRateIsMeasuredEveryThirdFrame)
{
    scene.countFrame(0);  // starts the clock at the fixture's 0
    scene.countFrame(10);
    EXPECT_EQ(scene.getFPS(), 0);
    // Three frames in 50 ms: 3 * 1000 / 50 = 60.
    scene.countFrame(50);
    EXPECT_EQ(scene.getFPS(), 60);
    // Three frames within the same millisecond wait for a later one.
    scene.countFrame(50);
    scene.countFrame(50);
    scene.countFrame(50);
    EXPECT_EQ(scene.getFPS(), 60);
    // The count ran on while no time had passed, which avoids a division by zero: four frames in 2
    // ms give 4 * 1000 / 2 = 2000.
    scene.countFrame(52);
    EXPECT_EQ(scene.getFPS(), 2000);
}

// The new size must reach both the board statics and the touch conversion. The middle of 1920 x
// 1080 then lands on (480, 320), the middle of the virtual screen.
TEST_F(SceneTest, ResizedWindowChangesTheTouchScaleAndTheRealSize)
{
    scene.setBoard(Probe("t"), false);
    scene.windowSizeChanged(1920, 1080);
    EXPECT_EQ(Board::GetRealWidth(), 1920);
    EXPECT_EQ(Board::GetRealHeight(), 1080);
    Take();
    scene.onTouchBegan(960, 540);
    EXPECT_EQ(Take(), Journal{"t:began 480,320"});
    // A window shrunk to nothing keeps the last size.
    scene.windowSizeChanged(0, 0);
    EXPECT_EQ(Board::GetRealWidth(), 1920);
}
