/*
 * Runs the level pack in data/levels through the game's own loader and solver. SetUp copies the
 * files into the test's folders and loads the profile, after which the tests go through each
 * difficulty and level the profile counts. One test checks the thresholds; the other compares the
 * loaded board with the file, checks the pieces against their shapes and replays the stored
 * solution frame by frame. Without a pack the tests are skipped.
 */
#include "tests/puzzle/PuzzleFixture.h"

#include "storage/LevelFile.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Indexed by difficulty, 0 to 2; the letter starts a level's file name and its label in the
// failure messages.
const char kLetters[] = "enx";

// The pack as it ships: data/levels holds the level files and stars.txt.
fs::path PackFolder()
{
    return fs::path(FACETFALL_SOURCE_DIR) / "data" / "levels";
}

// Whether the cells of one piece lie exactly on its type's shape.
bool MatchesItsShape(const GameBoard& board, int piece, std::string* why)
{
    // The corner is the smallest x and the smallest y taken separately, so it may be a cell the
    // piece does not cover, as with a shape whose top left is empty. The piece must have at least
    // one cell on the grid, because type is read from its cells and then used as an index.
    int cornerX = kGridWidth, cornerY = kGridHeight, type = -1, cells = 0;
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            if (board.mGrid[x][y].piece != piece) continue;
            cornerX = std::min(cornerX, x);
            cornerY = std::min(cornerY, y);
            type = board.mGrid[x][y].type;
            ++cells;
        }
    }
    const PieceType& shape = board.mPieceTypes[type];
    int shapeCells = 0;
    for (int i = 0; i < kPieceBox; ++i) {
        for (int j = 0; j < kPieceBox; ++j) {
            shapeCells += shape.shape[i][j];
            bool inside = InsideGrid(cornerX + i, cornerY + j);
            bool here = inside && board.mGrid[cornerX + i][cornerY + j].piece == piece;
            // This finds shape cells the piece lacks. Cells beyond the shape are found by the
            // count after the loops: if all 3 shape cells are present but the piece has 4, one
            // lies outside.
            if (shape.shape[i][j] && !here) {
                *why = "piece " + std::to_string(piece) + " does not fill its type " + std::to_string(type);
                return false;
            }
        }
    }
    if (cells != shapeCells) *why = "piece " + std::to_string(piece) + " has cells beyond its shape";
    return cells == shapeCells;
}

// Whether the lifted piece, where it is drawn now, overlaps a piece on the
// grid.
bool LiftedOverlapsTheGrid(const GameBoard& board)
{
    // Relies on the lifted piece having been taken off the grid, since it would otherwise overlap
    // its own cells.
    for (int i = 0; i < kPieceBox; ++i) {
        for (int j = 0; j < kPieceBox; ++j) {
            if (board.mLifted[i][j].piece <= 0) continue;
            // Positions are in pixels, so a cell between two columns touches both. With left at 2
            // * kCellSize the loop visits column 2 alone; one pixel further it visits 2 and 3.
            // Subtracting 1 from the far edge keeps an aligned cell from touching its neighbour.
            int left = board.mPieceX + kCellSize * i, top = board.mPieceY + kCellSize * j;
            for (int x = left / kCellSize; x <= (left + kCellSize - 1) / kCellSize; ++x)
                for (int y = top / kCellSize; y <= (top + kCellSize - 1) / kCellSize; ++y)
                    if (!InsideGrid(x, y) || board.mGrid[x][y].piece != 0) return true;
        }
    }
    return false;
}

class ShippedLevels : public PuzzleTest {
protected:
    void SetUp() override
    {
        // The directory test comes first because is_empty throws on a path that does not exist.
        if (!fs::is_directory(PackFolder()) || fs::is_empty(PackFolder())) GTEST_SKIP() << "no level pack";
        for (const fs::directory_entry& file : fs::directory_iterator(PackFolder())) {
            std::ifstream in(file.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::string name = file.path().filename().string();
            if (name == "stars.txt")
                mFolders.SetStars(text.str());
            else if (name.size() > 7 && name.substr(1, 6) == "_level")
                mFolders.AddLevelText(name[0], std::stoi(name.substr(7)), text.str());
        }
        // The profile is loaded after the loop because directory order is unspecified, and the
        // stars may be copied before or after the levels they belong to.
        LoadProfile();
    }
};

}  // namespace

TEST_F(ShippedLevels, EveryDifficultyHasLevelsWithThresholds)
{
    for (int d = 0; d < 3; ++d) {
        // A difficulty without levels would otherwise pass, as the loop below would check nothing.
        ASSERT_GT(gPlayerProfile.LevelCount(d), 0) << kLetters[d];
        for (int n = 0; n < gPlayerProfile.LevelCount(d); ++n) {
            const LevelInfo* info = gPlayerProfile.GetLevelInfo(n, d);
            EXPECT_GT(info->mGoldThreshold, 0) << kLetters[d] << n + 1;
            EXPECT_LE(info->mGoldThreshold, info->mSilverThreshold) << kLetters[d] << n + 1;
        }
    }
}

// Every level loads whole, is not solved at the start, and its stored
// solution, replayed as the computer plays it, never passes through a piece
// and solves it.
TEST_F(ShippedLevels, EveryLevelLoadsAndItsSolutionSolvesIt)
{
    for (int d = 0; d < 3; ++d) {
        // StartLevel takes just the level's index, so the difficulty has to be set beforehand.
        gPlayerProfile.SetDifficulty(d);
        for (int n = 0; n < gPlayerProfile.LevelCount(d); ++n) {
            std::string name = std::string(1, kLetters[d]) + std::to_string(n + 1);
            char path[512];
            PlayerProfile::LevelFileName(path, sizeof path, d, n);
            LevelFile file;
            // The file is also read apart from the board, to give the cells something to be
            // compared with below.
            ASSERT_TRUE(ReadLevelFile(path, &file)) << name;

            auto board = StartLevel(n);
            ASSERT_FALSE(board->mLevelRefused) << name << " does not add up";
            std::map<int, int> pieces;
            for (int x = 0; x < kGridWidth; ++x) {
                for (int y = 0; y < kGridHeight; ++y) {
                    const Cell& cell = board->mGrid[x][y];
                    EXPECT_EQ(cell.piece, file.cells[x][y].piece) << name << ": a cell was refused";
                    // Obstacles are left out, so the shape check covers the movable pieces, and a
                    // solution step that names an obstacle fails as one for an absent piece does.
                    if (cell.piece > 0 && cell.colour < kObstacleColour) pieces[cell.piece] = cell.type;
                }
            }
            for (auto [piece, type] : pieces) {
                std::string why;
                EXPECT_TRUE(MatchesItsShape(*board, piece, &why)) << name << ": " << why;
            }
            ASSERT_FALSE(board->mSolution.IsEmpty()) << name;
            board->mSolution.ForEach([&](const SolutionStep& step) {
                EXPECT_EQ(pieces.count(step.piece), 1u) << name << ": a step for piece " << step.piece;
            });
            EXPECT_FALSE(board->IsCompleted()) << name << " is solved before the first move";

            board->mState = GameBoard::Solving;
            board->Solve();
            bool overlapped = false;
            // The frame limit keeps a stuck replay from hanging the test; the state is then still
            // Solving and the check for Merging fails.
            for (int frame = 0; frame < 20000 && board->mState == GameBoard::Solving; ++frame) {
                board->UpdatePiece(kFrame);
                // The state is tested again because UpdatePiece may just have placed the last
                // piece, which now stands on the grid and must not be compared with itself.
                overlapped = overlapped || (board->mState == GameBoard::Solving && LiftedOverlapsTheGrid(*board));
            }
            EXPECT_FALSE(overlapped) << name << ": the replay passes through a piece";
            EXPECT_EQ(board->mState, GameBoard::Merging) << name;
            EXPECT_TRUE(board->IsCompleted()) << name << ": the stored solution does not solve it";
        }
    }
}
