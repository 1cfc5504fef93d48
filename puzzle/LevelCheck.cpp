#include "puzzle/LevelCheck.h"

#include <cstdio>
#include <vector>

namespace {

// A target asks for a jewel of colour value - 1, or for an obstacle.
constexpr int kObstacleTarget = kObstacleColour + 1;

struct GridPoint {
    int x, y;
};

// The jewel pieces of a grid: colour and cells, in grid coordinates.
struct JewelPiece {
    int id = 0, colour = 0;
    std::vector<GridPoint> cells;
};

std::vector<JewelPiece> JewelPieces(const Cell grid[kGridWidth][kGridHeight])
{
    std::vector<JewelPiece> pieces;
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            const Cell& cell = grid[x][y];
            if (cell.piece <= 0 || cell.colour < 0 || cell.colour >= kJewelColours) continue;
            size_t i = 0;
            while (i < pieces.size() && pieces[i].id != cell.piece) ++i;
            if (i == pieces.size()) pieces.push_back(JewelPiece{cell.piece, cell.colour, {}});
            pieces[i].cells.push_back(GridPoint{x, y});
        }
    }
    return pieces;
}

// Whether the piece, put anywhere on the grid clear of the obstacles, can
// cover cell (x, y). Where the other pieces are does not count: they move.
bool CanCover(const JewelPiece& piece, const Cell grid[kGridWidth][kGridHeight], int x, int y)
{
    // Each of its cells in turn on (x, y), the others moved with it.
    for (const GridPoint& anchor : piece.cells) {
        int dx = x - anchor.x, dy = y - anchor.y;
        bool fits = true;
        for (const GridPoint& c : piece.cells) {
            int cx = c.x + dx, cy = c.y + dy;
            if (!InsideGrid(cx, cy) || (grid[cx][cy].piece > 0 && grid[cx][cy].colour == kObstacleColour)) {
                fits = false;
                break;
            }
        }
        if (fits) return true;
    }
    return false;
}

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

    // Each colour is asked of no more cells than its pieces have jewels,
    // and every cell that asks for it is one a piece of it can cover.
    const std::vector<JewelPiece> pieces = JewelPieces(grid);
    int jewels[kJewelColours] = {}, asked[kJewelColours] = {};
    for (const JewelPiece& p : pieces) jewels[p.colour] += static_cast<int>(p.cells.size());
    for (int x = 0; x < kGridWidth; ++x)
        for (int y = 0; y < kGridHeight; ++y)
            if (target[x][y] >= 1 && target[x][y] <= kJewelColours) asked[target[x][y] - 1] += 1;
    for (int c = 0; c < kJewelColours; ++c) {
        if (asked[c] <= jewels[c]) continue;
        snprintf(why, whySize, "%d cells ask for colour %d, whose pieces have %d jewels", asked[c], c, jewels[c]);
        return false;
    }
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            int v = target[x][y];
            if (v < 1 || v > kJewelColours) continue;
            bool coverable = false;
            for (const JewelPiece& p : pieces)
                if (p.colour == v - 1 && CanCover(p, grid, x, y)) coverable = true;
            if (!coverable) {
                snprintf(why, whySize, "no piece of colour %d can reach cell (%d, %d) past the obstacles", v - 1, x, y);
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
