/*
 * Plays a level's stored steps on a copy of its cells and reports the board that results.
 * ReplaySolution copies piece ids and colours into the outcome, then plays the steps in order,
 * each on the board the one before it left. The first step that cannot be played ends the replay
 * with a message and false, and the outcome keeps the board as it stood at that moment.
 * ReplayIsSolved compares a finished board with the level's target, so it belongs after a replay
 * that returned true.
 */
#include "tools/levels/Replay.h"

#include <cstdio>

#include "tools/levels/Puzzle.h"

namespace levels {
namespace {

std::string StepError(int index, const char* what)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "solution step %d: %s", index + 1, what);
    return buffer;
}

// Cell offsets are relative to the piece's corner; 16 entries hold a full 4 x 4 box.
struct Lifted {
    int dx[16], dy[16], colour = 0, count = 0;
};

// Whether the lifted piece with its corner on (x, y) covers only empty cells.
bool FitsAt(const Lifted& lifted, const int* grid, int x, int y)
{
    for (int i = 0; i < lifted.count; ++i) {
        const int cx = x + lifted.dx[i], cy = y + lifted.dy[i];
        if (cx < 0 || cx >= kCols || cy < 0 || cy >= kRows) return false;
        if (grid[CellAt(cx, cy)] != 0) return false;
    }
    return true;
}

}  // namespace

bool ReplaySolution(const LevelFile& level, ReplayOutcome* out, std::string* error)
{
    *out = ReplayOutcome();
    for (int cell = 0; cell < kCells; ++cell) {
        out->piece[cell] = level.cells[cell].piece;
        out->colour[cell] = level.cells[cell].colour;
    }
    out->runs = SolutionRuns(level.solution);
    for (size_t s = 0; s < level.solution.size(); ++s) {
        const SolutionStep& step = level.solution[s];
        const int index = static_cast<int>(s);
        // Id 0 marks an empty cell, so such a step would gather the empty cells as its piece.
        if (step.piece <= 0) return *error = StepError(index, "no piece"), false;
        if (step.cell < 0 || step.cell >= kCells) {
            return *error = StepError(index, "target cell outside the grid"), false;
        }
        // kCols lies past the last column, so minX still holding it after the scan means that no
        // cell carries the id.
        int minX = kCols, minY = kRows;
        for (int cell = 0; cell < kCells; ++cell) {
            if (out->piece[cell] != step.piece) continue;
            if (out->colour[cell] == kObstacleColour) {
                return *error = StepError(index, "moves an obstacle"), false;
            }
            if (CellX(cell) < minX) minX = CellX(cell);
            if (CellY(cell) < minY) minY = CellY(cell);
        }
        if (minX == kCols) return *error = StepError(index, "piece not on the board"), false;
        Lifted lifted;
        for (int cell = 0; cell < kCells; ++cell) {
            if (out->piece[cell] != step.piece) continue;
            const int dx = CellX(cell) - minX, dy = CellY(cell) - minY;
            // Offsets of 0 to 3 both ways leave at most 16 distinct cells, which keeps the writes
            // below inside Lifted's arrays.
            if (dx > 3 || dy > 3) return *error = StepError(index, "piece larger than 4 x 4"), false;
            lifted.dx[lifted.count] = dx;
            lifted.dy[lifted.count] = dy;
            lifted.colour = out->colour[cell];
            ++lifted.count;
            // Emptying the cells lets the piece slide across its own former place without hitting
            // itself.
            out->piece[cell] = 0;
            out->colour[cell] = 0;
        }
        const int toX = CellX(step.cell), toY = CellY(step.cell);
        // Every corner passed on the way: between two of them the piece covers
        // the cells of both.
        int x = minX, y = minY;
        for (;;) {
            // The destination is tested too before the loop ends, so the cells written afterwards
            // lie in the grid and are empty.
            if (!FitsAt(lifted, out->piece, x, y)) {
                return *error = StepError(index, "passes through a piece, an obstacle or the edge"), false;
            }
            if (x != toX) {
                x += toX > x ? 1 : -1;
            } else if (y != toY) {
                y += toY > y ? 1 : -1;
            } else {
                break;
            }
        }
        for (int i = 0; i < lifted.count; ++i) {
            const int cell = CellAt(toX + lifted.dx[i], toY + lifted.dy[i]);
            out->piece[cell] = step.piece;
            out->colour[cell] = lifted.colour;
        }
    }
    return true;
}

bool ReplayIsSolved(const LevelFile& level, const ReplayOutcome& outcome)
{
    for (int cell = 0; cell < kCells; ++cell) {
        const int v = NormalisedTarget(level.cells[cell]);
        if (v == 0) continue;
        // A cell emptied by a lift has colour 0, which alone would satisfy v = 1, so the piece id
        // is tested as well.
        if (outcome.piece[cell] == 0 || outcome.colour[cell] != v - 1) return false;
    }
    return true;
}

}  // namespace levels
