#include "tests/puzzle/PuzzleFixture.h"

#include <vector>

using UndoMoves = PuzzleTest;

namespace {

// The cells where the corner of the undone piece comes to a halt on its way
// back, in order.
std::vector<int> UndoPath(GameBoard& board)
{
    std::vector<int> halts;
    int lastCell = -1;
    for (int i = 0; i < 2000 && board.mState == GameBoard::Undoing; ++i) {
        int before = board.mUndoSteps.Count();
        board.UpdatePiece(kFrame);
        int cell = board.mPieceX / kCellSize + kGridWidth * (board.mPieceY / kCellSize);
        if (board.mUndoSteps.Count() < before && cell != lastCell) halts.push_back(lastCell = cell);
    }
    return halts;
}

}  // namespace

TEST_F(UndoMoves, UndoWithNothingToUndoChangesNothing)
{
    LevelSketch level;
    level.pieces = {"A"};
    auto board = Play(level);
    board->mMoves = 4;  // as after a resumed game whose history is gone
    board->Undo();
    EXPECT_EQ(board->mMoves, 4);
    EXPECT_EQ(board->mState, GameBoard::Playing);
}

TEST_F(UndoMoves, AnimatedUndoTakesBackOneRunThroughItsRestingCellsInReverse)
{
    LevelSketch level;
    level.pieces = {"A", "", "", "", "", ".......B"};
    auto board = Play(sketches::Locked(level, sketches::Corner::kBottomLeft));
    Drag(*board, 0, 0, 3, 0);
    Drag(*board, 3, 0, 3, 2);
    Drag(*board, 3, 2, 1, 2);
    Drag(*board, 7, 5, 7, 4);
    ASSERT_EQ(board->mMoves, 2);

    board->Undo();
    EXPECT_EQ(board->mState, GameBoard::Undoing);
    EXPECT_EQ(board->mMoves, 1);
    EXPECT_EQ(UndoPath(*board), std::vector<int>{CellIndex(7, 5)});
    EXPECT_EQ(board->mState, GameBoard::Playing);
    EXPECT_EQ(PieceAt(*board, 7, 5), PieceId('B'));

    board->Undo();
    EXPECT_EQ(board->mMoves, 0);
    EXPECT_EQ(UndoPath(*board), (std::vector<int>{CellIndex(3, 2), CellIndex(3, 0), CellIndex(0, 0)}));
    EXPECT_EQ(PieceAt(*board, 0, 0), PieceId('A'));
    EXPECT_EQ(PieceAt(*board, 1, 2), 0);
    EXPECT_TRUE(board->mUndoSteps.IsEmpty());
}

TEST_F(UndoMoves, ARightThenDownDragComesBackUpFirst)
{
    LevelSketch level;
    level.pieces = {"A"};
    auto board = Play(level);
    Drag(*board, 0, 0, 2, 2);
    board->Undo();
    std::vector<std::pair<int, int>> path;
    while (board->mState == GameBoard::Undoing && path.size() < 500) {
        board->UpdatePiece(kFrame);
        path.push_back({board->mPieceX, board->mPieceY});
    }
    for (auto [x, y] : path) {
        if (y != 0) {
            EXPECT_EQ(x, 2 * kCellSize) << "left before it was back up";
        }
    }
    EXPECT_EQ(PieceAt(*board, 0, 0), PieceId('A'));
}

TEST_F(UndoMoves, InstantUndoPutsThePieceBackInTheSameFrame)
{
    LevelSketch level;
    level.pieces = {"AA", "", "", "", "B"};
    level.defs = {{'A', 2, 1}};
    auto board = Play(level);
    gPlayerProfile.SetAnimatedUndos(false);
    Drag(*board, 0, 0, 4, 0);
    Drag(*board, 4, 0, 4, 3);
    Drag(*board, 0, 4, 1, 4);

    board->Undo();
    EXPECT_EQ(PieceAt(*board, 0, 4), PieceId('B'));
    board->Undo();
    EXPECT_EQ(board->mState, GameBoard::Playing);
    EXPECT_EQ(PieceAt(*board, 0, 0), PieceId('A'));
    EXPECT_EQ(PieceAt(*board, 1, 0), PieceId('A'));
    EXPECT_EQ(board->mGrid[0][0].link[kRight], 1);
    EXPECT_EQ(board->mGrid[0][0].colour, 2);
    EXPECT_EQ(PieceAt(*board, 4, 3), 0);
    EXPECT_EQ(board->mMoves, 0);
}

// An undo that leads back to a solved board goes on to the merge, as any
// completing placement does. A level that starts solved is refused when it
// is loaded for play, so the bare file is read here.
TEST_F(UndoMoves, AnAnimatedUndoThatCompletesThePuzzleMerges)
{
    LevelSketch level;
    level.pieces = {"A"};
    level.targets = {"0"};
    mFolders.AddLevel('e', 0, level);
    LoadProfile();
    GameBoard board{GameBoard::ModelOnly{}};
    board.InitGrid(mFolders.LevelPath('e', 0).c_str());
    board.mState = GameBoard::Playing;
    Drag(board, 0, 0, 1, 0);
    ASSERT_EQ(board.mState, GameBoard::Playing);
    board.Undo();
    UntilPlaced(board);
    EXPECT_EQ(board.mState, GameBoard::Merging);
}

namespace {

int CellsOf(const GameBoard& board, int piece)
{
    int cells = 0;
    for (int x = 0; x < kGridWidth; ++x)
        for (int y = 0; y < kGridHeight; ++y) cells += board.mGrid[x][y].piece == piece;
    return cells;
}

}  // namespace

// An undo asked for while a let-go piece still slides waits for it to come
// to rest and then takes back that slide; with a finger on the piece it does
// nothing. Either way every piece keeps its one cell and no step of "no
// piece" is left behind.
TEST_F(UndoMoves, AnUndoWaitsForASlidingPieceAndNeverUndoesUnderAFinger)
{
    LevelSketch level;
    level.pieces = {"A", "", "B", "", "C"};
    for (bool animated : {true, false}) {
        for (bool held : {false, true}) {
            SCOPED_TRACE(std::string(animated ? "animated" : "instant") + (held ? ", held" : ", let go"));
            auto board = Play(sketches::Locked(level, sketches::Corner::kTopRight));
            gPlayerProfile.SetAnimatedUndos(animated);
            Drag(*board, 0, 0, 2, 0);
            Drag(*board, 0, 2, 2, 2);
            Press(*board, 0, 4);
            MoveTo(*board, 7, 4);
            Frames(*board, 1);
            if (!held) Release(*board, 7, 4);
            Frames(*board, 3);
            ASSERT_TRUE(board->PieceLifted());
            board->RequestUndo();
            if (held) {
                UntilRest(*board);
                Release(*board, 7, 4);
            }
            UntilPlaced(*board);

            for (int piece : {PieceId('A'), PieceId('B'), PieceId('C')}) EXPECT_EQ(CellsOf(*board, piece), 1) << piece;
            EXPECT_EQ(PieceAt(*board, held ? 7 : 0, 4), PieceId('C'));
            EXPECT_EQ(board->mMoves, held ? 3 : 2);
            EXPECT_EQ(board->mUndos, held ? 0 : 1);
            EXPECT_EQ(board->mUndoSteps.Count(), held ? 3 : 2);
            board->mUndoSteps.ForEach([](const UndoStep& step) { EXPECT_NE(step.piece, 0); });
            EXPECT_EQ(board->mState, GameBoard::Playing);
        }
    }
}
