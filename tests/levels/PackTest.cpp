// The shipped pack as the game will meet it: how many levels, their order,
// the tutorial's level and the hints shown from the start.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tools/levels/PackBuilder.h"
#include "tools/levels/Replay.h"
#include "tools/levels/Verify.h"

namespace levels {
namespace {

const std::string kFolder = std::string(FACETFALL_SOURCE_DIR) + "/data/levels/";

LevelFile Load(char letter, int index)
{
    std::string text, error;
    LevelFile level;
    EXPECT_TRUE(ReadTextFile(kFolder + LevelFileName(letter, index), &text));
    EXPECT_TRUE(ParseLevel(text, &level, &error)) << error;
    return level;
}

// The board's hint order: largest solution piece first; of equal sizes, the
// one whose first cell comes later in reading order.
std::vector<int> HintOrder(const LevelFile& level)
{
    std::vector<std::pair<int, int>> candidates;  // (id, size), newest first
    std::set<int> seen;
    for (const CellRecord& c : level.cells) {
        if (c.solution <= 0 || !seen.insert(c.solution).second) continue;
        int size = 0;
        for (const CellRecord& d : level.cells) size += d.solution == c.solution;
        if (size >= 2) candidates.insert(candidates.begin(), {c.solution, size});
    }
    std::vector<int> order;
    while (!candidates.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < candidates.size(); ++i) {
            if (candidates[i].second > candidates[best].second) best = i;
        }
        order.push_back(candidates[best].first);
        candidates.erase(candidates.begin() + static_cast<long>(best));
    }
    return order;
}

// Whether solution piece s lies exactly on its area in the replayed board.
bool InPlace(const LevelFile& level, const ReplayOutcome& board, int s)
{
    int g = -1;
    for (int cell = 0; cell < kCells; ++cell) {
        if (level.cells[cell].solution != s) continue;
        if (board.piece[cell] == 0 || (g >= 0 && board.piece[cell] != g)) return false;
        g = board.piece[cell];
    }
    for (int cell = 0; cell < kCells; ++cell) {
        if (board.piece[cell] == g && level.cells[cell].solution != s) return false;
    }
    return true;
}

TEST(Pack, FortyLevelsADifficultyInRisingOrder)
{
    for (char letter : kDifficultyLetters) {
        int previous = 0;
        for (int n = 0; n < kLevelsPerDifficulty; ++n) {
            const int runs = SolutionRuns(Load(letter, n).solution);
            EXPECT_GE(runs, previous) << LevelFileName(letter, n);
            previous = runs;
        }
        std::string text;
        EXPECT_FALSE(ReadTextFile(kFolder + LevelFileName(letter, kLevelsPerDifficulty), &text))
            << "the level scan would find a 41st " << letter << " level";
    }
    for (int n = 0; n < 4; ++n) {
        const int runs = SolutionRuns(Load('e', n).solution);
        EXPECT_GE(runs, 2);
        EXPECT_LE(runs, 4);
    }
    EXPECT_GE(SolutionRuns(Load('x', kLevelsPerDifficulty - 1).solution), 30);
}

TEST(Pack, TutorialLevelFollowsTheTutorialSteps)
{
    const LevelFile level = Load('e', 0);
    ASSERT_GE(level.solution.size(), 4u);
    // The demonstration: one piece (not piece 2) carried in two steps.
    EXPECT_EQ(level.solution[0].piece, level.solution[1].piece);
    EXPECT_NE(level.solution[0].piece, 2);
    // Then piece 2, of type 5, goes with its corner to (4, 3) in one run.
    EXPECT_EQ(level.solution[2].piece, 2);
    EXPECT_EQ(level.solution[2].cell, CellAt(4, 3));
    EXPECT_NE(level.solution[3].piece, 2);
    for (const CellRecord& c : level.cells) {
        if (c.piece == 2) {
            EXPECT_EQ(c.type, 5);
        }
    }
    // The hint after that shows a piece that is not in place yet.
    LevelFile firstRuns = level;
    firstRuns.solution.resize(3);
    ReplayOutcome board;
    std::string error;
    ASSERT_TRUE(ReplaySolution(firstRuns, &board, &error)) << error;
    const std::vector<int> hints = HintOrder(level);
    int shown = hints.back();
    for (size_t i = 0; i + 1 < hints.size(); ++i) {
        if (!InPlace(level, board, hints[i])) {
            shown = hints[i];
            break;
        }
    }
    EXPECT_FALSE(InPlace(level, board, shown));
    EXPECT_NE(shown, 2);
}

TEST(Pack, EveryLevelOfADifficultyShowsItsOwnPicture)
{
    for (char letter : kDifficultyLetters) {
        std::map<std::string, int> seen;
        for (int n = 0; n < kLevelsPerDifficulty; ++n) {
            const auto [at, fresh] = seen.emplace(LevelThumbnail(Load(letter, n)), n);
            EXPECT_TRUE(fresh) << LevelFileName(letter, n) << " shows the picture of "
                               << LevelFileName(letter, at->second) << ": " << at->first;
        }
    }
}

TEST(Pack, SomeLevelsRevealAHintAtStart)
{
    int revealing = 0;
    for (char letter : kDifficultyLetters) {
        for (int n = 0; n < kLevelsPerDifficulty; ++n) {
            const LevelFile level = Load(letter, n);
            bool any = false;
            for (const CellRecord& c : level.cells) any |= c.revealed != 0;
            EXPECT_EQ(any, RevealsHintAtStart(letter, n)) << LevelFileName(letter, n);
            revealing += any;
        }
    }
    EXPECT_GT(revealing, 0);
}

}  // namespace
}  // namespace levels
