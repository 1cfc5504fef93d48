#include <gtest/gtest.h>

#include "tools/levels/Replay.h"
#include "tools/levels/Solution.h"

namespace levels {
namespace {

// Piece 1, a single red jewel at (0, 0); piece 2, a blue jewel at (2, 0);
// target: red at (2, 2).
LevelFile Fixture(std::vector<SolutionStep> steps)
{
    LevelFile level;
    level.cells[CellAt(0, 0)] = {1, 2, 0, 0, 0, 0};
    level.cells[CellAt(2, 0)] = {2, 0, 0, 0, 2, 0};
    level.cells[CellAt(2, 2)].target = 3;
    level.cells[CellAt(2, 2)].solution = 1;
    level.solution = std::move(steps);
    return level;
}

TEST(Replay, CarriesHorizontallyFirstAndRefusesBlockedWays)
{
    struct Case {
        const char* what;
        std::vector<SolutionStep> steps;
        bool replays;
        bool solves;
    };
    const Case cases[] = {
        // Down to (0, 2), then right: free.
        {"down then right", {{1, CellAt(0, 2)}, {1, CellAt(2, 2)}}, true, true},
        // Straight to (2, 2) goes right along row 0 first, through piece 2.
        {"horizontal first hits piece 2", {{1, CellAt(2, 2)}}, false, false},
        {"a piece that does not exist", {{9, CellAt(2, 2)}}, false, false},
        {"off the grid", {{1, kCells}}, false, false},
        {"legal but not solving", {{1, CellAt(0, 3)}}, true, false},
    };
    for (const Case& c : cases) {
        ReplayOutcome outcome;
        std::string error;
        const LevelFile level = Fixture(c.steps);
        EXPECT_EQ(ReplaySolution(level, &outcome, &error), c.replays) << c.what << ": " << error;
        if (c.replays) {
            EXPECT_EQ(ReplayIsSolved(level, outcome), c.solves) << c.what;
        }
    }
}

TEST(Replay, RefusesToMoveAnObstacle)
{
    LevelFile level = Fixture({{3, CellAt(5, 5)}});
    level.cells[CellAt(4, 4)] = {3, 6, 0, 7, 3, 0};
    ReplayOutcome outcome;
    std::string error;
    EXPECT_FALSE(ReplaySolution(level, &outcome, &error));
}

TEST(Replay, LargePiecesCheckEveryCellOnTheWay)
{
    // A 3 x 2 block slides right past a jewel at (4, 2) that it would only
    // touch with its lower row.
    LevelFile level;
    for (int y = 1; y <= 2; ++y) {
        for (int x = 0; x <= 2; ++x) level.cells[CellAt(x, y)] = {1, 4, 15, 0, 0, 0};
    }
    level.cells[CellAt(4, 2)] = {2, 1, 0, 0, 0, 0};
    ReplayOutcome outcome;
    std::string error;
    level.solution = {{1, CellAt(3, 1)}};
    EXPECT_FALSE(ReplaySolution(level, &outcome, &error));
    level.solution = {{1, CellAt(1, 1)}};
    EXPECT_TRUE(ReplaySolution(level, &outcome, &error)) << error;
    EXPECT_EQ(outcome.piece[CellAt(3, 2)], 1);
    EXPECT_EQ(outcome.piece[CellAt(0, 1)], 0);
}

TEST(Solution, SplitsARunIntoReplayableSteps)
{
    // Free corners form a Z: right along row 0, down column 3, right along
    // row 3. Right-then-down reaches (3, 3) in one step; the last leg needs a
    // second one, because going right first from (0, 0) to column 6 is blocked.
    Bits free = 0;
    for (int x = 0; x <= 3; ++x) free |= Bit(CellAt(x, 0));
    for (int y = 0; y <= 3; ++y) free |= Bit(CellAt(3, y));
    for (int x = 3; x <= 6; ++x) free |= Bit(CellAt(x, 3));
    const std::vector<int> cells = CellPath(CellAt(0, 0), CellAt(6, 3), free);
    ASSERT_EQ(cells.size(), 10u);
    const std::vector<int> corners = StepCorners(cells, free);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[0], CellAt(3, 3));
    EXPECT_EQ(corners[1], CellAt(6, 3));
    EXPECT_TRUE(CellPath(CellAt(0, 0), CellAt(7, 5), free).empty());
}

}  // namespace
}  // namespace levels
