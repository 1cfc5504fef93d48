/*
 * Checks a saved grid against its level's start, then takes the undo steps back on an occupancy
 * grid. Both grids are first reduced to pieces keyed by id, each with a corner and cells relative
 * to it, so that a moved piece still compares equal in shape. The replay starts from the saved
 * corners and overwrites them as it goes, so it comes after the piece checks. The first failure
 * writes its reason into why and decides the result.
 */
#include "puzzle/ResumedPosition.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

using CellList = std::vector<std::pair<int, int>>;

struct Piece {
    int colour = 0, type = 0;
    bool mixed = false;  // its cells disagree on colour or type
    // Start one past the last column and row, so the first cell found lowers both.
    int cornerX = kGridWidth, cornerY = kGridHeight;
    CellList shape;  // its cells from the corner, in reading order
};

std::map<int, Piece> PiecesOf(const Cell grid[kGridWidth][kGridHeight])
{
    std::map<int, Piece> pieces;
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            const Cell& cell = grid[x][y];
            if (cell.piece <= 0) continue;
            auto [it, added] = pieces.try_emplace(cell.piece);
            Piece& p = it->second;
            if (added) {
                p.colour = cell.colour;
                p.type = cell.type;
            }
            p.mixed = p.mixed || p.colour != cell.colour || p.type != cell.type;
            p.cornerX = std::min(p.cornerX, x);
            p.cornerY = std::min(p.cornerY, y);
            p.shape.emplace_back(x, y);
        }
    }
    // Waits for the whole scan, as a later row can still move the corner left. Cells (4,2), (3,3),
    // (4,3) give corner (3,2), itself not a cell of the piece, and shape (1,0), (0,1), (1,1).
    for (auto& [id, p] : pieces)
        for (auto& [x, y] : p.shape) x -= p.cornerX, y -= p.cornerY;
    return pieces;
}

}  // namespace

bool ResumedPositionAddsUp(const Cell start[kGridWidth][kGridHeight], const Cell saved[kGridWidth][kGridHeight],
                           const LinkedList<UndoStep>& steps, char* why, size_t whySize)
{
    const std::map<int, Piece> level = PiecesOf(start);
    std::map<int, Piece> now = PiecesOf(saved);
    for (const auto& [id, p] : now) {
        auto it = level.find(id);
        if (it == level.end()) {
            snprintf(why, whySize, "piece %d is not one of the level's", id);
            return false;
        }
        const Piece& q = it->second;
        if (p.mixed || p.colour != q.colour || p.type != q.type) {
            snprintf(why, whySize, "piece %d is not of its colour and type", id);
            return false;
        }
        // Both lists were filled in the same scan order, so plain equality compares number and
        // shape at once.
        if (p.shape != q.shape) {
            snprintf(why, whySize, "piece %d has %zu cells out of its shape of %zu", id, p.shape.size(),
                     q.shape.size());
            return false;
        }
        if (p.colour == kObstacleColour && (p.cornerX != q.cornerX || p.cornerY != q.cornerY)) {
            snprintf(why, whySize, "obstacle %d has moved", id);
            return false;
        }
    }
    // The loop above finds ids the level lacks; this one finds ids the saved grid lacks.
    for (const auto& [id, q] : level) {
        if (now.count(id) == 0) {
            snprintf(why, whySize, "piece %d is missing", id);
            return false;
        }
    }

    // Each step, from the most recent, takes its piece back to the cell its
    // corner had before the slide.
    int occupant[kGridWidth][kGridHeight] = {};
    for (const auto& [id, p] : now)
        for (auto [x, y] : p.shape) occupant[p.cornerX + x][p.cornerY + y] = id;
    bool replays = true;
    int stepIndex = 0;
    steps.ForEach([&](const UndoStep& step) {
        // ForEach goes on after a failure, so the flag keeps later steps from overwriting the
        // reason.
        if (!replays) return;
        auto it = now.find(step.piece);
        if (it == now.end() || it->second.colour == kObstacleColour) {
            snprintf(why, whySize, "undo step %d moves piece %d, which is no piece that moves", stepIndex, step.piece);
            replays = false;
            return;
        }
        if (step.cell < 0 || step.cell >= kGridCells) {
            snprintf(why, whySize, "undo step %d has cell %d, off the grid", stepIndex, step.cell);
            replays = false;
            return;
        }
        Piece& p = it->second;
        // The piece leaves its cells first, since a slide of one cell may overlap its old place.
        for (auto [x, y] : p.shape) occupant[p.cornerX + x][p.cornerY + y] = 0;
        p.cornerX = step.cell % kGridWidth;
        p.cornerY = step.cell / kGridWidth;
        for (auto [x, y] : p.shape) {
            int cx = p.cornerX + x, cy = p.cornerY + y;
            // A corner on the grid can still leave other cells outside, so the bounds are tested
            // before occupant is indexed.
            if (!InsideGrid(cx, cy) || occupant[cx][cy] != 0) {
                snprintf(why, whySize, "undo step %d takes piece %d onto cell (%d, %d), off the grid or taken",
                         stepIndex, step.piece, cx, cy);
                replays = false;
                return;
            }
            occupant[cx][cy] = step.piece;
        }
        ++stepIndex;
    });
    return replays;
}
