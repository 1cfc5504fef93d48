#include "tests/puzzle/PuzzleFixture.h"

#include "puzzle/LevelCheck.h"
#include "storage/LevelFile.h"

#include <set>
#include <tuple>
#include <utility>

namespace {

// Cells of the catalogue's shape, as rows of '#' and '.', for comparison.
std::string ShapeRows(const PieceType& type)
{
    std::string rows;
    for (int y = 0; y < kPieceBox; ++y) {
        std::string row;
        for (int x = 0; x < kPieceBox; ++x) row += type.shape[x][y] ? '#' : '.';
        while (!row.empty() && row.back() == '.') row.pop_back();
        if (!row.empty()) rows += (rows.empty() ? "" : "/") + row;
    }
    return rows;
}

}  // namespace

TEST(PieceCatalogue, ShapesAndNeighbourFlags)
{
    GameBoard board{GameBoard::ModelOnly{}};
    const struct {
        int type;
        const char* rows;
    } cases[] = {
        {0, "#"},          {3, "#/##"},      {4, "##/.#"},   {9, "#/#/#"},   {11, ".#/##/.#"},
        {14, ".#/###/.#"}, {16, "##/##/##"}, {18, ".##/##"}, {20, "##/.##"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShapeRows(board.mPieceTypes[c.type]), c.rows) << "type " << c.type;

    int cells[kPieceTypeCount] = {};
    for (int t = 0; t < kPieceTypeCount; ++t)
        for (int x = 0; x < kPieceBox; ++x)
            for (int y = 0; y < kPieceBox; ++y) cells[t] += board.mPieceTypes[t].shape[x][y];
    EXPECT_EQ(cells[7], 4);
    EXPECT_EQ(cells[15], 6);
    EXPECT_EQ(cells[17], 4);

    // Type 12 (.#. / ###): the middle of the lower row has neighbours up,
    // left and right but not down.
    const PieceType& t = board.mPieceTypes[12];
    EXPECT_EQ(t.neighbours[1][1][kUp], 1);
    EXPECT_EQ(t.neighbours[1][1][kLeft], 1);
    EXPECT_EQ(t.neighbours[1][1][kRight], 1);
    EXPECT_EQ(t.neighbours[1][1][kDown], 0);
    EXPECT_EQ(t.neighbours[0][1][kLeft], 0);
    EXPECT_EQ(t.neighbours[0][1][kUp], 0);
}

using LevelModel = PuzzleTest;

TEST_F(LevelModel, LoadsCellsLinksAndCounters)
{
    LevelSketch level;
    level.pieces = {"AAB.....", "A.B.....", "..CC....", "..CC....", "........", "II......"};
    level.defs = {{'A', 2, 3}, {'B', 6, 2}, {'C', 4, 7}, {'I', 1, 1}};
    level.targets = {"22X", "2.X", "", "", "", ".......1"};
    level.solution = {"AAB", "A.B"};
    level.notes = {{1, 77}};
    level.steps = {{3, 10}, {3, 18}, {5, 2}, {3, 18}};
    auto board = Play(level);

    EXPECT_EQ(board->mNextPieceID, 10);
    EXPECT_EQ(board->mSolutionMoves, 3);
    EXPECT_FLOAT_EQ(board->mSolverSpeed, 8.3f);
    EXPECT_EQ(board->mSolution.Count(), 4);
    EXPECT_EQ(board->mGrid[0][1].colour, 2);
    EXPECT_EQ(board->mGrid[2][2].type, 7);

    // Piece A: (0,0) links right and down, (0,1) up only.
    EXPECT_EQ(board->mGrid[0][0].link[kRight], 1);
    EXPECT_EQ(board->mGrid[0][0].link[kDown], 1);
    EXPECT_EQ(board->mGrid[0][1].link[kUp], 1);
    EXPECT_EQ(board->mGrid[0][1].link[kRight], 0);
    // The obstacle B never links, even to its own cells.
    EXPECT_EQ(board->mGrid[2][0].link[kDown], 0);
    // The 2 x 2 block C has its centre on its top-left cell only.
    EXPECT_FLOAT_EQ(board->mGrid[2][2].centreFade, 1.0f);
    EXPECT_FLOAT_EQ(board->mGrid[3][2].centreFade, 0.0f);

    // The solution outline joins the cells of one solution piece.
    EXPECT_EQ(board->mSolutionLinkRight[0][0], 1);
    EXPECT_EQ(board->mSolutionLinkRight[1][0], 0);
    EXPECT_EQ(board->mSolutionLinkDown[0][0], 1);
    EXPECT_EQ(board->mInSolution[2][1], 1);
    EXPECT_EQ(board->mInSolution[3][1], 0);

    // The piece note keeps its value and the piece's centre in board pixels.
    ASSERT_EQ(board->mPieceInfos.Count(), 1);
    const PieceInfo& note = board->mPieceInfos.First();
    EXPECT_EQ(note.value, 77);
    EXPECT_EQ(note.centreX, 96);
    EXPECT_EQ(note.centreY, 96);
    EXPECT_EQ(note.shown, 1);
    board->InitGrid(0);
    EXPECT_EQ(board->mState, GameBoard::Entering) << "a loaded level flies in";
}

TEST_F(LevelModel, TargetMapComesFromTheProfilesNormalisedCopy)
{
    LevelSketch level;
    level.pieces = {"AB", "C"};
    level.defs = {{'A', 6, 0}, {'B', 1, 0}, {'C', 3, 0}};
    level.targets = {".X", "3", "", "", "", ".......1"};  // the obstacle's cell says 0, a jewel's cell says 7
    auto board = Play(level);
    EXPECT_EQ(board->mTarget[0][0], 7);
    EXPECT_EQ(board->mTarget[1][0], 0);
    EXPECT_EQ(board->mTarget[0][1], 4);
}

TEST_F(LevelModel, SolverSpeedGrowsWithTheSolution)
{
    const struct {
        int runs;
        float speed;
    } cases[] = {{0, 8.0f}, {40, 12.0f}, {79, 15.9f}, {80, 16.0f}, {100, 16.0f}};
    for (const auto& c : cases) {
        LevelSketch level;
        level.pieces = {"A.B"};
        for (int i = 0; i < c.runs; ++i) level.steps.push_back({i % 2 ? 2 : 1, i % 2 ? 2 : 0});
        mFolders.AddLevel('e', 0, level);
        GameBoard board{GameBoard::ModelOnly{}};
        board.InitGrid(mFolders.LevelPath('e', 0).c_str());
        EXPECT_EQ(board.mSolutionMoves, c.runs);
        EXPECT_NEAR(board.mSolverSpeed, c.speed, 1e-4) << c.runs << " runs";
    }
}

TEST_F(LevelModel, RenumbersPiecesInReadingOrderByTheirLinks)
{
    LevelSketch level;
    level.pieces = {"GG.C", ".G.C", "....LL"};
    auto board = Play(level);
    board->BuildPieceIDs();
    EXPECT_EQ(PieceAt(*board, 0, 0), 1);
    EXPECT_EQ(PieceAt(*board, 1, 1), 1);
    EXPECT_EQ(PieceAt(*board, 3, 0), 2);
    EXPECT_EQ(PieceAt(*board, 3, 1), 2);
    EXPECT_EQ(PieceAt(*board, 4, 2), 3);
    EXPECT_EQ(PieceAt(*board, 5, 2), 3);
    EXPECT_EQ(PieceAt(*board, 2, 0), 0);
}

TEST_F(LevelModel, TwoByThreePieceGetsCentresOnTwoCells)
{
    LevelSketch level;
    level.pieces = {".AA", ".AA", ".AA"};
    level.defs = {{'A', 0, 16}};
    auto board = Play(level);
    std::set<std::pair<int, int>> centres;
    for (int x = 0; x < kGridWidth; ++x)
        for (int y = 0; y < kGridHeight; ++y)
            if (board->mGrid[x][y].centreFade == 1.0f) centres.insert({x, y});
    EXPECT_EQ(centres, (std::set<std::pair<int, int>>{{1, 0}, {1, 1}}));
}

TEST_F(LevelModel, AFileThatCannotBeOpenedLeavesTheModel)
{
    LevelSketch level;
    level.pieces = {"A"};
    auto board = Play(level);
    board->InitGrid((mFolders.LevelPath('e', 0) + ".missing").c_str());
    EXPECT_EQ(PieceAt(*board, 0, 0), 1);
}

// A level file that does not add up (a target the board cannot meet, more
// cells asking for a colour than its pieces have jewels, a cell no piece of
// its colour could cover, or a start that meets every target already) is
// refused like a missing one: the board holds nothing to move, hint or
// solve, and never records a result.
TEST_F(LevelModel, ALevelThatDoesNotAddUpIsRefused)
{
    LevelSketch good;
    good.pieces = {"A", "", "B"};
    good.defs = {{'B', 6, 0}};
    good.targets = {".0", "", "X"};
    good.solution = {".A"};
    good.steps = {{1, 1}};
    // The target of cell (1, 0), the fourth number of its record.
    auto withTarget = [&good](const std::string& target) {
        std::string text = LevelText(good);
        size_t record = text.find('\n') + 1;
        size_t fourth = record;
        for (int i = 0; i < 3; ++i) fourth = text.find(' ', fourth) + 1;
        text.replace(fourth, text.find(' ', fourth) - fourth, target);
        return text;
    };
    LevelSketch solved = good;
    solved.targets = {"0", "", "X"};
    LevelSketch noTargets = good;
    noTargets.targets = {"", "", "X"};
    LevelSketch twoForOne = good;
    twoForOne.targets = {".00", "", "X"};
    // A corner walled off by two obstacles takes a single jewel only.
    LevelSketch walled;
    walled.pieces = {"A", "", "", "", ".......B", "......C."};
    walled.defs = {{'B', 6, 0}, {'C', 6, 0}};
    walled.targets = {"", "", "", "", ".......X", "......X0"};
    LevelSketch walledPair = walled;
    walledPair.pieces[0] = "AA";
    walledPair.defs.push_back({'A', 0, 1});

    const struct {
        const char* name;
        std::string text;
        bool refused;
    } cases[] = {
        {"a level that adds up", LevelText(good), false},
        {"a start that is solved", LevelText(solved), true},
        {"no target but the obstacle's place", LevelText(noTargets), true},
        {"a target below the colours", withTarget("-3"), true},
        {"a target above them", withTarget("9"), true},
        {"a colour no piece has", withTarget("6"), true},
        {"two cells asking for the one jewel of their colour", LevelText(twoForOne), true},
        {"a single jewel for a walled corner", LevelText(walled), false},
        {"a pair that cannot fit into the walled corner", LevelText(walledPair), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mFolders.AddLevelText('e', 0, c.text);
        LoadProfile();
        gPlayerProfile.SetRecord(0, 7);
        auto board = StartLevel(0);
        EXPECT_EQ(board->mLevelRefused, c.refused);
        EXPECT_EQ(PieceAt(*board, 0, 0), c.refused ? 0 : PieceId('A'));
        if (!c.refused) continue;
        for (int x = 0; x < kGridWidth; ++x)
            for (int y = 0; y < kGridHeight; ++y) EXPECT_EQ(board->mTarget[x][y], 0) << x << "," << y;
        EXPECT_TRUE(board->mSolution.IsEmpty());
        EXPECT_TRUE(board->mHints.IsEmpty());
        board->ShowHint();
        Drag(*board, 0, 0, 1, 0);
        EXPECT_FALSE(board->IsCompleted());
        EXPECT_EQ(board->mState, GameBoard::Playing);
        EXPECT_EQ(gPlayerProfile.Record(0), 7);
        EXPECT_EQ(gPlayerProfile.Stars(0), 0);
    }
}

// The check itself, on positions a profile's map would never give the board
// (a map read differently from the grid): an obstacle's place asked for
// where no obstacle stands does not add up either.
TEST(LevelCheck, AnObstaclesPlaceNeedsItsObstacle)
{
    Cell grid[kGridWidth][kGridHeight];
    int32_t target[kGridWidth][kGridHeight] = {};
    for (auto& column : grid)
        for (Cell& cell : column) cell.Reset();
    grid[0][0].piece = 1;
    grid[0][0].colour = 2;
    grid[2][0].piece = 2;
    grid[2][0].colour = 2;
    target[1][0] = 3;
    char why[128] = "";
    EXPECT_TRUE(LevelAddsUp(grid, target, why, sizeof why)) << why;
    target[0][0] = 7;
    EXPECT_FALSE(LevelAddsUp(grid, target, why, sizeof why));
    EXPECT_STRNE(why, "");
    grid[0][0].colour = kObstacleColour;
    EXPECT_TRUE(LevelAddsUp(grid, target, why, sizeof why)) << why;
}

// A plus reaches every cell but the four corners, wherever it starts.
TEST(LevelCheck, AShapeMustFitOverItsTarget)
{
    Cell grid[kGridWidth][kGridHeight];
    for (auto& column : grid)
        for (Cell& cell : column) cell.Reset();
    for (auto [x, y] : {std::pair{3, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 3}}) {
        grid[x][y].piece = 1;
        grid[x][y].colour = 4;
    }
    char why[128] = "";
    for (auto [x, y, fits] : {std::tuple{7, 5, false}, {0, 0, false}, {6, 5, true}, {0, 1, true}}) {
        int32_t target[kGridWidth][kGridHeight] = {};
        target[x][y] = 5;
        EXPECT_EQ(LevelAddsUp(grid, target, why, sizeof why), fits) << x << "," << y << ": " << why;
    }
}

TEST_F(LevelModel, AShortFileLeavesTheRestEmpty)
{
    mFolders.AddLevelText('e', 0, "1 2 0 3 1 0\n2 3 0 0 0 0\n4");
    GameBoard board{GameBoard::ModelOnly{}};
    board.InitGrid(mFolders.LevelPath('e', 0).c_str());
    EXPECT_EQ(PieceAt(board, 0, 0), 1);
    EXPECT_EQ(PieceAt(board, 1, 0), 2);
    EXPECT_EQ(PieceAt(board, 2, 0), 4) << "the third record has only its piece id";
    EXPECT_EQ(board.mGrid[2][0].colour, 0);
    EXPECT_EQ(PieceAt(board, 3, 0), 0);
    EXPECT_TRUE(board.mSolution.IsEmpty());
    EXPECT_TRUE(board.mPieceInfos.IsEmpty());
}

// A type or colour outside the catalogue would index past it: such a cell
// is left empty and the rest of the level stays playable.
TEST_F(LevelModel, CellsWithTypesOrColoursOutOfRangeHoldNoPiece)
{
    LevelSketch level;
    level.pieces = {"ABCDE"};
    std::string text = LevelText(level);
    // Piece A gets type 21, B colour 7, C type -1, D colour -3; E stays good.
    auto replaceRecord = [&text](int index, const std::string& record) {
        size_t start = 0;
        for (int i = 0; i < index; ++i) start = text.find('\n', start) + 1;
        text.replace(start, text.find('\n', start) - start, record);
    };
    replaceRecord(0, "1 0 21 0 0 0");
    replaceRecord(1, "2 7 0 0 0 0");
    replaceRecord(2, "3 0 -1 0 0 0");
    replaceRecord(3, "4 -3 0 0 0 0");
    mFolders.AddLevelText('e', 0, text + "\n");
    GameBoard board{GameBoard::ModelOnly{}};
    board.InitGrid(mFolders.LevelPath('e', 0).c_str());
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PieceAt(board, x, 0), 0) << "cell " << x;
    EXPECT_EQ(PieceAt(board, 4, 0), 5);
}

TEST_F(LevelModel, SolutionStepsOutsideTheGridAreLeftOut)
{
    LevelSketch level;
    level.pieces = {"A"};
    level.steps = {{1, 3}, {1, 48}, {1, -1}, {0, 5}, {1, 47}};
    mFolders.AddLevel('e', 0, level);
    LevelFile file;
    ASSERT_TRUE(ReadLevelFile(mFolders.LevelPath('e', 0).c_str(), &file));
    ASSERT_EQ(file.solution.size(), 2u);
    EXPECT_EQ(file.solution[0].cell, 3);
    EXPECT_EQ(file.solution[1].cell, 47);
}

// Hostile counts cost no more than the file's own length: the reading ends
// with the file whatever a count claims.
TEST_F(LevelModel, HugeCountsEndWithTheFile)
{
    LevelSketch level;
    level.pieces = {"A"};
    std::string cells = LevelText(level);
    cells = cells.substr(0, cells.rfind("0\n0\n0\n"));
    LevelFile file;

    mFolders.AddLevelText('e', 0, cells + "0\n0\n2147483647\n1 9\n");
    ASSERT_TRUE(ReadLevelFile(mFolders.LevelPath('e', 0).c_str(), &file));
    ASSERT_EQ(file.solution.size(), 1u);
    EXPECT_EQ(file.solution[0].cell, 9);

    mFolders.AddLevelText('e', 0, cells + "2147483647\n1 5\n0\n1\n1 9\n");
    ASSERT_TRUE(ReadLevelFile(mFolders.LevelPath('e', 0).c_str(), &file));
    EXPECT_EQ(file.notes.size(), 3u) << "the notes take the rest of the file";
    EXPECT_TRUE(file.solution.empty());
}
