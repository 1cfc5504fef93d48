#pragma once

#include "puzzle/Cell.h"

class PCImage;

// The keyboard's cursor on the puzzle board: the cell it highlights, and
// while the keyboard holds the lifted piece, what it takes to put the
// piece back where it was lifted.
struct BoardCursor {
    int x = 0, y = 0;  // the cell under the cursor
    // The piece the cursor is on and the cursor's cell in it, from its
    // corner: the cursor goes with the piece when something else moves it
    // (an undo, the solver).
    int piece = 0;
    int grabX = 0, grabY = 0;
    bool lifted = false;  // the keyboard holds the lifted piece
    // A slide across the one under way, made once the piece is at rest.
    int pendingDX = 0, pendingDY = 0;

    // The board before the lift, as Escape puts it back.
    int movesBefore = 0;
    int liftedPieceBefore = 0;
    bool shadowVisible = false;
    int shadowPiece = 0, shadowX = 0, shadowY = 0;
    PCImage** shadowImage = nullptr;
};

using CellGrid = Cell[kGridWidth][kGridHeight];

// Whether a cell holds a jewel of a piece (not an obstacle, not empty).
bool IsJewelCell(const CellGrid& grid, int x, int y);

// The cell of another piece the cursor goes to from (x, y) in the direction
// (dx, dy): of the jewels that lie that way, the nearest, counting a step
// across the direction as three along it; ties go to the nearer across, then
// to the first in reading order. False when none lies that way.
bool NextPieceCell(const CellGrid& grid, int x, int y, int dx, int dy, int* outX, int* outY);

// The corner of a piece in the grid: the smallest x and the smallest y of
// its cells. False when no cell holds it.
bool PieceCorner(const CellGrid& grid, int piece, int* x, int* y);

// The first cell of the next (or previous) piece in reading order, pieces
// read by their first cell and wrapping around; from a cell without a
// jewel, the first (or last) piece. False when the grid has no jewel.
bool PieceInReadingOrder(const CellGrid& grid, int x, int y, bool forward, int* outX, int* outY);
