#pragma once

#include "base/Grid.h"

#include <cstdint>
#include <functional>
#include <vector>

// board.bin, the game in progress, in the data folder: field by field,
// little-endian, the level (or -1 when nothing is worth resuming, and then
// nothing else), the difficulty, the 48 cells row by row (colour, piece,
// type, four link bytes), the undo steps most recent first (piece, cell, one
// byte real, three spare bytes), the moves, the hints not yet shown and the
// hints revealed, each list behind its count. The target map, solution,
// notes, record and thresholds come from the level file and the profile
// when the level loads. The puzzle board decides what the values mean; this
// file knows only where they stand.

struct BoardFileCell {
    int32_t colour = 0;
    int32_t piece = 0;
    int32_t type = 0;
    uint8_t link[kDirections] = {};
};

struct BoardFileStep {
    int32_t piece = 0;
    int32_t cell = 0;
    uint8_t real = 0;
};

struct BoardFile {
    static constexpr int32_t kNoGame = -1;

    int32_t level = kNoGame;
    int32_t difficulty = 0;
    BoardFileCell cells[kGridWidth][kGridHeight];  // [x][y]
    std::vector<BoardFileStep> undoSteps;          // most recent first
    int32_t moves = 0;
    std::vector<int32_t> hints;     // solution pieces still to reveal, in order
    std::vector<int32_t> revealed;  // most recent first
};

// Writes board.bin whole (a safe save); with level kNoGame the marker
// alone. False when it could not be written.
bool SaveBoardFile(const BoardFile& game);

// Reads board.bin into *game, as far as the file goes: a value the file does
// not hold keeps what *game had, and a list whose count it does not hold is
// empty. Once the level and the difficulty are read, `begin` is called; it
// may set what the cells keep that the file does not hold, and answers
// false to read no further (a game that is not resumed). False when there is
// no file, or not even its level.
bool ReadBoardFile(BoardFile* game, const std::function<bool(BoardFile*)>& begin);

// The level board.bin keeps; kNoGame when there is none (no file, a file
// too short, or the marker).
int32_t BoardFileLevel();

// Writes the marker alone: no game in progress.
void ClearBoardFile();
