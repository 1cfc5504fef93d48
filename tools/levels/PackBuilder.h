#pragma once
// Builds the shipped pack: the tutorial level, then for each difficulty a
// pool of generated candidates from which 40 are chosen along a schedule of
// rising optimum.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/Generator.h"

namespace levels {

constexpr int kLevelsPerDifficulty = 40;

struct PackOptions {
  std::string folder;
  char difficulty = 'e';      // e, n or x
  std::uint32_t seed = 1;
  double seconds = 300;       // time to spend on the candidate pool
  std::uint64_t maxStates = 3000000;
};

// The first easy level, played by the tutorial: piece 1 is carried in two
// steps by the demonstration, piece 2 (of type 5) goes with its corner to
// cell (4, 3), and the hint then shows piece 3.
bool TutorialLevel(LevelFile* out, std::string* error);

// Generates the difficulty's 40 levels into options.folder; writes a line per
// level to `log`.
bool BuildDifficulty(const PackOptions& options, std::string* log, std::string* error);

// stars.txt for every level of the folder: gold is the stored solution's runs,
// silver follows SilverFor.
bool WriteStars(const std::string& folder, std::string* error);

// Levels whose largest hint is shown from the start.
bool RevealsHintAtStart(char difficulty, int index);

}  // namespace levels
