/*
 * Turns the text rows of each piece into bit masks once, and answers later calls from those
 * tables. The constructor works in a fixed order: the shape, its placements, then the slides, each
 * read from the step before. Callers get references and pointers into one static object, so they
 * stay valid while the program runs, and type must lie below kTypeCount.
 */
#include "tools/levels/Catalogue.h"

#include "puzzle/PieceType.h"

namespace levels {
namespace {

static_assert(kTypeCount == kPieceTypeCount);

struct Catalogue {
    Shape shapes[kTypeCount];
    Bits placements[kTypeCount][kCells] = {};
    Bits enter[kTypeCount][kCells][4] = {};

    Catalogue()
    {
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
                // Shifting by cell moves the shape by whole columns and rows, but only if it fits:
                // two cells wide at x = 7 would wrap into the next row.
                placements[t][cell] = fits ? s.mask << cell : 0;
                if (fits) s.validAnchors |= Bit(cell);
            }
            for (int cell = 0; cell < kCells; ++cell) {
                const int x = CellX(cell), y = CellY(cell);
                const int to[4] = {x > 0 ? cell - 1 : -1, x < kCols - 1 ? cell + 1 : -1, y > 0 ? cell - kCols : -1,
                                   y < kRows - 1 ? cell + kCols : -1};
                for (int d = 0; d < 4; ++d) {
                    const bool moves = placements[t][cell] && to[d] >= 0 && placements[t][to[d]];
                    // A flat pair on cells 0 and 1 sliding right covers 1 and 2, so only cell 2 is
                    // new.
                    enter[t][cell][d] = moves ? placements[t][to[d]] & ~placements[t][cell] : ~Bits{0};
                }
            }
        }
    }
};

const Catalogue& TheCatalogue()
{
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

const Shape& ShapeOf(int type)
{
    return TheCatalogue().shapes[type];
}

const Bits* Placements(int type)
{
    return TheCatalogue().placements[type];
}

const Bits (*EnterMasks(int type))[4]
{
    return TheCatalogue().enter[type];
}

Bits FreeAnchors(int type, Bits blocked)
{
    const Shape& s = ShapeOf(type);
    Bits hit = 0;
    // Bit a of hit is set when the piece anchored at a would have this cell on a blocked one.
    // Shifts that wrap across rows touch only anchors validAnchors removes.
    for (int i = 0; i < s.size; ++i) hit |= blocked >> (s.dx[i] + kCols * s.dy[i]);
    return s.validAnchors & ~hit;
}

}  // namespace levels
