// levels: the level pack's tool.
//   levels solve FILE               fewest moves of a level file, and the solution
//   levels verify FOLDER [--quick]  checks every level and stars.txt (--quick: no proofs)
//   levels stats FOLDER             one line per level, and a summary per difficulty
//   levels generate FOLDER e|n|x [--seed N] [--seconds S]
//   levels stars FOLDER             writes stars.txt from the level files
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/levels/PackBuilder.h"
#include "tools/levels/Puzzle.h"
#include "tools/levels/Search.h"
#include "tools/levels/Solution.h"
#include "tools/levels/Verify.h"

namespace {

using namespace levels;

// Returns the exit status for a wrong command line, 2, which keeps it apart from the 1 of a
// command that ran and failed.
int Usage()
{
    std::fprintf(stderr,
                 "usage: levels solve FILE | verify FOLDER [--quick] | stats FOLDER |\n"
                 "       generate FOLDER e|n|x [--seed N] [--seconds S] | stars FOLDER\n");
    return 2;
}

// Searches from the level's start position and does not consult the solution stored in the file,
// so it also serves for a level that has none yet. Status 0 means that a shortest solution was
// found and printed.
int Solve(const char* path)
{
    std::string text, error;
    LevelFile level;
    Puzzle puzzle;
    if (!ReadTextFile(path, &text)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    if (!ParseLevel(text, &level, &error) || !BuildPuzzle(level, &puzzle, &error)) {
        std::fprintf(stderr, "%s: %s\n", path, error.c_str());
        return 1;
    }
    const StateSpace space(puzzle);
    if (!space.Valid()) {
        std::fprintf(stderr, "%s: more pieces than the solver handles\n", path);
        return 1;
    }
    const SolveResult result = SolveShortest(space, space.Encode(puzzle.pieces));
    if (result.status != SolveStatus::kSolved) {
        std::printf("%s: %s\n", path, result.status == SolveStatus::kTooLarge ? "too many positions" : "no solution");
        return 1;
    }
    // StepsFromPath gets the pieces through a pointer it may write to, so it is handed a copy and
    // puzzle keeps the start position.
    std::vector<Piece> pieces = puzzle.pieces;
    std::vector<SolutionStep> steps;
    if (!StepsFromPath(space, puzzle, result.path, &pieces, &steps, &error)) {
        std::fprintf(stderr, "%s: %s\n", path, error.c_str());
        return 1;
    }
    std::printf("optimum %d, %llu positions, %.3f s\nsteps:", result.moves,
                static_cast<unsigned long long>(result.stats.states), result.stats.seconds);
    for (const SolutionStep& s : steps) std::printf(" (%d, %d)", s.piece, s.cell);
    std::printf("\n");
    return 0;
}

// Groups the levels by the first letter of their file names. The optimum range comes from the runs
// of the stored solutions, so it is filled in without proofs as well.
void PrintSummary(const PackReport& pack, double seconds)
{
    for (char letter : kDifficultyLetters) {
        // The start values lie outside the expected run counts, so the first level of a letter
        // replaces both low and high.
        int count = 0, low = 1 << 30, high = -1;
        double time = 0;
        std::string hardest;
        for (const LevelReport& l : pack.levels) {
            if (l.name[0] != letter) continue;
            ++count;
            low = std::min(low, l.runs);
            // The strict comparison keeps the earliest level when several share the highest count.
            if (l.runs > high) high = l.runs, hardest = l.name;
            // Adds up search time only, while the total printed at the end also covers reading,
            // parsing and replaying.
            time += l.seconds;
        }
        std::printf("%c: %d levels, optimum %d..%d, hardest %s, proofs %.2f s\n", letter, count, count ? low : 0, high,
                    hardest.c_str(), time);
    }
    std::printf("total %.2f s\n", seconds);
}

// Serves both verify and stats: table adds a row for each level, and failures are printed either
// way. The result is the exit status, 0 only when every level and the pack-wide checks passed.
int Verify(const char* folder, bool prove, bool table)
{
    // The steady clock does not jump when the system time is set, so the difference is real
    // elapsed time.
    const auto begin = std::chrono::steady_clock::now();
    const PackReport pack = VerifyPack(folder, prove);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (table) {
        std::printf("level            optimum pieces obstacles hints   states      time\n");
    }
    for (const LevelReport& l : pack.levels) {
        if (!l.ok) std::printf("%s: FAILED: %s\n", l.name.c_str(), l.error.c_str());
        if (table) {
            // Without proofs optimum is still -1, so the column shows the stored solution's runs
            // instead.
            std::printf("%-16s %7d %6d %9d %5d %8llu %8.3f s\n", l.name.c_str(), prove ? l.optimum : l.runs, l.pieces,
                        l.obstacles, l.revealed, static_cast<unsigned long long>(l.states), l.seconds);
        }
    }
    for (const std::string& e : pack.errors) std::printf("FAILED: %s\n", e.c_str());
    PrintSummary(pack, seconds);
    std::printf("%s: %zu levels %s\n", folder, pack.levels.size(), pack.ok() ? "verified" : "FAILED");
    return pack.ok() ? 0 : 1;
}

// Reads argv[3] without a test, so main must have made sure of at least four arguments.
int Generate(int argc, char** argv)
{
    PackOptions options;
    options.folder = argv[2];
    // Only the first character counts, so "easy" selects e.
    options.difficulty = argv[3][0];
    if (std::strchr("enx", options.difficulty) == nullptr) return Usage();
    // Options come as name and value pairs from index 4. The bound on i + 1 keeps the value inside
    // argv.
    for (int i = 4; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seed")) options.seed = std::strtoul(argv[i + 1], nullptr, 10);
        if (!std::strcmp(argv[i], "--seconds")) options.seconds = std::atof(argv[i + 1]);
    }
    std::string log, error;
    const bool ok = BuildDifficulty(options, &log, &error);
    // The log is printed before the result is judged, so a failed build still shows how far it
    // got.
    std::fputs(log.c_str(), stdout);
    if (!ok) std::fprintf(stderr, "generate: %s\n", error.c_str());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Every command needs a word after it, so argv[2] may be used freely below this test.
    if (argc < 3) return Usage();
    const std::string command = argv[1];
    if (command == "solve") return Solve(argv[2]);
    // --quick is looked for only right after the folder. stats has no such switch and runs the
    // proofs every time.
    if (command == "verify") return Verify(argv[2], !(argc > 3 && !std::strcmp(argv[3], "--quick")), false);
    if (command == "stats") return Verify(argv[2], true, true);
    if (command == "generate" && argc >= 4) return Generate(argc, argv);
    if (command == "stars") {
        std::string error;
        if (!WriteStars(argv[2], &error)) {
            std::fprintf(stderr, "stars: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    return Usage();
}
