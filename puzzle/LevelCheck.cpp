#include "puzzle/LevelCheck.h"

#include <cstdio>

namespace {

// A target asks for a jewel of colour value - 1, or for an obstacle.
constexpr int kObstacleTarget = kObstacleColour + 1;

}  // namespace

bool TargetsMet(const Cell grid[kGridWidth][kGridHeight], const int32_t target[kGridWidth][kGridHeight])
{
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            int v = target[x][y];
            if (v <= 0) continue;
            if (grid[x][y].piece == 0 || grid[x][y].colour != v - 1) return false;
        }
    }
    return true;
}

bool LevelAddsUp(const Cell grid[kGridWidth][kGridHeight], const int32_t target[kGridWidth][kGridHeight], char* why,
                 size_t whySize)
{
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            const Cell& cell = grid[x][y];
            int v = target[x][y];
            if (v < 0 || v > kObstacleTarget) {
                snprintf(why, whySize, "cell (%d, %d) asks for %d, which no piece is", x, y, v);
                return false;
            }
            if (v == kObstacleTarget && (cell.piece == 0 || cell.colour != kObstacleColour)) {
                snprintf(why, whySize, "cell (%d, %d) asks for an obstacle where none stands", x, y);
                return false;
            }
        }
    }
    if (TargetsMet(grid, target)) {
        snprintf(why, whySize, "its start already meets every target");
        return false;
    }
    return true;
}
