#pragma once
// Builds the shipped pack: for each difficulty a pool of generated
// candidates, from which the levels are chosen, each with a picture of its
// own, along a schedule of rising optimum. A few levels stay as they are.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/Generator.h"

namespace levels {

constexpr int kLevelsPerDifficulty = 40;

struct PackOptions {
    std::string folder;
    char difficulty = 'e';  // e, n or x
    std::uint32_t seed = 1;
    double seconds = 300;  // time to spend on the candidate pool
    std::uint64_t maxStates = 3000000;
};

// The first easy level, played by the tutorial: piece 1 is carried in two
// steps by the demonstration, piece 2 (of type 5) goes with its corner to
// cell (4, 3), and the hint then shows piece 3.
bool TutorialLevel(LevelFile* out, std::string* error);

// Levels whose largest hint is shown from the start.
bool RevealsHintAtStart(char difficulty, int index);

// Levels that stay as they are when their difficulty is made again: the
// tutorial's, the next four (the game's own tests play them) and those that
// show a hint from the start (players have met the hint's lesson there).
bool KeptLevel(char difficulty, int index);

// Generates the difficulty's levels into options.folder, where the kept ones
// must already be (the tutorial's is written from TutorialLevel); writes a
// line per level to `log`.
bool BuildDifficulty(const PackOptions& options, std::string* log, std::string* error);

// stars.txt for every level of the folder: gold is the stored solution's runs,
// silver follows SilverFor.
bool WriteStars(const std::string& folder, std::string* error);

// The picture the level selection shows of a level (see Thumbnail).
std::string LevelThumbnail(const LevelFile& level);

}  // namespace levels
