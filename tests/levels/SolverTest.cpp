#include <gtest/gtest.h>

#include <random>
#include <set>

#include "tools/levels/Generator.h"
#include "tools/levels/Search.h"
#include "tools/levels/Solution.h"
#include "tools/levels/Verify.h"

namespace levels {
namespace {

Puzzle WithTarget(std::vector<Piece> pieces, Bits obstacles, std::vector<std::pair<int, int>> targets)
{
    Puzzle p;
    p.pieces = std::move(pieces);
    p.obstacles = obstacles;
    for (Bits m = obstacles; m; m &= m - 1) p.target[__builtin_ctzll(m)] = 7;
    for (auto [cell, colour] : targets) {
        p.target[cell] = colour + 1;
        p.targetMask[colour] |= Bit(cell);
    }
    return p;
}

// Unidirectional breadth-first search from the start: the depth of the
// first layer holding a goal.
int OptimumByLayers(const StateSpace& space, Key start)
{
    const Exploration e = Explore(space, {start}, 60, 50000000, true);
    for (size_t d = 0; d < e.layers.size(); ++d) {
        for (Key k : e.layers[d]) {
            if (space.IsGoal(Unscramble(k))) return static_cast<int>(d);
        }
    }
    return -1;
}

TEST(Solver, CountsARunAsOneMoveAndBlockersAsMoves)
{
    // A jewel that must go round a wall counts one move however long the way.
    Bits wall = 0;
    for (int y = 0; y < 5; ++y) wall |= Bit(CellAt(3, y));
    const Puzzle around = WithTarget({{1, 0, 1, CellAt(0, 0)}}, wall, {{CellAt(7, 0), 1}});
    // Two jewels in a dead-end corridor along row 0, the inner one wanted
    // outside: the outer one has to step aside first.
    Bits corridor = 0;
    for (int x = 0; x < 3; ++x) corridor |= Bit(CellAt(x, 1));
    const Puzzle deadEnd =
        WithTarget({{1, 0, 2, CellAt(0, 0)}, {2, 0, 3, CellAt(1, 0)}}, corridor, {{CellAt(7, 5), 2}});
    // Two interchangeable jewels swapped over: already solved.
    const Puzzle swapped =
        WithTarget({{1, 1, 4, CellAt(0, 0)}, {2, 1, 4, CellAt(4, 4)}}, 0, {{CellAt(0, 0), 4}, {CellAt(4, 4), 4}});
    struct Case {
        const char* what;
        const Puzzle* puzzle;
        int moves;
    };
    for (const Case& c :
         {Case{"around a wall", &around, 1}, Case{"dead end", &deadEnd, 2}, Case{"interchangeable", &swapped, 0}}) {
        const StateSpace space(*c.puzzle);
        const SolveResult r = SolveShortest(space, space.Encode(c.puzzle->pieces));
        ASSERT_EQ(r.status, SolveStatus::kSolved) << c.what;
        EXPECT_EQ(r.moves, c.moves) << c.what;
        EXPECT_EQ(r.path.size(), static_cast<size_t>(c.moves + 1)) << c.what;
        EXPECT_TRUE(space.IsGoal(r.path.back())) << c.what;
    }
}

TEST(Solver, ReportsAnUnsolvableLevel)
{
    // The target lies behind a closed wall.
    Bits wall = 0;
    for (int y = 0; y < kRows; ++y) wall |= Bit(CellAt(4, y));
    const Puzzle p = WithTarget({{1, 0, 0, CellAt(0, 0)}}, wall, {{CellAt(7, 0), 0}});
    const StateSpace space(p);
    EXPECT_EQ(SolveShortest(space, space.Encode(p.pieces)).status, SolveStatus::kUnsolvable);
}

TEST(Solver, MeetingInTheMiddleAgreesWithAPlainSearch)
{
    std::mt19937 random(11);
    int compared = 0;
    for (int trial = 0; compared < 12 && trial < 200; ++trial) {
        int colours[kCells];
        std::vector<Piece> solved;
        if (!RandomLayout(26, 5 + trial % 3, 4, 3, random, colours, &solved)) continue;
        GenerateRequest request;
        std::copy(colours, colours + kCells, request.colours);
        request.solved = solved;
        request.scramble = 3 + trial % 12;
        request.seed = random();
        request.maxStates = 300000;
        Generated g;
        std::string error;
        if (!GenerateLevel(request, &g, &error)) continue;
        Puzzle puzzle;
        ASSERT_TRUE(BuildPuzzle(g.level, &puzzle, &error)) << error;
        const StateSpace space(puzzle);
        const Key start = space.Encode(puzzle.pieces);
        const SolveResult r = SolveShortest(space, start);
        ASSERT_EQ(r.status, SolveStatus::kSolved);
        EXPECT_EQ(r.moves, g.optimum);
        EXPECT_EQ(r.moves, OptimumByLayers(space, start)) << "trial " << trial;
        // And the generated file passes the verifier with its proof.
        LevelReport report;
        VerifyLevel(FormatLevel(g.level), true, &report);
        EXPECT_TRUE(report.ok) << report.error;
        ++compared;
    }
    EXPECT_EQ(compared, 12);
}

TEST(Solver, FarthestStartIsTheComponentsEccentricity)
{
    std::mt19937 random(5);
    for (int trial = 0; trial < 100; ++trial) {
        int colours[kCells];
        std::vector<Piece> solved;
        if (!RandomLayout(5, 5, 4, 4, random, colours, &solved)) continue;
        GenerateRequest request;
        std::copy(colours, colours + kCells, request.colours);
        request.solved = solved;
        request.maxStates = 500000;
        Generated g;
        std::string error;
        if (!GenerateLevel(request, &g, &error) || g.optimum < 5) continue;
        Puzzle puzzle;
        ASSERT_TRUE(BuildPuzzle(g.level, &puzzle, &error)) << error;
        const StateSpace space(puzzle);
        // Nothing lies farther from the goals than the chosen start, and the
        // search from the start agrees.
        bool complete = false;
        const Exploration all = Explore(space, space.GoalKeys(100000, &complete), 1000, 2000000, false);
        ASSERT_TRUE(complete && all.complete);
        EXPECT_EQ(all.depth, g.optimum);
        EXPECT_EQ(SolveShortest(space, space.Encode(puzzle.pieces)).moves, g.optimum);
        return;
    }
    FAIL() << "no layout with a component of depth 5 or more";
}

// A path is a chain of single runs from the start to a goal.
void ExpectValidPath(const StateSpace& space, Key start, const std::vector<Key>& path)
{
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), start);
    EXPECT_TRUE(space.IsGoal(path.back()));
    for (size_t i = 1; i < path.size(); ++i) {
        bool linked = false;
        space.ForEachSuccessor(path[i - 1], [&](Key next) { linked |= next == path[i]; });
        EXPECT_TRUE(linked) << "run " << i;
    }
}

TEST(Solver, TheAnswerDependsNeitherOnThreadsNorOnBatches)
{
    // Six pieces on an open board: layers of tens of thousands of positions,
    // expanded on two threads and, with small batches, in many rounds, whose
    // first part is looked up in the other side's layer before any table.
    std::mt19937 random(3);
    int colours[kCells];
    std::vector<Piece> solved;
    while (!RandomLayout(0, 24, 6, 6, random, colours, &solved) || solved.size() != 6) {
    }
    const Puzzle puzzle = SolvedPuzzle(colours, solved);
    const StateSpace space(puzzle);
    // A walk that keeps away from where it has been, to get far from the goal.
    Key start = space.Encode(solved);
    std::set<Key> seen{start};
    for (int run = 0; run < 2000; ++run) {
        std::vector<Key> fresh;
        space.ForEachSuccessor(start, [&](Key k) {
            if (!seen.count(k)) fresh.push_back(k);
        });
        if (fresh.empty()) break;
        start = fresh[random() % fresh.size()];
        seen.insert(start);
    }
    struct Config {
        int threads;
        size_t batchKeys;
    };
    std::vector<SolveResult> results;
    for (const Config c : {Config{1, kDefaultBatchKeys}, Config{1, 4096}, Config{2, 4096}}) {
        SearchLimits limits;
        limits.threads = c.threads;
        limits.batchKeys = c.batchKeys;
        results.push_back(SolveShortest(space, start, limits));
        ASSERT_EQ(results.back().status, SolveStatus::kSolved);
        ExpectValidPath(space, start, results.back().path);
    }
    ASSERT_GT(results[0].stats.states, 50000u) << "the layers are too small to be split";
    EXPECT_EQ(results[0].moves, results[1].moves);
    EXPECT_EQ(results[1].path, results[2].path);
    EXPECT_EQ(results[1].stats.states, results[2].stats.states);
    EXPECT_EQ(results[1].stats.lookups, results[2].stats.lookups);
}

}  // namespace
}  // namespace levels
