/*
 * Tests an allocator that places rectangles in a fixed area: where they land, what is refused and
 * how much area counts as used. Allocate reports a place through two pointers and Free is handed
 * that same corner back, so the tests hold placed rectangles as Box values until they are
 * returned. Disjoint judges a whole set of them at once. The small tests use cases worked out by
 * hand, while the last runs a mixed load and checks only rules that hold for any layout.
 */
#include "platform/ShelfPacker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using platform::ShelfPacker;

namespace {

struct Box {
    int x, y, w, h;
};

// The comparisons are strict, so boxes that only share an edge do not overlap: x 0 with width 30
// beside x 30 gives 30 < 30, which is false.
bool Overlap(const Box& a, const Box& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every box inside the area and no two overlapping.
::testing::AssertionResult Disjoint(const std::vector<Box>& boxes, int width, int height)
{
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        if (a.x < 0 || a.y < 0 || a.x + a.w > width || a.y + a.h > height)
            return ::testing::AssertionFailure() << "box " << i << " leaves the area";
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (Overlap(a, boxes[j])) return ::testing::AssertionFailure() << "boxes " << i << " and " << j << " overlap";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(ShelfPacker, RectanglesOfOneHeightFillShelvesRowByRow)
{
    ShelfPacker packer(100, 30);
    std::vector<Box> boxes;
    // Three boxes take 90 of the 100 columns and three rows of 10 take the full 30, so nine fit
    // and each row keeps 10 columns free.
    for (int i = 0; i < 9; ++i) {
        Box b{0, 0, 30, 10};
        ASSERT_TRUE(packer.Allocate(b.w, b.h, &b.x, &b.y)) << i;
        boxes.push_back(b);
    }
    EXPECT_TRUE(Disjoint(boxes, 100, 30));
    EXPECT_EQ(boxes[2].x, 60);
    EXPECT_EQ(boxes[3].y, 10);  // the fourth does not fit beside the first three
    int x, y;
    EXPECT_FALSE(packer.Allocate(30, 10, &x, &y));  // full
    EXPECT_TRUE(packer.Allocate(10, 10, &x, &y));   // but a narrow one fits at a shelf's end
    EXPECT_EQ(packer.UsedArea(), 9 * 300 + 100);
}

TEST(ShelfPacker, RefusesWhatCannotFit)
{
    ShelfPacker packer(64, 64);
    int x, y;
    EXPECT_FALSE(packer.Allocate(65, 1, &x, &y));
    EXPECT_FALSE(packer.Allocate(1, 65, &x, &y));
    EXPECT_FALSE(packer.Allocate(0, 5, &x, &y));
    EXPECT_TRUE(packer.Allocate(64, 64, &x, &y));
    EXPECT_FALSE(packer.Allocate(1, 1, &x, &y));
}

TEST(ShelfPacker, SpaceGivenBackIsUsedAgainAndTheAreaEmptiesCompletely)
{
    ShelfPacker packer(100, 100);
    Box a{0, 0, 40, 50}, b{0, 0, 40, 50}, c{0, 0, 100, 50};
    ASSERT_TRUE(packer.Allocate(a.w, a.h, &a.x, &a.y));
    ASSERT_TRUE(packer.Allocate(b.w, b.h, &b.x, &b.y));
    ASSERT_TRUE(packer.Allocate(c.w, c.h, &c.x, &c.y));
    int x, y;
    // a and b take 80 of the 100 columns and c the other 50 rows, leaving only 20 columns.
    EXPECT_FALSE(packer.Allocate(60, 50, &x, &y));

    // Two neighbours given back join into one span wide enough.
    packer.Free(a.x, a.y);
    packer.Free(b.x, b.y);
    // The two spans of 40 make only 80, so 90 also needs the unused 20 at the shelf's end to join
    // them.
    EXPECT_TRUE(packer.Allocate(90, 50, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, a.y);

    packer.Free(x, y);
    packer.Free(c.x, c.y);
    EXPECT_TRUE(packer.IsEmpty());
    EXPECT_EQ(packer.UsedArea(), 0);
    EXPECT_TRUE(packer.Allocate(100, 100, &x, &y));  // the two empty shelves merged away
}

TEST(ShelfPacker, AnEmptiedShelfInTheMiddleTakesLowerRectanglesAndSplits)
{
    ShelfPacker packer(50, 100);
    Box low{0, 0, 50, 20}, high{0, 0, 50, 40}, top{0, 0, 50, 20};
    ASSERT_TRUE(packer.Allocate(low.w, low.h, &low.x, &low.y));
    ASSERT_TRUE(packer.Allocate(high.w, high.h, &high.x, &high.y));
    ASSERT_TRUE(packer.Allocate(top.w, top.h, &top.x, &top.y));
    packer.Free(high.x, high.y);

    // Two of 20 fit where the 40 was, one above the other.
    std::vector<Box> boxes{low, top};
    for (int i = 0; i < 2; ++i) {
        Box b{0, 0, 50, 20};
        ASSERT_TRUE(packer.Allocate(b.w, b.h, &b.x, &b.y)) << i;
        // The rows from 80 to 100 are still free as well, so this also demands that the emptied
        // shelf is used first.
        EXPECT_EQ(b.y, 20 + 20 * i);
        boxes.push_back(b);
    }
    EXPECT_TRUE(Disjoint(boxes, 50, 100));
}

TEST(ShelfPacker, ScreensComingAndGoingNeverOverlapAndGiveEverythingBack)
{
    // Sets of pictures of mixed sizes placed and given back in turns, as
    // screens load and drop theirs.
    ShelfPacker packer(512, 512);
    std::srand(11);
    std::vector<std::vector<Box>> sets;
    for (int round = 0; round < 40; ++round) {
        // A third set forces a drop before the next is added, so at most three sets are held at a
        // time.
        if (sets.size() > 2 || (!sets.empty() && std::rand() % 3 == 0)) {
            const size_t which = static_cast<size_t>(std::rand()) % sets.size();
            for (const Box& b : sets[which]) packer.Free(b.x, b.y);
            sets.erase(sets.begin() + which);
        }
        std::vector<Box> set;
        for (int i = 0; i < 12; ++i) {
            Box b{0, 0, 8 + std::rand() % 120, 8 + std::rand() % 90};
            // A refused box is left out, since it has no place to check or to give back.
            if (packer.Allocate(b.w, b.h, &b.x, &b.y)) set.push_back(b);
        }
        sets.push_back(set);
        std::vector<Box> all;
        for (const auto& s : sets) all.insert(all.end(), s.begin(), s.end());
        ASSERT_TRUE(Disjoint(all, 512, 512)) << "round " << round;
    }
    for (const auto& s : sets)
        for (const Box& b : s) packer.Free(b.x, b.y);
    EXPECT_TRUE(packer.IsEmpty());
    EXPECT_EQ(packer.UsedArea(), 0);
}
