#include "puzzle/BoardCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A grid drawn row by row: a letter is a cell of that piece (A = 1), '#'
// an obstacle, '.' empty.
struct Grid {
    CellGrid cells;
    explicit Grid(const std::vector<std::string>& rows)
    {
        for (int x = 0; x < kGridWidth; ++x)
            for (int y = 0; y < kGridHeight; ++y) cells[x][y].Reset();
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
                const char c = rows[y][x];
                if (c == '.') continue;
                cells[x][y].piece = c == '#' ? 99 : c - 'A' + 1;
                cells[x][y].colour = c == '#' ? kObstacleColour : 0;
            }
        }
    }
};

const Grid kBoard({
    "AA....B.",
    "A.......",
    "..C.#...",
    "......DD",
    "...E....",
    "........",
});

TEST(BoardCursor, ArrowsGoToTheNearestPieceThatWay)
{
    struct Case {
        int x, y, dx, dy;
        bool found;
        int toX, toY;
    } cases[] = {
        {0, 0, 1, 0, true, 6, 0},  // straight ahead beats nearer off to the side
        {1, 0, 1, 0, true, 6, 0},  // the piece's own cells are passed over
        {0, 1, 0, 1, true, 2, 2},  // C: one across, one down, cheaper than E
        {2, 2, 1, 0, true, 6, 3},  // not the obstacle; D and E are as dear, D less across
        {2, 2, 0, 1, true, 3, 4},   {3, 4, 0, -1, true, 2, 2}, {6, 3, -1, 0, true, 3, 4},  // E, nearer than C
        {6, 0, 0, -1, false, 6, 0},                                                        // nothing above the top row
        {6, 3, 1, 0, false, 6, 3},  // nothing right of D but D itself
    };
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        EXPECT_EQ(NextPieceCell(kBoard.cells, c.x, c.y, c.dx, c.dy, &x, &y), c.found)
            << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
        EXPECT_EQ(x, c.toX) << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
        EXPECT_EQ(y, c.toY) << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
    }
}

TEST(BoardCursor, TabGoesThroughThePiecesInReadingOrderAndWraps)
{
    // A (0,0), B (6,0), C (2,2), D (6,3), E (3,4); the obstacle is no piece.
    const std::vector<std::pair<int, int>> order = {{6, 0}, {2, 2}, {6, 3}, {3, 4}, {0, 0}};
    int x = 0, y = 1;  // a cell of A
    for (const auto& [wantX, wantY] : order) {
        ASSERT_TRUE(PieceInReadingOrder(kBoard.cells, x, y, true, &x, &y));
        EXPECT_EQ(x, wantX);
        EXPECT_EQ(y, wantY);
    }
    ASSERT_TRUE(PieceInReadingOrder(kBoard.cells, 0, 0, false, &x, &y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    // From an empty cell: the first, or backwards the last.
    ASSERT_TRUE(PieceInReadingOrder(kBoard.cells, 7, 5, true, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    const Grid empty({"....#..."});
    EXPECT_FALSE(PieceInReadingOrder(empty.cells, 0, 0, true, &x, &y));
}

}  // namespace
