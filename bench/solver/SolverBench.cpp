// How fast the solver proves optimums: every shipped level, two large
// layouts on one thread and on two, and the whole pack. Counters: positions
// stored, successor look-ups per second and per second of each thread,
// bytes per stored position, peak memory.
//   build/bench/solver/solver_bench [--benchmark_filter=Large]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "tools/levels/Generator.h"
#include "tools/levels/Search.h"
#include "tools/levels/Verify.h"

namespace {

using namespace levels;

// Turns the statistics of a search into counters. With no measured time or no stored states the
// ratios are reported as 0, which avoids a division by zero.
void Report(benchmark::State& state, const SearchStats& s, int moves, int threads)
{
    state.counters["moves"] = moves;
    state.counters["states"] = static_cast<double>(s.states);
    state.counters["lookups_per_s"] = s.seconds > 0 ? s.lookups / s.seconds : 0;
    state.counters["per_thread"] = s.seconds > 0 ? s.lookups / s.seconds / threads : 0;
    state.counters["bytes_per_state"] =
        s.states ? static_cast<double>(s.storedBytes) / static_cast<double>(s.states) : 0;
    // The unit is 1 << 20 bytes, so 3145728 bytes show as 3.
    state.counters["peak_MB"] = static_cast<double>(s.peakBytes) / (1 << 20);
}

// The state space and the start key are built before the loop, so the time covers the search
// alone. The counters describe the last iteration's result.
void SolvePuzzle(benchmark::State& state, const Puzzle& puzzle, int threads)
{
    const StateSpace space(puzzle);
    const Key start = space.Encode(puzzle.pieces);
    SearchLimits limits;
    limits.threads = threads;
    SolveResult result;
    for (auto _ : state) {
        result = SolveShortest(space, start, limits);
        benchmark::DoNotOptimize(result.moves);
    }
    Report(state, result.stats, result.moves, threads);
}

void ShippedLevel(benchmark::State& state, const std::string& path)
{
    std::string text, error;
    LevelFile level;
    Puzzle puzzle;
    // Each step needs the output of the one before, and the || stops at the first that fails.
    if (!ReadTextFile(path, &text) || !ParseLevel(text, &level, &error) || !BuildPuzzle(level, &puzzle, &error)) {
        state.SkipWithError(("cannot load " + path).c_str());
        // SkipWithError only marks the run as failed; the return keeps an unloaded puzzle away
        // from the solver.
        return;
    }
    SolvePuzzle(state, puzzle, kDefaultThreads);
}

// A layout scrambled far from its solved position: `pieces` pieces on an
// open board (sparse) or nearly full one (dense).
Puzzle LargeLayout(int pieces, int freeCells, std::uint32_t seed)
{
    // The one generator drives both the layout and the walk, so a given seed repeats the same
    // choices.
    std::mt19937 random(seed);
    int colours[kCells];
    std::vector<Piece> solved;
    // Draws again until RandomLayout succeeds with exactly the wanted number of pieces. There is
    // no limit on the attempts, so the arguments must allow such a layout.
    for (;;) {
        if (!RandomLayout(0, freeCells, 6, pieces > 8 ? 4 : 6, random, colours, &solved)) continue;
        if (static_cast<int>(solved.size()) != pieces) continue;
        break;
    }
    Puzzle puzzle = SolvedPuzzle(colours, solved);
    const StateSpace space(puzzle);
    // A walk that avoids where it has been, to get far from the goal.
    Key at = space.Encode(solved);
    std::set<Key> seen{at};
    for (int run = 0; run < 3000; ++run) {
        std::vector<Key> next, fresh;
        // next takes every successor, fresh only those the walk has not visited yet.
        space.ForEachSuccessor(at, [&](Key k) {
            next.push_back(k);
            if (!seen.count(k)) fresh.push_back(k);
        });
        // Prefers a new position; when all successors are known it steps back onto one of them, so
        // that the walk can leave a dead end.
        at = fresh.empty() ? next[random() % next.size()] : fresh[random() % fresh.size()];
        seen.insert(at);
    }
    // Only the pieces are replaced; the rest of the puzzle stays as SolvedPuzzle made it from the
    // solved layout.
    puzzle.pieces = space.Decode(at);
    return puzzle;
}

// Times the verification of the whole folder. Look-ups, seconds and states are summed over the
// levels, while the peak is the largest of any single level. The look-up rate divides by the
// levels' own summed seconds, not by the benchmark's elapsed time.
void WholePack(benchmark::State& state)
{
    const std::string folder = std::string(FACETFALL_SOURCE_DIR) + "/data/levels";
    double lookups = 0, seconds = 0, states = 0, peak = 0;
    for (auto _ : state) {
        const PackReport pack = VerifyPack(folder, true);
        if (!pack.ok()) state.SkipWithError("the pack does not verify");
        for (const LevelReport& l : pack.levels) {
            lookups += static_cast<double>(l.lookups);
            seconds += l.seconds;
            states += static_cast<double>(l.states);
            peak = std::max(peak, static_cast<double>(l.peakBytes));
        }
    }
    state.counters["states"] = states;
    state.counters["peak_MB"] = peak / (1 << 20);
    state.counters["lookups_per_s"] = seconds > 0 ? lookups / seconds : 0;
}

}  // namespace

// Registers the benchmarks at run time, because their names and arguments come from loops; this
// must be done before RunSpecifiedBenchmarks.
int main(int argc, char** argv)
{
    const std::string folder = std::string(FACETFALL_SOURCE_DIR) + "/data/levels/";
    for (char letter : kDifficultyLetters) {
        for (int n = 0; n < 40; ++n) {
            const std::string name = LevelFileName(letter, n);
            // The path is stored with the registration and passed to ShippedLevel after the state.
            // One iteration means that each level is solved once.
            benchmark::RegisterBenchmark(("Level/" + name).c_str(), ShippedLevel, folder + name)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    // Both layouts are made before any benchmark runs, so the long random walks do not count in
    // the timings, and both thread counts get the same puzzle.
    static const Puzzle sparse = LargeLayout(6, 48 - 24, 3);
    static const Puzzle dense = LargeLayout(16, 10, 4);
    for (int threads : {1, 2}) {
        const std::string suffix = "/threads:" + std::to_string(threads);
        benchmark::RegisterBenchmark(("Large/sparse6" + suffix).c_str(), SolvePuzzle, sparse, threads)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Large/dense16" + suffix).c_str(), SolvePuzzle, dense, threads)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("WholePack", WholePack)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
