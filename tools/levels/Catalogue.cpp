#include "tools/levels/Catalogue.h"

#include "puzzle/PieceType.h"

namespace levels {
namespace {

static_assert(kTypeCount == kPieceTypeCount);

struct Catalogue {
  Shape shapes[kTypeCount];
  Bits placements[kTypeCount][kCells];

  Catalogue() {
    for (int t = 0; t < kTypeCount; ++t) {
      Shape& s = shapes[t];
      for (int y = 0; y < 3 && kPieceShapeRows[t][y]; ++y) {
        const char* row = kPieceShapeRows[t][y];
        for (int x = 0; row[x]; ++x) {
          if (x + 1 > s.width) s.width = x + 1;
          if (row[x] != '#') continue;
          s.dx[s.size] = x;
          s.dy[s.size] = y;
          ++s.size;
          s.mask |= Bit(CellAt(x, y));
        }
        s.height = y + 1;
      }
      for (int cell = 0; cell < kCells; ++cell) {
        const bool fits = CellX(cell) + s.width <= kCols && CellY(cell) + s.height <= kRows;
        placements[t][cell] = fits ? s.mask << cell : 0;
        if (fits) s.validAnchors |= Bit(cell);
      }
    }
  }
};

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue;
  return catalogue;
}

constexpr Bits kColumn0 = 0x0101010101010101ull;
constexpr Bits kColumn7 = kColumn0 << 7;

}  // namespace

const Shape& ShapeOf(int type) { return TheCatalogue().shapes[type]; }

Bits Placement(int type, int cell) { return TheCatalogue().placements[type][cell]; }

Bits FreeAnchors(int type, Bits blocked) {
  const Shape& s = ShapeOf(type);
  Bits hit = 0;
  for (int i = 0; i < s.size; ++i) hit |= blocked >> (s.dx[i] + kCols * s.dy[i]);
  return s.validAnchors & ~hit;
}

Bits Flood(Bits from, Bits free) {
  Bits reached = from & free;
  for (;;) {
    const Bits grown = (reached | ((reached << 1) & ~kColumn0) | ((reached >> 1) & ~kColumn7) |
                        (reached << kCols) | (reached >> kCols)) & free;
    if (grown == reached) return reached;
    reached = grown;
  }
}

}  // namespace levels
