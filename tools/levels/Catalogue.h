#pragma once
// The 21 piece shapes of the game, as cell offsets and 64-bit cell masks.
// A board cell (x, y) is bit x + 8*y; a piece's anchor is the top-left corner
// of its bounding box, which need not be one of its cells.
#include <cstdint>

namespace levels {

using Bits = std::uint64_t;

constexpr int kCols = 8;
constexpr int kRows = 6;
constexpr int kCells = kCols * kRows;
constexpr int kTypeCount = 21;
constexpr int kObstacleColour = 6;
constexpr int kJewelColours = 6;
constexpr Bits kBoardMask = (Bits{1} << kCells) - 1;

struct Shape {
    int width = 0;
    int height = 0;
    int size = 0;
    int dx[6] = {};
    int dy[6] = {};
    Bits mask = 0;          // the shape at anchor 0
    Bits validAnchors = 0;  // anchors where the shape stays inside the board
};

const Shape& ShapeOf(int type);

// The cells of `type` with its anchor on `cell`, for every cell; 0 where it
// would leave the board.
const Bits* Placements(int type);
inline Bits Placement(int type, int cell)
{
    return Placements(type)[cell];
}

// Directions of a one-cell slide, in the order of EnterMasks.
enum Direction { kLeft, kRight, kUp, kDown };

// For every anchor and direction, the cells `type` newly covers when it
// slides one cell that way; every cell when the slide would leave the board.
// A piece can slide exactly when these cells are free.
const Bits (*EnterMasks(int type))[4];

// Anchors at which `type` overlaps nothing of `blocked`.
Bits FreeAnchors(int type, Bits blocked);

constexpr Bits kColumn0 = 0x0101010101010101ull;
constexpr Bits kColumn7 = kColumn0 << 7;

// `reached` and its neighbours in `free`: one round of a flood fill.
inline Bits GrowWithin(Bits reached, Bits free)
{
    return (reached | ((reached << 1) & ~kColumn0) | ((reached >> 1) & ~kColumn7) | (reached << kCols) |
            (reached >> kCols)) &
           free;
}

// Anchors reachable from `from` by one-cell slides through `free` anchors.
inline Bits Flood(Bits from, Bits free)
{
    Bits reached = from & free;
    for (;;) {
        const Bits grown = GrowWithin(reached, free);
        if (grown == reached) return reached;
        reached = grown;
    }
}

inline int CellX(int cell)
{
    return cell % kCols;
}
inline int CellY(int cell)
{
    return cell / kCols;
}
inline int CellAt(int x, int y)
{
    return x + kCols * y;
}
inline Bits Bit(int cell)
{
    return Bits{1} << cell;
}

// The number of cells of a mask. The compiler's own becomes a library call
// on processors that may lack the instruction.
inline int CountCells(Bits m)
{
    m -= (m >> 1) & 0x5555555555555555ull;
    m = (m & 0x3333333333333333ull) + ((m >> 2) & 0x3333333333333333ull);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((m * 0x0101010101010101ull) >> 56);
}

}  // namespace levels
