#pragma once

#include "base/Grid.h"
#include "storage/SolutionStep.h"

#include <vector>

// A level as its text file holds it: whitespace-separated decimal integers,
// 48 cell records row by row (piece id, colour, type, target, solution piece,
// revealed), the piece notes (a count and pairs of piece id and value), one
// integer that nothing uses, and the solution (a count and pairs of piece id
// and target cell).
struct LevelFileCell {
    int piece = 0;
    int colour = 0;
    int type = 0;
    int target = 0;
    int solutionPiece = 0;
    int revealed = 0;
};

struct LevelFileNote {
    int piece;
    int value;
};

struct LevelFile {
    LevelFileCell cells[kGridWidth][kGridHeight];  // [x][y]
    std::vector<LevelFileNote> notes;
    std::vector<SolutionStep> solution;
};

// Reads a level file through the file layer. False when it cannot be opened;
// a file that ends early leaves the values it does not hold at 0 and a count
// it does not hold at 0. A cell whose piece id, colour or type lies outside
// its range keeps its target and solution but holds no piece, and a solution
// step whose piece or cell is out of range is left out, so nothing read from
// the file can reach outside the grid or the piece catalogue.
bool ReadLevelFile(const char* path, LevelFile* out);

// Runs of a solution: consecutive steps of one piece count once.
int CountSolutionRuns(const std::vector<SolutionStep>& steps);
