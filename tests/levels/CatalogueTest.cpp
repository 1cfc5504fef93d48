#include <gtest/gtest.h>

#include "tools/levels/Catalogue.h"

namespace levels {
namespace {

TEST(Catalogue, ShapesHaveTheirCellCountsAndBoxes)
{
    const int sizes[kTypeCount] = {1, 2, 2, 3, 3, 3, 3, 4, 3, 3, 4, 4, 4, 4, 5, 6, 6, 4, 4, 4, 4};
    for (int t = 0; t < kTypeCount; ++t) {
        EXPECT_EQ(ShapeOf(t).size, sizes[t]) << "type " << t;
        EXPECT_EQ(__builtin_popcountll(ShapeOf(t).mask), sizes[t]) << "type " << t;
    }
    // Type 17 is #. / ## / .#, and type 12 is .#. / ###.
    EXPECT_EQ(ShapeOf(17).mask, Bit(CellAt(0, 0)) | Bit(CellAt(0, 1)) | Bit(CellAt(1, 1)) | Bit(CellAt(1, 2)));
    EXPECT_EQ(ShapeOf(12).mask, Bit(CellAt(1, 0)) | Bit(CellAt(0, 1)) | Bit(CellAt(1, 1)) | Bit(CellAt(2, 1)));
    EXPECT_EQ(ShapeOf(15).width, 3);
    EXPECT_EQ(ShapeOf(15).height, 2);
}

TEST(Catalogue, PlacementsStayOnTheBoard)
{
    EXPECT_EQ(Placement(8, CellAt(5, 0)), Bit(CellAt(5, 0)) | Bit(CellAt(6, 0)) | Bit(CellAt(7, 0)));
    EXPECT_EQ(Placement(8, CellAt(6, 0)), 0u);  // would wrap onto the next row
    EXPECT_EQ(Placement(9, CellAt(0, 4)), 0u);  // would leave the bottom
    EXPECT_EQ(__builtin_popcountll(ShapeOf(0).validAnchors), kCells);
    EXPECT_EQ(__builtin_popcountll(ShapeOf(15).validAnchors), 6 * 5);
}

TEST(Catalogue, FloodFollowsFreeCornersOnly)
{
    // A domino in a corridor of row 0 walled by an obstacle at (4, 0) and a
    // full row 1: it reaches corners 0..2 and never jumps the wall.
    Bits blocked = Bit(CellAt(4, 0));
    for (int x = 0; x < kCols; ++x) blocked |= Bit(CellAt(x, 1));
    const Bits free = FreeAnchors(1, blocked);
    EXPECT_EQ(Flood(Bit(CellAt(0, 0)), free), Bit(CellAt(0, 0)) | Bit(CellAt(1, 0)) | Bit(CellAt(2, 0)));
    // Column 7 does not continue into column 0 of the next row.
    const Bits single = FreeAnchors(0, ~(Bit(CellAt(7, 0)) | Bit(CellAt(0, 1))) & kBoardMask);
    EXPECT_EQ(Flood(Bit(CellAt(7, 0)), single), Bit(CellAt(7, 0)));
}

}  // namespace
}  // namespace levels
