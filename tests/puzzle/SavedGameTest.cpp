/*
 * Saves boards to board.bin and resumes them in a second GameBoard, to check what is written, what
 * comes back and what is turned down. The file holds level, difficulty, 48 cells, the undo steps,
 * the move count, the hints left and the hints revealed, each list after its count. Fields behind
 * the undo steps have no fixed place, so their offsets depend on the number of steps. Saving also
 * ends a lift or an undo in progress, so the board changes along with the file.
 */
#include "tests/common/LittleEndian.h"
#include "tests/puzzle/PuzzleFixture.h"

#include <cstring>
#include <string>

using SavedGame = PuzzleTest;

namespace {

using testing_bytes::Int;
using testing_bytes::IntAt;

constexpr size_t kCellsAt = 8;
// 8 + 768 = 776 holds the number of undo steps; the steps follow from 780, 12 bytes each.
constexpr size_t kUndoAt = kCellsAt + 48 * 16;

// Rows follow one another, so (1, 0) is at 24 and (0, 3) at 8 + 16 * 24 = 392. Inside a record the
// colour is at 0, the piece at 4, the type at 8 and the four link bytes at 12.
size_t CellAt(int x, int y)
{
    return kCellsAt + 16 * (x + 8 * y);
}

// Three pieces, two hints and a revealed one, and the lock that keeps the
// level unfinished.
LevelSketch SaveLevel()
{
    LevelSketch level;
    level.pieces = {"AA", "", "...B", "", "", "......CC"};
    level.defs = {{'A', 1, 1}, {'B', 3, 0}, {'C', 4, 1}};
    level.solution = {"....DD", "....EE", "", "", "FF"};
    level.targets = {"....11", "....44", "", "", "3"};
    // F is revealed from the start, which leaves D and E as hints; the tests that count hints rely
    // on this.
    level.revealed = {"", "", "", "", "r"};
    return sketches::Locked(level, sketches::Corner::kTopRight);
}

}  // namespace

TEST_F(SavedGame, RoundTripInTheFileLayout)
{
    auto board = Play(SaveLevel());
    // Three slides but two moves, since B's two drags are one run. This keeps the step count and
    // the move count apart in the file.
    DragAll(*board, {{0, 0, 0, 3}, {3, 2, 5, 2}, {5, 2, 5, 4}});
    board->ShowHint();
    board->SaveBoard();

    std::string bytes = mFolders.Data().Read("board.bin");
    // The step count with 3 steps, the move count, the hint count with D, the revealed count with
    // E and F: 776 + 40 + 4 + 8 + 12 = 840 bytes.
    ASSERT_EQ(bytes.size(), kUndoAt + 4 + 3 * 12 + 4 + 4 + 1 * 4 + 4 + 2 * 4);
    EXPECT_EQ(IntAt(bytes, 0), 0);
    EXPECT_EQ(IntAt(bytes, 4), 0);
    EXPECT_EQ(IntAt(bytes, CellAt(0, 3)), 1) << "colour";
    EXPECT_EQ(IntAt(bytes, CellAt(0, 3) + 4), PieceId('A')) << "piece";
    EXPECT_EQ(IntAt(bytes, CellAt(0, 3) + 8), 1) << "type";
    // A's left cell is joined only to the right. The length is given because the string would
    // otherwise end at its first zero byte.
    EXPECT_EQ(bytes.substr(CellAt(0, 3) + 12, 4), std::string("\0\0\0\1", 4)) << "up, down, left, right";
    EXPECT_EQ(IntAt(bytes, kUndoAt), 3);
    EXPECT_EQ(IntAt(bytes, kUndoAt + 4), PieceId('B')) << "the most recent step first";
    EXPECT_EQ(IntAt(bytes, kUndoAt + 8), CellIndex(5, 2));
    EXPECT_EQ(bytes.substr(kUndoAt + 12, 4), std::string("\1\0\0\0", 4));
    size_t after = kUndoAt + 4 + 3 * 12;
    EXPECT_EQ(IntAt(bytes, after), 2) << "moves";
    EXPECT_EQ(IntAt(bytes, after + 4), 1) << "one hint left";
    // The revealed count is at 12 only because one hint stands before it: 4 bytes for the moves, 4
    // for the hint count, 4 for D.
    EXPECT_EQ(IntAt(bytes, after + 12), 2) << "two revealed";
    EXPECT_EQ(IntAt(bytes, after + 8), PieceId('D')) << "the hint left";
    EXPECT_EQ(IntAt(bytes, after + 16), PieceId('E')) << "the newest revealed first";
    EXPECT_EQ(IntAt(bytes, after + 20), PieceId('F'));
    EXPECT_EQ(GameBoard::InProgress(), 0);

    auto resumed = std::make_unique<GameBoard>(GameBoard::ModelOnly{});
    resumed->LoadBoard();
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            EXPECT_EQ(resumed->mGrid[x][y].piece, board->mGrid[x][y].piece) << x << "," << y;
            EXPECT_EQ(resumed->mGrid[x][y].colour, board->mGrid[x][y].colour) << x << "," << y;
            EXPECT_EQ(std::memcmp(resumed->mGrid[x][y].link, board->mGrid[x][y].link, 4), 0) << x << "," << y;
        }
    }
    EXPECT_EQ(resumed->mMoves, 2);
    EXPECT_EQ(resumed->mShownMoves, 2);
    ASSERT_EQ(resumed->mUndoSteps.Count(), 3);
    EXPECT_EQ(resumed->mUndoSteps.First(), board->mUndoSteps.First());
    EXPECT_EQ(*resumed->mUndoSteps.At(2), *board->mUndoSteps.At(2));
    EXPECT_EQ(resumed->mHints.Count(), 1);
    EXPECT_EQ(resumed->mRevealedAtStart, 2) << "both revealed hints fade in with the map";
    EXPECT_EQ(resumed->mHintHighlight, 255);
    EXPECT_EQ(resumed->mState, GameBoard::Entering);

    // The resumed history undoes like the original.
    resumed->mState = GameBoard::Playing;
    gPlayerProfile.SetAnimatedUndos(false);
    // One Undo takes back B's whole run, both steps, so B is at (3, 2) and not at (5, 2). With
    // animated undos off no frames have to run first.
    resumed->Undo();
    EXPECT_EQ(PieceAt(*resumed, 3, 2), PieceId('B'));
}

TEST_F(SavedGame, NothingWorthResumingWritesMinusOne)
{
    auto board = Play(SaveLevel());
    board->SaveBoard();
    EXPECT_EQ(mFolders.Data().Read("board.bin"), Int(-1)) << "before the first move";
    EXPECT_EQ(GameBoard::InProgress(), -1);

    Drag(*board, 0, 0, 0, 3);
    board->SaveBoard();
    EXPECT_EQ(GameBoard::InProgress(), 0);
    // A finished drag is worth saving, as the check above shows, so only the state makes the
    // difference here.
    board->mState = GameBoard::Results;
    board->SaveBoard();
    EXPECT_EQ(mFolders.Data().Read("board.bin"), Int(-1)) << "during the results";

    board->mState = GameBoard::Playing;
    board->SaveBoard();
    GameBoard::ResetProgress();
    EXPECT_EQ(GameBoard::InProgress(), -1);
    mFolders.Data().Write("board.bin", std::string("\x05\x00", 2));
    EXPECT_EQ(GameBoard::InProgress(), -1) << "shorter than a level number";
}

TEST_F(SavedGame, ABackKeyMidDragSavesThePieceWhereItWasLifted)
{
    auto board = Play(SaveLevel());
    // Takes B out of row 2, which A crosses later, and leaves one finished step and move that the
    // save has to keep.
    Drag(*board, 3, 2, 3, 4);
    Press(*board, 0, 0);
    MoveTo(*board, 0, 2);
    UntilRest(*board);
    MoveTo(*board, 4, 2);
    Frames(*board, 3);  // on its way between cells
    // One step is B's and one is A's slide down; the slide to the right is still under way and has
    // added none.
    ASSERT_EQ(board->mUndoSteps.Count(), 2);
    ASSERT_EQ(board->mMoves, 2);

    board->SaveBoard();
    std::string bytes = mFolders.Data().Read("board.bin");
    EXPECT_EQ(IntAt(bytes, CellAt(0, 0) + 4), PieceId('A'));
    EXPECT_EQ(IntAt(bytes, CellAt(1, 0) + 4), PieceId('A'));
    EXPECT_EQ(IntAt(bytes, CellAt(0, 2) + 4), 0);
    EXPECT_EQ(IntAt(bytes, kUndoAt), 1) << "without the steps of the drag";
    EXPECT_EQ(IntAt(bytes, kUndoAt + 4), PieceId('B'));
    // With a single step left, the move count is 4 + 12 = 16 bytes behind kUndoAt.
    EXPECT_EQ(IntAt(bytes, kUndoAt + 16), 1) << "nor the move the drag began";
    EXPECT_EQ(board->mMoves, 1);

    // The board agrees with the file: the lift is over.
    EXPECT_FALSE(board->PieceLifted());
    EXPECT_EQ(PieceAt(*board, 0, 0), PieceId('A'));
    Frames(*board, 10);
    EXPECT_EQ(PieceAt(*board, 0, 0), PieceId('A'));
    Drag(*board, 0, 0, 0, 1);
    EXPECT_EQ(PieceAt(*board, 0, 1), PieceId('A'));
}

// A piece put back where it was lifted has made no move of its own; a lift
// that went on with the piece's run keeps that run's move. The player who
// then finishes the level is scored on the moves really made.
TEST_F(SavedGame, APiecePutBackByASaveTakesItsDragsMoveWithIt)
{
    // Both cases end at 1, in different ways. Dragging B raises the count to 2 and the save takes
    // that move off; dragging A again goes on with its first move, so there is none to take off.
    const struct {
        const char* name;
        bool sameRun;  // the drag goes on with the piece that moved last
        int moves;
    } cases[] = {
        {"a drag of another piece", false, 1},
        {"a drag that goes on with the run", true, 1},
    };
    for (const auto& c : cases) {
        auto board = Play(SaveLevel());
        Drag(*board, 0, 0, 0, 3);
        int x = c.sameRun ? 0 : 3, y = c.sameRun ? 3 : 2;
        Press(*board, x, y);
        MoveTo(*board, x, 1);
        UntilRest(*board);
        // The piece has to be away from its pickup cell, or the save would have nothing to put
        // back.
        ASSERT_NE(PieceAt(*board, x, y), board->mLiftedPiece) << c.name;
        board->SaveBoard();
        EXPECT_EQ(board->mMoves, c.moves) << c.name;
        EXPECT_EQ(board->mUndoSteps.Count(), 1) << c.name;
        EXPECT_EQ(PieceAt(*board, x, y), c.sameRun ? PieceId('A') : PieceId('B')) << c.name;

        // The move count resumes as saved and an undo takes it to none.
        GameBoard resumed{GameBoard::ModelOnly{}};
        resumed.LoadBoard();
        EXPECT_EQ(resumed.mMoves, c.moves) << c.name;
        resumed.mState = GameBoard::Playing;
        resumed.Undo();
        UntilPlaced(resumed);
        EXPECT_EQ(resumed.mMoves, 0) << c.name;
    }
}

// Saving during an animated undo completes the undo at once: the file and the
// board show the piece where its run began, with the move count of a
// finished undo.
TEST_F(SavedGame, SavingDuringAnAnimatedUndoCompletesIt)
{
    auto board = Play(SaveLevel());
    // A makes two slides in one run, so the undo has to bring it from (4, 3) to (0, 0) and may not
    // end at (0, 3).
    DragAll(*board, {{3, 2, 3, 4}, {0, 0, 0, 3}, {0, 3, 4, 3}});
    board->Undo();
    Frames(*board, 2);
    ASSERT_EQ(board->mState, GameBoard::Undoing);
    // The count has already fallen from 2 to 1 while the undo is still moving, so completing it in
    // SaveBoard must not lower it again.
    ASSERT_EQ(board->mMoves, 1);

    board->SaveBoard();
    EXPECT_EQ(board->mState, GameBoard::Playing);
    EXPECT_EQ(PieceAt(*board, 0, 0), PieceId('A'));
    EXPECT_EQ(PieceAt(*board, 4, 3), 0);
    EXPECT_EQ(PieceAt(*board, 0, 3), 0);
    EXPECT_EQ(board->mUndoSteps.Count(), 1);

    std::string bytes = mFolders.Data().Read("board.bin");
    EXPECT_EQ(IntAt(bytes, CellAt(0, 0) + 4), PieceId('A'));
    EXPECT_EQ(IntAt(bytes, CellAt(1, 0) + 4), PieceId('A'));
    EXPECT_EQ(IntAt(bytes, kUndoAt), 1);
    EXPECT_EQ(IntAt(bytes, kUndoAt + 16), 1);
    Frames(*board, 10);
    EXPECT_EQ(PieceAt(*board, 0, 0), PieceId('A'));
}

TEST_F(SavedGame, AGameOfAnotherLevelSetsTheProfile)
{
    // Added before Play, which loads the profile over the levels there are by then.
    mFolders.AddLevel('n', 0, SaveLevel());
    mFolders.AddLevel('n', 1, SaveLevel());
    auto board = Play(SaveLevel());
    // Set before StartLevel, as InitGrid is given only the level number and not the difficulty.
    gPlayerProfile.SetDifficulty(1);
    board = StartLevel(1);
    Drag(*board, 0, 0, 0, 3);
    board->SaveBoard();

    gPlayerProfile.SetDifficulty(0);
    GameBoard resumed{GameBoard::ModelOnly{}};
    resumed.LoadBoard();
    EXPECT_EQ(gPlayerProfile.Difficulty(), 1);
    EXPECT_EQ(gPlayerProfile.Level(), 1);
    EXPECT_EQ(resumed.mLevel, 1);
    EXPECT_EQ(PieceAt(resumed, 0, 3), PieceId('A'));
}

TEST_F(SavedGame, ShortOrDamagedFilesResumeWhatTheyHold)
{
    auto board = Play(SaveLevel());
    Drag(*board, 0, 0, 0, 3);
    board->SaveBoard();
    const std::string good = mFolders.Data().Read("board.bin");

    // The cells come before the history, so a file that goes wrong behind them still gives the
    // position. The first case ends at 8 + 16 * 32 + 6 = 526, inside row 4, with A's row 3 whole.
    // In the next two the step count promises more than the file holds, and both the steps and the
    // move count are given up. The last two name a level or difficulty that does not exist, so not
    // even the cells are used and (0, 3) is empty.
    const struct {
        const char* name;
        std::string bytes;
        int moves;
        int undoSteps;
        int pieceAt03;
    } cases[] = {
        {"cut inside the cells", good.substr(0, CellAt(0, 4) + 6), 0, 0, PieceId('A')},
        {"cut after the undo count", good.substr(0, kUndoAt + 4), 0, 0, PieceId('A')},
        {"a count far beyond the file", good.substr(0, kUndoAt) + Int(0x7fffffff) + good.substr(kUndoAt + 4), 0, 0,
         PieceId('A')},
        {"a level that does not exist", Int(57) + good.substr(4), 0, 0, 0},
        {"a difficulty that does not exist", Int(0) + Int(9) + good.substr(8), 0, 0, 0},
    };
    for (const auto& c : cases) {
        mFolders.Data().Write("board.bin", c.bytes);
        GameBoard resumed{GameBoard::ModelOnly{}};
        resumed.LoadBoard();
        EXPECT_EQ(resumed.mMoves, c.moves) << c.name;
        EXPECT_EQ(resumed.mUndoSteps.Count(), c.undoSteps) << c.name;
        EXPECT_EQ(PieceAt(resumed, 0, 3), c.pieceAt03) << c.name;
        EXPECT_EQ(gPlayerProfile.Difficulty(), 0) << c.name;
        EXPECT_EQ(gPlayerProfile.Level(), 0) << c.name;
    }
}

// Hints that are not this level's are dropped; the position resumes.
TEST_F(SavedGame, HintsOutOfRangeAreDropped)
{
    auto board = Play(SaveLevel());
    Drag(*board, 0, 0, 0, 3);
    board->SaveBoard();
    std::string bytes = mFolders.Data().Read("board.bin");
    size_t hints = kUndoAt + 4 + 12 + 4;
    // No hint has been shown, so D and E are both saved: 2, of which 1 is left when the other is
    // dropped.
    int32_t count = IntAt(bytes, hints);
    ASSERT_GT(count, 0);
    bytes.replace(hints + 4, 4, Int(4711));  // not a piece of this level's solution
    mFolders.Data().Write("board.bin", bytes);

    GameBoard resumed{GameBoard::ModelOnly{}};
    resumed.LoadBoard();
    EXPECT_EQ(PieceAt(resumed, 0, 3), PieceId('A'));
    EXPECT_EQ(resumed.mHints.Count(), count - 1);
    EXPECT_EQ(resumed.mMoves, 1);
    EXPECT_EQ(resumed.mUndoSteps.Count(), 1);
}

// A saved position that cannot have come from its level is not resumed: the
// level starts afresh, and the reason goes to the log.
TEST_F(SavedGame, APositionThatDoesNotAddUpStartsTheLevelAfresh)
{
    auto board = Play(SaveLevel());
    Drag(*board, 0, 0, 0, 3);  // A, two cells wide, from (0, 0) to (0, 3)
    Drag(*board, 3, 2, 5, 2);  // B, one cell, from (3, 2) to (5, 2)
    board->SaveBoard();
    const std::string good = mFolders.Data().Read("board.bin");
    ASSERT_EQ(IntAt(good, kUndoAt), 2);
    // A step begins with its piece, and the cell is 4 bytes further on. The newest, at 780, takes
    // B back to (3, 2); the oldest, at 792, takes A back to (0, 0).
    const size_t newest = kUndoAt + 4, oldest = kUndoAt + 4 + 12;
    auto cell = [](int piece, int colour, int type) {
        return Int(colour) + Int(piece) + Int(type) + std::string(4, '\0');
    };
    // Works on a copy and replaces byte for byte, so every offset still holds and a case differs
    // from the good file only in its changes.
    auto with = [&good](std::initializer_list<std::pair<size_t, std::string>> changes) {
        std::string bytes = good;
        for (const auto& [at, replacement] : changes) bytes.replace(at, replacement.size(), replacement);
        return bytes;
    };
    std::string noPieces = good;
    for (int y = 0; y < kGridHeight; ++y)
        for (int x = 0; x < kGridWidth; ++x) noPieces.replace(CellAt(x, y), 16, cell(0, 0, 0));

    // The step cases have to be followed backwards from the saved position. Newest first, B would
    // go to (0, 3), where A still stands. A's step to (7, 0) names a cell on the grid, but A is
    // two cells wide and would need column 8 as well.
    const struct {
        const char* name;
        std::string bytes;
        bool resumed;
    } cases[] = {
        {"the saved game", good, true},
        {"a piece shown twice", with({{CellAt(6, 0), cell(PieceId('B'), 3, 0)}}), false},
        {"a piece cut short", with({{CellAt(1, 3), cell(0, 0, 0)}}), false},
        {"a piece of another colour", with({{CellAt(5, 2), cell(PieceId('B'), 4, 0)}}), false},
        {"a piece that is not the level's", with({{CellAt(7, 0), cell(9, 1, 0)}}), false},
        {"a board with no pieces", noPieces, false},
        {"a step that undoes a piece onto another", with({{newest + 4, Int(CellIndex(0, 3))}}), false},
        {"a step of no piece", with({{oldest, Int(0)}}), false},
        {"a step off the grid", with({{oldest + 4, Int(-5)}}), false},
        {"a step of a piece off the grid's edge", with({{oldest + 4, Int(CellIndex(7, 0))}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mFolders.Data().Write("board.bin", c.bytes);
        GameBoard resumed{GameBoard::ModelOnly{}};
        resumed.LoadBoard();
        // Both ends of A's way are checked, so a board that mixed the saved position with the
        // level's start would fail: resumed, A is at (0, 3) and (0, 0) is empty; afresh, it is the
        // reverse.
        EXPECT_EQ(PieceAt(resumed, 0, 3), c.resumed ? PieceId('A') : 0);
        EXPECT_EQ(PieceAt(resumed, 0, 0), c.resumed ? 0 : PieceId('A'));
        EXPECT_EQ(PieceAt(resumed, 3, 2), c.resumed ? 0 : PieceId('B'));
        EXPECT_EQ(resumed.mMoves, c.resumed ? 2 : 0);
        EXPECT_EQ(resumed.mUndoSteps.Count(), c.resumed ? 2 : 0);
    }
}

// A saved move count is kept when the undo steps can account for it; below
// them or beyond any game it is damage, and the resumed moves are the ones
// the steps undo, so undoing every step ends at no moves.
TEST_F(SavedGame, AMoveCountTheStepsCannotAccountForIsDropped)
{
    auto board = Play(SaveLevel());
    Drag(*board, 0, 0, 0, 3);
    Drag(*board, 3, 2, 5, 2);
    board->SaveBoard();
    const std::string good = mFolders.Data().Read("board.bin");
    const size_t movesAt = kUndoAt + 4 + 12 * IntAt(good, kUndoAt);
    ASSERT_EQ(IntAt(good, movesAt), 2);

    // The two steps belong to two runs, so at least 2 moves were made. Counts from 2 to 1000000
    // are kept, both ends included; 1 and 1000001 are the nearest values outside, and those resume
    // as 2.
    const struct {
        int32_t saved;
        int resumed;
    } cases[] = {
        {2, 2},         {9, 9},       {1000000, 1000000},  // more moves than steps: steps of lifts not saved
        {1, 2},         {0, 2},       {-1, 2},
        {INT32_MIN, 2}, {1000001, 2}, {INT32_MAX, 2},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        bytes.replace(movesAt, 4, Int(c.saved));
        mFolders.Data().Write("board.bin", bytes);
        GameBoard resumed{GameBoard::ModelOnly{}};
        resumed.LoadBoard();
        EXPECT_EQ(resumed.mMoves, c.resumed) << c.saved;
        EXPECT_EQ(resumed.mShownMoves, c.resumed) << c.saved;

        resumed.mState = GameBoard::Playing;
        // Two undos empty the history; the third finds no step and must not lower the count.
        for (int i = 0; i < 3; ++i) {
            resumed.Undo();
            UntilPlaced(resumed);
        }
        EXPECT_TRUE(resumed.mUndoSteps.IsEmpty()) << c.saved;
        // Each of the two undos takes one move, so 9 ends at 7 and a replaced count ends at 0.
        EXPECT_EQ(resumed.mMoves, c.resumed - 2) << c.saved;
    }
}

TEST_F(SavedGame, TheBoardResumesWhenAskedUnlessTheGuidedGameIsDue)
{
    mFolders.AddLevel('e', 1, SaveLevel());
    auto board = Play(SaveLevel());
    gPlayerProfile.SetLevel(1);
    board = StartLevel(1);
    Drag(*board, 0, 0, 0, 3);
    board->SaveBoard();

    GameBoard resumed(false, true, false);
    EXPECT_EQ(resumed.mBoardID, 1);
    EXPECT_EQ(resumed.mLevel, 1);
    EXPECT_EQ(resumed.mMoves, 1);
    EXPECT_EQ(PieceAt(resumed, 0, 3), PieceId('A'));
    EXPECT_FALSE(resumed.mTutorial);

    // The arguments below are the same as above; only this flag has changed. It wins over the
    // saved game on level 1 and takes the profile back to level 0 as well.
    gPlayerProfile.SetHasSeenTutorial(false);
    GameBoard first(false, true, false);
    EXPECT_TRUE(first.mTutorial);
    EXPECT_EQ(first.mLevel, 0);
    EXPECT_EQ(gPlayerProfile.Level(), 0);
    EXPECT_EQ(first.mMoves, 0);
    EXPECT_EQ(PieceAt(first, 0, 0), PieceId('A')) << "the first level as it starts";
}
