#include "tests/puzzle/PuzzleFixture.h"

#include <map>
#include <random>
#include <string>

using DamagedFiles = PuzzleTest;

namespace {

// The level both tests damage: pieces of several shapes and colours, an
// obstacle in the bottom left corner, and targets for two of the pieces.
LevelSketch DamagedLevel()
{
    LevelSketch level;
    level.pieces = {"AA.B", "A...", "", "..CC", "..CC", "E......F"};
    level.defs = {{'A', 1, 5}, {'B', 2, 0}, {'C', 3, 7}, {'E', 6, 0}, {'F', 4, 0}};
    level.targets = {"....11", "....1.", "", "33", "33"};
    return level;
}

// A good file with a few bytes changed, cut short or lengthened.
std::string Damaged(const std::string& good, std::mt19937& random)
{
    std::string bytes = good;
    switch (random() % 3) {
        case 0:
            bytes.resize(random() % (bytes.size() + 1));
            break;
        case 1:
            for (int i = 0, n = 1 + random() % 8; i < n; ++i)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            break;
        default:
            bytes.insert(random() % bytes.size(), std::string(1 + random() % 12, static_cast<char>(random())));
            break;
    }
    return bytes;
}

}  // namespace

// Whatever a damaged board.bin holds, the resumed board keeps to the grid and
// the catalogue, and can be played, undone and saved again.
TEST_F(DamagedFiles, DamagedSavedGamesResumeIntoAPlayableBoard)
{
    LevelSketch level = DamagedLevel();
    level.solution = {"....GG", "....G.", "", "HH", "HH"};
    auto board = Play(sketches::Locked(level, sketches::Corner::kTopRight));
    Drag(*board, 3, 0, 3, 2);
    Drag(*board, 0, 0, 0, 2);
    Drag(*board, 7, 5, 6, 5);
    board->ShowHint();
    board->SaveBoard();
    const std::string good = mFolders.Data().Read("board.bin");

    // What every resumed position holds, damaged file or not: each piece of
    // the level once, whole, and the obstacle where it stands.
    std::map<int, int> cellsOf;
    for (int x = 0; x < kGridWidth; ++x)
        for (int y = 0; y < kGridHeight; ++y)
            if (board->mGrid[x][y].piece > 0) ++cellsOf[board->mGrid[x][y].piece];

    std::mt19937 random(1234);
    int resumedGames = 0;
    for (int round = 0; round < 300; ++round) {
        mFolders.Data().Write("board.bin", Damaged(good, random));
        gPlayerProfile.SetAnimatedUndos(round % 2 == 0);
        GameBoard resumed{GameBoard::ModelOnly{}};
        resumed.LoadBoard();
        resumedGames += resumed.mMoves > 0;
        std::map<int, int> cells;
        for (int x = 0; x < kGridWidth; ++x)
            for (int y = 0; y < kGridHeight; ++y)
                if (resumed.mGrid[x][y].piece > 0) ++cells[resumed.mGrid[x][y].piece];
        ASSERT_EQ(cells, cellsOf) << "round " << round;
        ASSERT_EQ(resumed.mGrid[0][5].colour, kObstacleColour) << "round " << round;

        for (int x = 0; x < kGridWidth; ++x) {
            for (int y = 0; y < kGridHeight; ++y) {
                const Cell& cell = resumed.mGrid[x][y];
                if (cell.piece == 0) continue;
                ASSERT_TRUE(cell.piece > 0 && cell.colour >= 0 && cell.colour <= 6 && cell.type >= 0 && cell.type <= 20)
                    << "round " << round;
            }
        }
        resumed.mUndoSteps.ForEach([round](const UndoStep& step) {
            ASSERT_TRUE(step.piece > 0 && step.cell >= 0 && step.cell < kGridCells) << "round " << round;
        });

        resumed.mState = GameBoard::Playing;
        for (int i = 0; i < 4 && !resumed.mUndoSteps.IsEmpty(); ++i) {
            resumed.Undo();
            UntilPlaced(resumed);
        }
        for (int i = 0; i < 3; ++i) resumed.ShowHint();
        Drag(resumed, 2, 3, 2, 0);
        Drag(resumed, 7, 5, 7, 0);
        resumed.SaveBoard();
    }
    EXPECT_GT(resumedGames, 15) << "damage that leaves the position whole (a hint, the move count) still resumes";
}

// Level files are resources, but a damaged one still loads into a board that
// keeps to the grid and the catalogue, and the solver's replay of it ends.
TEST_F(DamagedFiles, DamagedLevelFilesLoadIntoAPlayableBoard)
{
    LevelSketch level = DamagedLevel();
    level.solution = {"AA", "A", "", "..CC", "..CC"};
    level.revealed = {"r"};
    level.steps = {{1, 2}, {1, 18}, {3, 36}, {6, 5}};
    level.notes = {{1, 4}, {3, 9}};
    const std::string good = LevelText(level);
    const char alphabet[] = "0123456789 -\n9x";

    std::mt19937 random(77);
    for (int round = 0; round < 200; ++round) {
        std::string text = good;
        for (int i = 0, n = 1 + random() % 10; i < n; ++i) text[random() % text.size()] = alphabet[random() % 15];
        if (random() % 4 == 0) text.resize(random() % text.size());
        mFolders.AddLevelText('e', 0, text);
        LoadProfile();
        auto board = StartLevel(0);
        for (int x = 0; x < kGridWidth; ++x) {
            for (int y = 0; y < kGridHeight; ++y) {
                const Cell& cell = board->mGrid[x][y];
                ASSERT_TRUE(cell.piece == 0 ||
                            (cell.type >= 0 && cell.type <= 20 && cell.colour >= 0 && cell.colour <= 6))
                    << "round " << round;
            }
        }
        Drag(*board, 0, 0, 0, 3);
        Drag(*board, 3, 3, 6, 3);
        board->ShowHint();
        board->Undo();
        UntilPlaced(*board);
        board->mState = GameBoard::Solving;
        board->Solve();
        for (int frame = 0; frame < 5000 && board->mState == GameBoard::Solving; ++frame) board->UpdatePiece(kFrame);
        EXPECT_NE(board->mState, GameBoard::Solving) << "round " << round;
        for (int frame = 0; frame < 2000 && board->UpdateMerging(kFrame); ++frame) {
        }
    }
}
