#pragma once
// Checks of the shipped level files and stars.txt: each file parses as the
// game parses it, every value is in range, the stored solution replays as the
// game's solver replays it and solves the level, the solution map shows where
// the pieces end, and the gold threshold is the number of runs of the stored
// solution and, with proofs, the proven fewest moves.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/LevelFile.h"

namespace levels {

struct LevelReport {
    std::string name;  // e.g. "e_level0.txt"
    bool ok = false;
    std::string error;
    int runs = 0;      // runs of the stored solution
    int optimum = -1;  // proven fewest moves, -1 when not proven
    int pieces = 0;
    int obstacles = 0;
    int revealed = 0;  // hints shown from the start
    std::uint64_t states = 0;
    std::uint64_t lookups = 0;
    double seconds = 0;
    std::size_t peakBytes = 0;
};

// One level file's text; proves the optimum when `prove`.
void VerifyLevel(const std::string& text, bool prove, LevelReport* report);

// The letters of the three difficulties, in order.
extern const char kDifficultyLetters[3];

// Every level of a folder, found as the game finds them (e_level0.txt,
// e_level1.txt, ... up to the first missing number), and its stars.txt.
struct PackReport {
    std::vector<LevelReport> levels;
    std::vector<std::string> errors;  // pack-wide problems (stars.txt, counts)
    bool ok() const;
};

PackReport VerifyPack(const std::string& folder, bool prove);

std::string LevelFileName(char letter, int index);

}  // namespace levels
