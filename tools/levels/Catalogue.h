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

// The cells of `type` with its anchor on `cell`; 0 when it leaves the board.
Bits Placement(int type, int cell);

// Anchors at which `type` overlaps nothing of `blocked`.
Bits FreeAnchors(int type, Bits blocked);

// Anchors reachable from `from` by one-cell slides through `free` anchors.
Bits Flood(Bits from, Bits free);

inline int CellX(int cell) { return cell % kCols; }
inline int CellY(int cell) { return cell / kCols; }
inline int CellAt(int x, int y) { return x + kCols * y; }
inline Bits Bit(int cell) { return Bits{1} << cell; }

}  // namespace levels
