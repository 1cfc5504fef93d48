/*
 * Checks a level from the cheapest test to the costliest: the text is parsed, the stored solution
 * is replayed, the solution map and recorded optimum are compared with that replay, and only then
 * may a search prove the optimum. The first failed test ends the level with one message, and
 * figures gathered before it stay in its report. The pack check repeats this over numbered files,
 * keeps the run counts by difficulty, and then holds the lines of stars.txt against them.
 */
#include "tools/levels/Verify.h"

#include <cstdio>
#include <set>

#include "tools/levels/Generator.h"
#include "tools/levels/Puzzle.h"
#include "tools/levels/Replay.h"
#include "tools/levels/Search.h"

namespace levels {

// A letter's position is its index into counts and runs in VerifyPack, and the letter test for
// stars.txt lines there repeats this order, so the two must change together.
const char kDifficultyLetters[3] = {'e', 'n', 'x'};

// The longest int prints as 11 characters, so a name needs at most 22 plus the terminator and fits
// the buffer.
std::string LevelFileName(char letter, int index)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%c_level%d.txt", letter, index);
    return buffer;
}

// Sets ok only on its last line, so every early return means failure. The other fields are not
// reset here, so the caller passes a fresh report.
void VerifyLevel(const std::string& text, bool prove, LevelReport* report)
{
    report->ok = false;
    LevelFile level;
    std::string error;
    Puzzle puzzle;
    if (!CheckCellLines(text, &error) || !ParseLevel(text, &level, &error) || !BuildPuzzle(level, &puzzle, &error)) {
        report->error = error;
        return;
    }
    report->pieces = static_cast<int>(puzzle.pieces.size());
    report->obstacles = static_cast<int>(puzzle.obstacleIds.size());
    // A set, because a piece may cover several revealed cells: solutions 3, 3 and 5 count as two
    // hints.
    std::set<int> revealed;
    for (const CellRecord& c : level.cells) {
        if (c.revealed) revealed.insert(c.solution);
    }
    report->revealed = static_cast<int>(revealed.size());
    if (level.solution.empty()) {
        report->error = "no stored solution";
        return;
    }
    ReplayOutcome outcome;
    if (!ReplaySolution(level, &outcome, &error)) {
        report->error = error;
        return;
    }
    report->runs = outcome.runs;
    if (!ReplayIsSolved(level, outcome)) {
        report->error = "the stored solution does not solve the level";
        return;
    }
    for (int cell = 0; cell < kCells; ++cell) {
        if (level.cells[cell].solution != outcome.piece[cell]) {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer, "cell (%d, %d): solution piece %d, but piece %d ends there",
                          CellX(cell), CellY(cell), level.cells[cell].solution, outcome.piece[cell]);
            report->error = buffer;
            return;
        }
    }
    if (level.ignored != report->runs) {
        report->error = "the recorded optimum differs from the stored solution's runs";
        return;
    }
    if (prove) {
        const StateSpace space(puzzle);
        if (!space.Valid()) {
            report->error = "more pieces than the solver handles";
            return;
        }
        // The search figures are copied before the status is looked at, so a failed proof still
        // reports what it cost.
        const SolveResult result = SolveShortest(space, space.Encode(puzzle.pieces));
        report->states = result.stats.states;
        report->lookups = result.stats.lookups;
        report->seconds = result.stats.seconds;
        report->peakBytes = result.stats.peakBytes;
        if (result.status != SolveStatus::kSolved) {
            report->error = result.status == SolveStatus::kTooLarge ? "too many positions to prove"
                                                                    : "the solver finds no solution";
            return;
        }
        report->optimum = result.moves;
        if (result.moves != report->runs) {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer, "stored solution has %d runs, the optimum is %d", report->runs,
                          result.moves);
            report->error = buffer;
            return;
        }
    }
    report->ok = true;
}

// A pack without a single level is not ok, even when no error was recorded.
bool PackReport::ok() const
{
    if (!errors.empty()) return false;
    for (const LevelReport& l : levels) {
        if (!l.ok) return false;
    }
    return !levels.empty();
}

PackReport VerifyPack(const std::string& folder, bool prove)
{
    PackReport pack;
    int counts[3] = {0, 0, 0};
    std::vector<int> runs[3];
    for (int d = 0; d < 3; ++d) {
        // The first unreadable number ends the difficulty: with files 0, 1 and 3 present, the
        // count is 2 and file 3 is not looked at.
        for (int n = 0;; ++n) {
            std::string text;
            const std::string name = LevelFileName(kDifficultyLetters[d], n);
            if (!ReadTextFile(folder + "/" + name, &text)) break;
            LevelReport report;
            report.name = name;
            VerifyLevel(text, prove, &report);
            // Pushed for failed levels too, so that the index into runs stays equal to the file
            // number.
            runs[d].push_back(report.runs);
            pack.levels.push_back(report);
            ++counts[d];
        }
        if (counts[d] == 0) pack.errors.push_back(std::string("no levels of difficulty ") + kDifficultyLetters[d]);
    }
    std::string text, error;
    std::vector<StarLine> stars;
    if (!ReadTextFile(folder + "/stars.txt", &text)) {
        pack.errors.push_back("stars.txt is missing");
        return pack;
    }
    if (!ParseStars(text, &stars, &error)) {
        pack.errors.push_back("stars.txt: " + error);
        return pack;
    }
    std::set<std::pair<int, int>> seen;
    for (const StarLine& s : stars) {
        const int d = s.letter == 'e' ? 0 : s.letter == 'n' ? 1 : 2;
        char where[32];
        std::snprintf(where, sizeof where, "stars.txt %c%d: ", s.letter, s.level);
        // Levels in stars.txt count from 1 while files count from 0, so e1 means e_level0.txt.
        // This test must come before runs is indexed with level - 1.
        if (s.level < 1 || s.level > counts[d]) {
            pack.errors.push_back(std::string(where) + "no such level");
            continue;
        }
        if (!seen.insert({d, s.level}).second) pack.errors.push_back(std::string(where) + "twice");
        const int gold = runs[d][s.level - 1];
        if (s.gold != gold) pack.errors.push_back(std::string(where) + "gold is not the optimum");
        // Silver is worked out from the line's own gold, so a wrong gold does not by itself raise
        // a second error here.
        if (s.silver != SilverFor(s.gold)) {
            pack.errors.push_back(std::string(where) + "silver does not follow the policy");
        }
    }
    // Only distinct lines of existing levels are in seen, so equal sizes mean that every level has
    // its line. With two levels, e1 given twice leaves one entry and fails.
    if (seen.size() != static_cast<size_t>(counts[0] + counts[1] + counts[2])) {
        pack.errors.push_back("stars.txt does not have one line per level");
    }
    return pack;
}

}  // namespace levels
