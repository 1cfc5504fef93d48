#pragma once
// Replays a level's stored solution the way the game's solver does: the
// piece of each step is lifted from its corner (the smallest x and y of its
// cells), carried horizontally to the step's column and then vertically to
// its row, and put down. Unlike the game, which trusts the file, the replay
// here refuses a step that would carry a piece over another piece, an
// obstacle or the edge.
#include <string>

#include "tools/levels/LevelFile.h"

namespace levels {

struct ReplayOutcome {
    int piece[kCells] = {};   // piece id on each cell at the end
    int colour[kCells] = {};  // and its colour
    int runs = 0;
};

bool ReplaySolution(const LevelFile& level, ReplayOutcome* out, std::string* error);

// The game's completion test on a replayed board.
bool ReplayIsSolved(const LevelFile& level, const ReplayOutcome& outcome);

}  // namespace levels
