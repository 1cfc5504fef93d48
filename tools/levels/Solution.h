#pragma once
// Turning a shortest path of positions into the steps the game's solver
// replays: each step takes a piece's corner to a cell, first horizontally and
// then vertically, never through another piece; one run may need several.
#include <string>
#include <vector>

#include "tools/levels/LevelFile.h"
#include "tools/levels/Puzzle.h"
#include "tools/levels/StateSpace.h"

namespace levels {

// `pieces` are the level's pieces with their ids at the start; on success
// they are where the path leaves them.
bool StepsFromPath(const StateSpace& space, const Puzzle& puzzle, const std::vector<Key>& path,
                   std::vector<Piece>* pieces, std::vector<SolutionStep>* steps, std::string* error);

// The corners a piece passes on its way from `from` to `to`, horizontally
// first; true when each of them is in `free`.
bool StraightThenTurnFree(int from, int to, Bits free);

// The one-cell slides of a shortest way from `from` to `to` inside `free`
// (both ends included); empty when there is none.
std::vector<int> CellPath(int from, int to, Bits free);

// Covers `cells` (a way of one-cell slides) with as few replayable steps as
// the greedy choice of the farthest reachable corner gives.
std::vector<int> StepCorners(const std::vector<int>& cells, Bits free);

}  // namespace levels
