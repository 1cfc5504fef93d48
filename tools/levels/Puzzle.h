#pragma once
// A level's pieces, obstacles and target, checked for consistency: every
// piece's cells are exactly its shape at its corner, in one colour and type.
#include <string>
#include <vector>

#include "tools/levels/Catalogue.h"
#include "tools/levels/LevelFile.h"

namespace levels {

struct Piece {
    int id = 0;
    int type = 0;
    int colour = 0;
    int anchor = 0;  // top-left corner of the bounding box
};

struct Puzzle {
    Bits obstacles = 0;
    std::vector<int> obstacleIds;  // the id of each obstacle, in reading order
    std::vector<Piece> pieces;     // jewel pieces, in order of their first cell
    int target[kCells] = {};       // as the game uses it: 7 exactly on obstacles
    Bits targetMask[kJewelColours] = {};
};

// Builds the puzzle from a level file's cell records. Any record out of
// range or any piece that is not a catalogue shape is an error.
bool BuildPuzzle(const LevelFile& level, Puzzle* out, std::string* error);

// The game's target map: obstacles become 7 whatever the file says, a 7
// elsewhere becomes 0.
int NormalisedTarget(const CellRecord& cell);

// Every cell whose target v > 0 holds a jewel of colour v - 1.
bool IsSolved(const Puzzle& puzzle, const std::vector<Piece>& pieces);

}  // namespace levels
