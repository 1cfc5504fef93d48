#include "BoardFixture.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "screens/GameMenu.h"
#include "widgets/AlphaButton.h"

namespace {

using platform::kKeyDown;
using platform::kKeyEnter;
using platform::kKeyEscape;
using platform::kKeyLeft;
using platform::kKeyRight;
using platform::kKeySpace;
using platform::kKeyUp;

// TwoMoves: A (piece 1) on (0, 1)-(1, 1) goes right by two, B (piece 2) on
// (3, 3)-(4, 3) up by one; an obstacle on (7, 5).
class BoardKeysTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        Levels({TwoMoves()});
        gPlayerProfile.SetAnimatedUndos(false);
        Start(0);
        ASSERT_GT(FramesUntil(GameBoard::Intro), 0);
    }
    // Down and, for the back and menu keys, up again, as a keyboard sends them.
    void Press(int key, unsigned modifiers = 0)
    {
        scene.onKeyPressed(key, modifiers, false);
        if (const int code = platform::EngineKeyCode(key)) scene.onKeyReleased(code);
    }
    int PieceAt(int x, int y) const { return board->mGrid[x][y].piece; }
    // A slide of a few cells, and its placing, are done well within this.
    void Settle() { Frames(40); }
    // The piece under the cursor lifted, slid a cell right and put down.
    void SlideRightByKeys()
    {
        Press(kKeySpace);
        Press(kKeyRight);
        Settle();
        Press(kKeyEnter);
        Settle();
    }
};

TEST_F(BoardKeysTest, KeysPlayALevelAsDragsWould)
{
    Press(kKeyRight);
    EXPECT_TRUE(board->mKeyFocus.Shown());
    EXPECT_EQ(board->mCursor.x, 0) << "the cursor starts on the first piece that can move";
    EXPECT_EQ(board->mCursor.y, 1);
    EXPECT_FALSE(board->PieceLifted()) << "the key that shows the cursor does nothing else";

    Press(kKeySpace);
    ASSERT_TRUE(board->KeyLifted());
    Press(kKeyRight);
    Press(kKeyRight);
    Settle();
    EXPECT_EQ(board->mMoves, 1);
    Press(kKeyEnter);
    Settle();
    EXPECT_FALSE(board->PieceLifted());
    EXPECT_EQ(PieceAt(2, 1), 1);
    EXPECT_EQ(PieceAt(3, 1), 1);
    EXPECT_EQ(PieceAt(0, 1), 0);
    EXPECT_EQ(board->mCursor.x, 2) << "the cursor stays on the piece it moved";

    Press(kKeyDown);
    EXPECT_EQ(board->mCursor.x, 3);
    EXPECT_EQ(board->mCursor.y, 3);
    Press(kKeySpace);
    Press(kKeyUp);
    Settle();
    Press(kKeyEnter);
    Settle();
    EXPECT_EQ(board->mMoves, 2);
    EXPECT_GE(board->mState, GameBoard::Merging) << "the level is complete";
}

TEST_F(BoardKeysTest, TheLiftedPieceGoesOnlyWhereItFitsCellByCell)
{
    board->mCursor.x = 3;
    board->mCursor.y = 3;
    Press(kKeyRight);  // shows the cursor on B
    Press(kKeySpace);
    ASSERT_TRUE(board->KeyLifted());
    for (int i = 0; i < 5; ++i) Press(kKeyRight);
    EXPECT_EQ(board->mTargetX, 96 * 6) << "three cells to the edge, no further";
    Press(kKeyDown);  // across the slide: made once the piece is at rest
    Settle();
    EXPECT_EQ(board->mPieceX, 96 * 6);
    EXPECT_EQ(board->mPieceY, 96 * 4);
    Press(kKeyDown);  // the obstacle is below its right cell
    Press(kKeyLeft);
    Press(kKeyLeft);
    Settle();
    EXPECT_EQ(board->mPieceY, 96 * 4);
    EXPECT_EQ(board->mPieceX, 96 * 4);
    Press(kKeyEnter);
    Settle();
    EXPECT_EQ(PieceAt(4, 4), 2);
    EXPECT_EQ(PieceAt(5, 4), 2);
    EXPECT_EQ(board->mMoves, 1) << "one piece's run is one move";
    EXPECT_EQ(board->mUndoSteps.Count(), 3) << "a step for each straight slide";
}

TEST_F(BoardKeysTest, EscapePutsThePieceBackWhereItWasLiftedWithNoMoveCounted)
{
    const int totalBefore = gPlayerProfile.TotalMoves();
    Press(kKeyRight);
    Press(kKeySpace);
    Press(kKeyRight);
    Settle();
    ASSERT_EQ(board->mMoves, 1);
    Press(kKeyEscape);
    EXPECT_FALSE(board->PieceLifted());
    EXPECT_EQ(PieceAt(0, 1), 1);
    EXPECT_EQ(PieceAt(1, 1), 1);
    EXPECT_EQ(PieceAt(2, 1), 0);
    EXPECT_EQ(board->mMoves, 0);
    EXPECT_TRUE(board->mUndoSteps.IsEmpty());
    EXPECT_EQ(gPlayerProfile.TotalMoves(), totalBefore);
    EXPECT_EQ(scene.topBoard(), board) << "that Escape is not also the back key";

    // A piece lifted again to go on with its run: Escape takes back only
    // this lift; the move made before stays.
    SlideRightByKeys();
    Press(kKeySpace);
    Press(kKeyRight);
    Settle();
    Press(kKeyEscape);
    EXPECT_EQ(PieceAt(1, 1), 1);
    EXPECT_EQ(PieceAt(2, 1), 1);
    EXPECT_EQ(board->mMoves, 1);
    EXPECT_EQ(board->mUndoSteps.Count(), 1);
    EXPECT_EQ(gPlayerProfile.TotalMoves(), totalBefore + 1);

    // With nothing lifted Escape is the back key.
    Press(kKeyEscape);
    EXPECT_NE(dynamic_cast<GameMenu*>(scene.topBoard()), nullptr);
}

TEST_F(BoardKeysTest, UndoHintAndMenuKeys)
{
    Press(kKeyRight);
    Press(kKeySpace);
    Press(kKeyRight);
    Settle();
    Press('U');
    EXPECT_EQ(board->mMoves, 1) << "no undo while a piece is held";
    Press(kKeyEnter);
    Settle();

    Press('Z', platform::kModCtrl | platform::kModShift);
    EXPECT_EQ(board->mMoves, 1) << "Ctrl+Shift+Z is not undo";
    Press('Z', platform::kModCtrl);
    Settle();
    EXPECT_EQ(board->mMoves, 0);
    EXPECT_EQ(PieceAt(0, 1), 1);
    EXPECT_EQ(board->mUndos, 1);
    EXPECT_EQ(board->mCursor.x, 0) << "the cursor went back with its piece";

    SlideRightByKeys();
    Press('U');
    Settle();
    EXPECT_EQ(board->mMoves, 0);
    EXPECT_EQ(board->mUndos, 2);

    // Put down while it still slides, then undone at once: the undo waits
    // for the piece to come to rest and takes back its whole run.
    SlideRightByKeys();
    Press(kKeySpace);
    Press(kKeyRight);
    Frames(1);
    Press(kKeyEnter);
    Press('U');
    Settle();
    EXPECT_EQ(PieceAt(0, 1), 1);
    EXPECT_EQ(PieceAt(2, 1), 0);
    EXPECT_EQ(board->mMoves, 0);
    EXPECT_EQ(board->mUndos, 3);

    const int hints = board->mRevealedHints.Count();
    Press('H');
    EXPECT_EQ(board->mRevealedHints.Count(), hints + 1);

    Press('M');
    EXPECT_NE(dynamic_cast<GameMenu*>(scene.topBoard()), nullptr);
}

TEST_F(BoardKeysTest, MenuKeysPutAHeldPieceBackFirst)
{
    Press(kKeyRight);
    Press(kKeySpace);
    Press(kKeyRight);
    Settle();
    Press(platform::kKeyF1);
    EXPECT_NE(dynamic_cast<GameMenu*>(scene.topBoard()), nullptr);
    EXPECT_EQ(PieceAt(0, 1), 1);
    EXPECT_EQ(board->mMoves, 0);
}

TEST_F(BoardKeysTest, SpaceAnswersTheTutorialsBalloons)
{
    scene.popAllBoards(true);
    scene.safeDeleteBoards();
    gPlayerProfile.SetHasSeenTutorial(false);
    Start(0);
    ASSERT_TRUE(board->mTutorial);
    FramesUntil(GameBoard::Playing);
    Frames(50);
    ASSERT_EQ(board->mBalloonState, 14);
    Press(kKeySpace);
    EXPECT_EQ(board->mBalloonState, 9);
    Frames(20);
    EXPECT_EQ(board->mTutorialStep, 1);
    // The step that waits for any touch takes any key of play, which goes on.
    board->mTutorialStep = 3;
    Press(kKeyRight);
    EXPECT_EQ(board->mTutorialStep, 4);
    EXPECT_TRUE(board->mKeyFocus.Shown());
}

}  // namespace
