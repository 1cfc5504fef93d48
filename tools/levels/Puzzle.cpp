/*
 * Turns the cell records of a level file into the form the puzzle code works on, pieces with a
 * type and an anchor plus bit masks of cells, and tests whether an arrangement of pieces meets the
 * target. BuildPuzzle first gathers the cells of each piece number, then checks each group against
 * its shape; the first broken rule ends it with a message. IsSolved relies on the colour masks
 * that BuildPuzzle fills in.
 */
#include "tools/levels/Puzzle.h"

#include <cstdio>
#include <map>

namespace levels {
namespace {

std::string CellError(int cell, const char* what)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "cell (%d, %d): %s", CellX(cell), CellY(cell), what);
    return buffer;
}

std::string PieceError(int id, const char* what)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "piece %d: %s", id, what);
    return buffer;
}

}  // namespace

// An obstacle standing on the cell decides the 7, whatever target is stored; a stored 7 without an
// obstacle counts as no requirement.
int NormalisedTarget(const CellRecord& cell)
{
    if (cell.colour == kObstacleColour && cell.piece > 0) return 7;
    return cell.target == 7 ? 0 : cell.target;
}

// `out` is reset first and filled along the way, so after a failure it holds only part of a
// puzzle.
bool BuildPuzzle(const LevelFile& level, Puzzle* out, std::string* error)
{
    *out = Puzzle();
    struct Gathered {
        Bits cells = 0;
        int colour = -1;
        int type = -1;
        int first = -1;
    };
    std::map<int, Gathered> byId;
    for (int cell = 0; cell < kCells; ++cell) {
        const CellRecord& c = level.cells[cell];
        if (c.piece < 0 || c.colour < 0 || c.colour > kObstacleColour || c.type < 0 || c.type >= kTypeCount ||
            c.target < 0 || c.target > 7 || c.solution < 0 || c.revealed < 0 || c.revealed > 1) {
            *error = CellError(cell, "value out of range");
            return false;
        }
        if (c.piece == 0) {
            if (c.colour != 0 || c.type != 0) {
                *error = CellError(cell, "empty cell with a colour or type");
                return false;
            }
        } else {
            Gathered& g = byId[c.piece];
            if (g.first < 0) {
                g.first = cell;
                g.colour = c.colour;
                g.type = c.type;
            } else if (g.colour != c.colour || g.type != c.type) {
                *error = PieceError(c.piece, "cells of different colour or type");
                return false;
            }
            g.cells |= Bit(cell);
        }
        const bool obstacle = c.piece > 0 && c.colour == kObstacleColour;
        if (obstacle != (c.target == 7)) {
            *error = CellError(cell, "target 7 must mark exactly the obstacles");
            return false;
        }
        if (c.revealed && c.solution == 0) {
            *error = CellError(cell, "revealed hint on a cell outside the solution");
            return false;
        }
        out->target[cell] = NormalisedTarget(c);
        if (out->target[cell] >= 1 && out->target[cell] <= kJewelColours) {
            out->targetMask[out->target[cell] - 1] |= Bit(cell);
        }
    }
    // Pieces are listed by their first cell, not by their number: piece 9 starting at cell 0 comes
    // before piece 2 starting at cell 5.
    std::map<int, int> firstCellToId;
    for (const auto& [id, g] : byId) firstCellToId[g.first] = id;
    for (const auto& [first, id] : firstCellToId) {
        const Gathered& g = byId[id];
        if (g.colour == kObstacleColour) {
            if (g.cells != Bit(first) || g.type != 0) {
                *error = PieceError(id, "an obstacle is one cell of type 0");
                return false;
            }
            out->obstacles |= g.cells;
            out->obstacleIds.push_back(id);
            continue;
        }
        int minX = kCols, minY = kRows;
        for (int cell = 0; cell < kCells; ++cell) {
            if (!(g.cells & Bit(cell))) continue;
            if (CellX(cell) < minX) minX = CellX(cell);
            if (CellY(cell) < minY) minY = CellY(cell);
        }
        // The corner of the bounding box need not belong to the piece: cells (1, 0), (0, 1) and
        // (1, 1) give the anchor (0, 0).
        const int anchor = CellAt(minX, minY);
        if (Placement(g.type, anchor) != g.cells) {
            *error = PieceError(id, "cells do not form its shape");
            return false;
        }
        out->pieces.push_back({id, g.type, g.colour, anchor});
    }
    return true;
}

// Cells without a requirement may be covered or not. `pieces` must hold jewels only, since the
// colour is used as an index.
bool IsSolved(const Puzzle& puzzle, const std::vector<Piece>& pieces)
{
    Bits covered[kJewelColours] = {};
    for (const Piece& p : pieces) covered[p.colour] |= Placement(p.type, p.anchor);
    for (int c = 0; c < kJewelColours; ++c) {
        // Any wanted cell not covered by its own colour leaves a bit here; a piece of another
        // colour does not help.
        if (puzzle.targetMask[c] & ~covered[c]) return false;
    }
    return true;
}

}  // namespace levels
