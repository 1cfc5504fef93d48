/*
 * Answers the keyboard cursor's questions by scanning the whole grid, without keeping state or
 * changing a cell. Pieces are told apart by the id their cells share. When a search returns false,
 * its out parameters are left untouched.
 */
#include "puzzle/BoardCursor.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A step across the direction counts as this many along it, so the cursor
// prefers the piece straight ahead to one nearer but off to the side.
constexpr int kAcrossWeight = 3;

}  // namespace

bool IsJewelCell(const CellGrid& grid, int x, int y)
{
    // The bounds test comes first, so a position off the board is never used as an index.
    return InsideGrid(x, y) && grid[x][y].piece > 0 && grid[x][y].colour >= 0 && grid[x][y].colour < kJewelColours;
}

bool NextPieceCell(const CellGrid& grid, int x, int y, int dx, int dy, int* outX, int* outY)
{
    // With 0, from an empty cell or off the grid, no piece is excluded.
    const int from = InsideGrid(x, y) ? grid[x][y].piece : 0;
    bool found = false;
    int bestCost = 0, bestAcross = 0;
    // Reading order, so that the first of equals is kept.
    for (int cy = 0; cy < kGridHeight; ++cy) {
        for (int cx = 0; cx < kGridWidth; ++cx) {
            if (!IsJewelCell(grid, cx, cy) || (from != 0 && grid[cx][cy].piece == from)) continue;
            const int along = (cx - x) * dx + (cy - y) * dy;
            if (along <= 0) continue;
            const int across = std::abs((cx - x) * dy) + std::abs((cy - y) * dx);
            // Going right from (2,2), a jewel at (5,2) costs 3 and one at (3,3) costs 1 + 3 = 4,
            // so the farther one straight ahead wins. One at (6,2) also costs 4 and beats (3,3) by
            // its smaller across.
            const int cost = along + kAcrossWeight * across;
            if (found && (cost > bestCost || (cost == bestCost && across >= bestAcross))) continue;
            found = true;
            bestCost = cost;
            bestAcross = across;
            *outX = cx;
            *outY = cy;
        }
    }
    return found;
}

// The corner need not be a cell of the piece: cells (3,1), (2,2) and (3,2) give (2,1).
bool PieceCorner(const CellGrid& grid, int piece, int* x, int* y)
{
    int cornerX = kGridWidth, cornerY = kGridHeight;
    for (int cx = 0; cx < kGridWidth; ++cx) {
        for (int cy = 0; cy < kGridHeight; ++cy) {
            if (piece == 0 || grid[cx][cy].piece != piece) continue;
            cornerX = std::min(cornerX, cx);
            cornerY = std::min(cornerY, cy);
        }
    }
    if (cornerX == kGridWidth) return false;
    *x = cornerX;
    *y = cornerY;
    return true;
}

bool PieceInReadingOrder(const CellGrid& grid, int x, int y, bool forward, int* outX, int* outY)
{
    // Each piece once, at its first cell.
    std::vector<int> firsts;
    // Runs parallel to firsts: seen[i] is the id of the piece whose first cell is firsts[i].
    std::vector<int> seen;
    for (int cy = 0; cy < kGridHeight; ++cy) {
        for (int cx = 0; cx < kGridWidth; ++cx) {
            if (!IsJewelCell(grid, cx, cy)) continue;
            const int piece = grid[cx][cy].piece;
            bool known = false;
            for (int p : seen) known = known || p == piece;
            if (known) continue;
            seen.push_back(piece);
            // Packs the cell into one number; with a width of 8, (3,2) becomes 19, and 19 % 8 and
            // 19 / 8 give it back.
            firsts.push_back(cx + kGridWidth * cy);
        }
    }
    if (firsts.empty()) return false;
    const int count = static_cast<int>(firsts.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (IsJewelCell(grid, x, y) && seen[i] == grid[x][y].piece) at = i;
    // Adding count - 1 steps back without going negative: from 0 of 4 pieces, (0 + 3) % 4 is 3,
    // the last.
    const int next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    *outX = firsts[next] % kGridWidth;
    *outY = firsts[next] / kGridWidth;
    return true;
}
