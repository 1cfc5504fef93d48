/*
 * Turns a path of positions into replayable steps that name pieces by id. For each pair of
 * neighbouring positions, StepsFromPath works out which corner moved, finds the piece lying there,
 * and collects the corners where that piece fits among the others. CellPath then finds a way
 * through those corners and StepCorners condenses it into steps of the horizontal-then-vertical
 * kind that StraightThenTurnFree accepts. The pieces move along with the path, so they must begin
 * where path[0] has them.
 */
#include "tools/levels/Solution.h"

#include <algorithm>
#include <cstdio>

namespace levels {

bool StraightThenTurnFree(int from, int to, Bits free)
{
    const int y = CellY(from), x = CellX(to);
    const int stepX = CellX(to) > CellX(from) ? 1 : -1;
    // The end test follows the cell test, so both ends are checked and a zero-length leg stops
    // after one cell, whichever way its step points.
    for (int cx = CellX(from);; cx += stepX) {
        if (!(free & Bit(CellAt(cx, y)))) return false;
        if (cx == x) break;
    }
    const int stepY = CellY(to) > y ? 1 : -1;
    for (int cy = y;; cy += stepY) {
        if (!(free & Bit(CellAt(x, cy)))) return false;
        if (cy == CellY(to)) break;
    }
    return true;
}

std::vector<int> CellPath(int from, int to, Bits free)
{
    int parent[kCells];
    std::fill(parent, parent + kCells, -1);
    std::vector<int> queue{from};
    // `parent` doubles as the visited mark, and the start is its own parent so that it is not
    // entered again. If from == to, the result is that single cell.
    parent[from] = from;
    for (size_t i = 0; i < queue.size() && parent[to] < 0; ++i) {
        const int c = queue[i];
        // -1 stands for a neighbour beyond the edge; without the column tests c - 1 and c + 1
        // would wrap into the next row.
        const int next[4] = {CellX(c) > 0 ? c - 1 : -1, CellX(c) < kCols - 1 ? c + 1 : -1, c >= kCols ? c - kCols : -1,
                             c + kCols < kCells ? c + kCols : -1};
        for (int n : next) {
            if (n >= 0 && parent[n] < 0 && (free & Bit(n))) {
                parent[n] = c;
                queue.push_back(n);
            }
        }
    }
    if (parent[to] < 0) return {};
    std::vector<int> path{to};
    while (path.back() != from) path.push_back(parent[path.back()]);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<int> StepCorners(const std::vector<int>& cells, Bits free)
{
    std::vector<int> corners;
    size_t at = 0;
    while (at + 1 < cells.size()) {
        // The next cell is a single slide away and needs no test, so each round advances even when
        // no farther cell can be reached.
        size_t best = at + 1;
        for (size_t j = cells.size() - 1; j > at + 1; --j) {
            if (StraightThenTurnFree(cells[at], cells[j], free)) {
                best = j;
                break;
            }
        }
        corners.push_back(cells[best]);
        at = best;
    }
    return corners;
}

bool StepsFromPath(const StateSpace& space, const Puzzle& puzzle, const std::vector<Key>& path,
                   std::vector<Piece>* pieces, std::vector<SolutionStep>* steps, std::string* error)
{
    steps->clear();
    for (size_t move = 1; move < path.size(); ++move) {
        const std::vector<Piece> before = space.Decode(path[move - 1]);
        const std::vector<Piece> after = space.Decode(path[move]);
        // The class whose corners changed: one corner left, one came.
        int from = -1, to = -1, type = -1, colour = -1;
        // Corners are compared as sets within a class, because a move can shift their order. If
        // corners {3, 10} become {10, 12}, both slots differ, yet only 3 is gone and only 12 is
        // new.
        for (size_t s = 0; s < before.size(); ++s) {
            bool inAfter = false, inBefore = false;
            for (size_t t = 0; t < after.size(); ++t) {
                if (after[t].type == before[s].type && after[t].colour == before[s].colour) {
                    inAfter |= after[t].anchor == before[s].anchor;
                }
                if (before[t].type == after[s].type && before[t].colour == after[s].colour) {
                    inBefore |= before[t].anchor == after[s].anchor;
                }
            }
            if (!inAfter) {
                from = before[s].anchor;
                type = before[s].type;
                colour = before[s].colour;
            }
            if (!inBefore) to = after[s].anchor;
        }
        Piece* moving = nullptr;
        // The moving piece is left out of `others`, so it may pass over cells it covers itself.
        Bits others = puzzle.obstacles;
        for (Piece& p : *pieces) {
            if (p.type == type && p.colour == colour && p.anchor == from) {
                moving = &p;
            } else {
                others |= Placement(p.type, p.anchor);
            }
        }
        if (!moving || to < 0) {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer, "move %d of the path moves no piece", static_cast<int>(move));
            *error = buffer;
            return false;
        }
        const Bits free = FreeAnchors(type, others);
        const std::vector<int> cells = CellPath(from, to, free);
        if (cells.empty()) {
            *error = "a move of the path is not a run";
            return false;
        }
        for (int corner : StepCorners(cells, free)) steps->push_back({moving->id, corner});
        // The next move looks its piece up by corner, so this one must already lie at its new
        // place. After a failure, the moves made so far stay in `pieces` and `steps`.
        moving->anchor = to;
    }
    return true;
}

}  // namespace levels
