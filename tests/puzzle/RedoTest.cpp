#include "tests/puzzle/PuzzleFixture.h"

#include <string>
#include <vector>

using Redo = PuzzleTest;

namespace {

struct Position {
    std::vector<int> pieces;                 // the piece of every cell, row by row
    std::vector<std::pair<int, int>> steps;  // the undo steps, most recent first
    int moves;
    bool operator==(const Position& o) const { return pieces == o.pieces && steps == o.steps && moves == o.moves; }
};

Position PositionOf(const GameBoard& b)
{
    Position p{{}, {}, b.mMoves};
    for (int y = 0; y < kGridHeight; ++y)
        for (int x = 0; x < kGridWidth; ++x) p.pieces.push_back(b.mGrid[x][y].piece);
    b.mUndoSteps.ForEach([&](const UndoStep& s) { p.steps.emplace_back(s.piece, s.cell); });
    return p;
}

// Frames until the redo in motion has put its piece down.
int UntilRedone(GameBoard& b)
{
    int frames = 0;
    while (b.mState == GameBoard::Redoing && frames < 600) {
        b.UpdatePiece(kFrame);
        ++frames;
    }
    return frames;
}

// A runs right, then down, then left (three resting cells); B moves once.
LevelSketch RunLevel()
{
    LevelSketch level;
    level.pieces = {"A", "", "", "", "B"};
    return level;
}

void MakeRuns(GameBoard& b)
{
    Drag(b, 0, 0, 3, 0);
    Drag(b, 3, 0, 3, 2);
    Drag(b, 3, 2, 1, 2);
    Drag(b, 0, 4, 2, 4);
}

}  // namespace

// Undo then redo gives back the position, the moves and the undo steps as
// they were, with the same animation and counting as the moves by hand, with
// animated undos and without.
TEST_F(Redo, UndoThenRedoGivesBackTheMovesAsTheyWere)
{
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "animated undos" : "instant undos");
        auto board = Play(RunLevel());
        gPlayerProfile.SetAnimatedUndos(animated);
        MakeRuns(*board);
        const Position before = PositionOf(*board);
        const int totalMoves = gPlayerProfile.TotalMoves();

        for (int i = 0; i < 2; ++i) {
            board->RequestUndo();
            UntilPlaced(*board);
        }
        ASSERT_EQ(board->mMoves, 0);
        ASSERT_EQ(board->mRedoMoves.Count(), 2);

        // A's run was undone last, so it comes back first, through its three
        // resting cells again: three undo steps.
        board->RequestRedo();
        EXPECT_EQ(board->mState, GameBoard::Redoing);
        EXPECT_EQ(PieceAt(*board, 0, 0), 0) << "the piece is lifted";
        std::vector<int> halts;
        int frames = 0;
        for (; frames < 600 && board->mState == GameBoard::Redoing; ++frames) {
            const int steps = board->mUndoSteps.Count();
            board->UpdatePiece(kFrame);
            if (board->mUndoSteps.Count() > steps) halts.push_back(board->mUndoSteps.First().cell);
        }
        EXPECT_EQ(halts, (std::vector<int>{CellIndex(0, 0), CellIndex(3, 0), CellIndex(3, 2)}))
            << "each step keeps the cell before its slide";
        EXPECT_GE(frames, 7 * kCellSize / (GameBoard::kSlideSpeed * kFrame)) << "it slides as under a finger";
        EXPECT_EQ(PieceAt(*board, 1, 2), PieceId('A'));
        EXPECT_EQ(board->mMoves, 1);

        board->RequestRedo();
        UntilRedone(*board);
        EXPECT_EQ(PositionOf(*board), before);
        EXPECT_EQ(board->mState, GameBoard::Playing);
        EXPECT_TRUE(board->mRedoMoves.IsEmpty());
        EXPECT_EQ(gPlayerProfile.TotalMoves(), totalMoves + 2) << "each redone move counts as one by hand";

        board->RequestRedo();
        EXPECT_EQ(PositionOf(*board), before) << "nothing more to redo";
    }
}

// A move by hand that leaves a piece elsewhere forgets what could be
// redone; a piece lifted and put back where it was keeps it.
TEST_F(Redo, ANewMoveClearsTheRedo)
{
    auto board = Play(RunLevel());
    MakeRuns(*board);
    board->RequestUndo();
    UntilPlaced(*board);
    ASSERT_EQ(board->mRedoMoves.Count(), 1);

    Press(*board, 0, 0);
    Release(*board, 0, 0);
    UntilPlaced(*board);
    EXPECT_EQ(board->mRedoMoves.Count(), 1) << "lifted and put back: nothing moved";

    Drag(*board, 1, 2, 1, 3);
    EXPECT_TRUE(board->mRedoMoves.IsEmpty());
    board->RequestRedo();
    EXPECT_EQ(board->mState, GameBoard::Playing);
    EXPECT_EQ(PieceAt(*board, 0, 4), PieceId('B')) << "B's undone move stays undone";
}

// Nothing is redone under a finger or out of play; a board the undone
// move no longer fits (its piece is not where the undo left it, or another
// stands where it would be put down, as a resumed history may leave it)
// forgets the redo instead of breaking a piece.
TEST_F(Redo, ARedoWaitsForPlayAndKeepsToTheBoard)
{
    auto board = Play(RunLevel());
    MakeRuns(*board);
    board->RequestUndo();
    UntilPlaced(*board);

    Press(*board, 1, 2);
    board->RequestRedo();
    EXPECT_TRUE(board->mCarrying) << "the finger keeps its piece";
    Release(*board, 1, 2);
    UntilPlaced(*board);

    board->mState = GameBoard::Results;
    board->RequestRedo();
    EXPECT_EQ(PieceAt(*board, 0, 4), PieceId('B'));
    board->mState = GameBoard::Playing;
    ASSERT_EQ(board->mRedoMoves.Count(), 1);

    const struct {
        const char* name;
        int bX, takenX;  // where B stands; the cell another piece takes, or -1
    } cases[] = {{"moved on", 2, -1}, {"put down onto another", 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto changed = Play(RunLevel());
        MakeRuns(*changed);
        changed->RequestUndo();
        UntilPlaced(*changed);
        const Cell b = changed->mGrid[0][4];
        changed->mGrid[0][4].Reset();
        changed->mGrid[c.bX][4] = b;
        if (c.takenX >= 0) changed->mGrid[c.takenX][4] = changed->mGrid[1][2];
        const Position held = PositionOf(*changed);
        changed->RequestRedo();
        EXPECT_EQ(changed->mState, GameBoard::Playing);
        EXPECT_TRUE(changed->mRedoMoves.IsEmpty());
        EXPECT_EQ(PositionOf(*changed), held);
    }
}

// The game saved during a redo holds the redone move whole, as the board
// continues with it.
TEST_F(Redo, SavingDuringARedoCompletesIt)
{
    auto board = Play(RunLevel());
    MakeRuns(*board);
    const Position before = PositionOf(*board);
    board->RequestUndo();
    UntilPlaced(*board);
    board->RequestUndo();
    UntilPlaced(*board);
    board->RequestRedo();
    board->RequestRedo();
    board->UpdatePiece(kFrame);
    ASSERT_EQ(board->mState, GameBoard::Redoing);
    board->SaveBoard();

    EXPECT_EQ(board->mState, GameBoard::Playing);
    EXPECT_EQ(board->mRedoMoves.Count(), 1) << "B's move is still to redo";
    Position saved = PositionOf(*board);
    auto resumed = std::make_unique<GameBoard>(GameBoard::ModelOnly{});
    resumed->LoadBoard();
    EXPECT_EQ(PositionOf(*resumed), saved);
    board->RequestRedo();
    UntilRedone(*board);
    EXPECT_EQ(PositionOf(*board), before);
}
