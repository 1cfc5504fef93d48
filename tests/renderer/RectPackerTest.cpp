/*
 * Checks that rectangles are handed out inside a fixed area without overlap, and that space given
 * back can be used again. Allocate and AllocateAll report corners, which the tests join with the
 * requested sizes into boxes for Disjoint to compare pair by pair. Free identifies a rectangle by
 * its corner alone, so corners must be kept until then. The random tests use fixed seeds.
 */
#include "platform/RectPacker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using platform::RectPacker;

namespace {

struct Box {
    int x, y, w, h;
};

bool Overlap(const Box& a, const Box& b)
{
    // The far edges are exclusive, so touching boxes pass: with x 0 and width 30 against x 30, the
    // test 30 < 30 fails.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every box inside the area and no two overlapping.
::testing::AssertionResult Disjoint(const std::vector<Box>& boxes, int width, int height)
{
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        if (a.x < 0 || a.y < 0 || a.x + a.w > width || a.y + a.h > height)
            return ::testing::AssertionFailure() << "box " << i << " leaves the area";
        // Starting at i + 1 compares a pair once and keeps a box from being tested against itself.
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (Overlap(a, boxes[j]))
                return ::testing::AssertionFailure() << "boxes " << i << " and " << j << " overlap";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(RectPacker, FillsRowsFromTheFirstAndRefusesWhatCannotFit)
{
    RectPacker packer(100, 30);
    std::vector<Box> boxes;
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
    EXPECT_TRUE(packer.Allocate(10, 30, &x, &y));   // but the strip at the end takes a narrow one
    EXPECT_EQ(x, 90);
    // Nine boxes of 300 and the 10 x 30 strip add up to 3000, the whole area.
    EXPECT_EQ(packer.UsedArea(), 9 * 300 + 300);

    // Too wide, too high, zero width and negative height; a new packer for each shows that the
    // size is refused, not that room has run out.
    for (const Box& bad : {Box{0, 0, 101, 1}, Box{0, 0, 1, 31}, Box{0, 0, 0, 5}, Box{0, 0, 5, -1}})
        EXPECT_FALSE(RectPacker(100, 30).Allocate(bad.w, bad.h, &x, &y)) << bad.w << " x " << bad.h;
}

TEST(RectPacker, SpaceGivenBackIsFreeAgainWhateverLiesAroundIt)
{
    RectPacker packer(100, 100);
    Box a{0, 0, 40, 50}, b{0, 0, 40, 50}, c{0, 0, 100, 50};
    ASSERT_TRUE(packer.Allocate(a.w, a.h, &a.x, &a.y));
    ASSERT_TRUE(packer.Allocate(b.w, b.h, &b.x, &b.y));
    ASSERT_TRUE(packer.Allocate(c.w, c.h, &c.x, &c.y));
    int x, y;
    // 9000 of the 10000 units are taken, so 3000 more cannot fit.
    EXPECT_FALSE(packer.Allocate(60, 50, &x, &y));

    // Two neighbours given back make one free rectangle wide enough.
    packer.Free(a.x, a.y);
    packer.Free(b.x, b.y);
    // The two held 80 columns, so a width of 90 also needs the free strip beside them to join in.
    EXPECT_TRUE(packer.Allocate(90, 50, &x, &y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, a.y);

    packer.Free(x, y);
    packer.Free(c.x, c.y);
    EXPECT_TRUE(packer.IsEmpty());
    EXPECT_EQ(packer.UsedArea(), 0);
    // This succeeds only if the free space is one whole rectangle again, not pieces left from
    // earlier splits.
    EXPECT_TRUE(packer.Allocate(100, 100, &x, &y));
}

// A whole set at once fills a corner nearly as small as its area: the
// pictures of a screen come in any order and of very different shapes.
TEST(RectPacker, ASetPlacedAtOnceFillsASmallCorner)
{
    std::srand(5);
    std::vector<RectPacker::Size> sizes;
    long long area = 0;
    for (int i = 0; i < 40; ++i) {
        const RectPacker::Size s{8 + std::rand() % 400, 8 + std::rand() % 300};
        sizes.push_back(s);
        area += static_cast<long long>(s.w) * s.h;
    }
    RectPacker packer(2048, 2048);
    std::vector<RectPacker::Corner> corners;
    ASSERT_TRUE(packer.AllocateAll(sizes, &corners));
    ASSERT_EQ(corners.size(), sizes.size());
    std::vector<Box> boxes;
    for (size_t i = 0; i < sizes.size(); ++i) boxes.push_back(Box{corners[i].x, corners[i].y, sizes[i].w, sizes[i].h});
    // Testing against the used extent instead of 2048 also proves that UsedWidth and UsedHeight
    // enclose the boxes.
    EXPECT_TRUE(Disjoint(boxes, packer.UsedWidth(), packer.UsedHeight()));
    EXPECT_EQ(packer.UsedArea(), area);
    EXPECT_LT(static_cast<double>(packer.UsedWidth()) * packer.UsedHeight(), 1.2 * area);

    // Only into an empty area, and only all or nothing.
    EXPECT_FALSE(packer.AllocateAll({RectPacker::Size{1, 1}}, &corners));
    RectPacker small(100, 100);
    // The areas sum to 7200 of 10000, but 60 + 60 exceeds both sides. One alone would fit, so the
    // emptiness check below shows that nothing stays behind.
    EXPECT_FALSE(small.AllocateAll({RectPacker::Size{60, 60}, RectPacker::Size{60, 60}}, &corners));
    EXPECT_TRUE(small.IsEmpty());
}

TEST(RectPacker, LimitingKeepsWhatIsInUseAndTheNewRoomOnly)
{
    RectPacker packer(100, 100);
    int x, y;
    ASSERT_TRUE(packer.Allocate(30, 20, &x, &y));
    EXPECT_EQ(packer.UsedWidth(), 30);
    EXPECT_EQ(packer.UsedHeight(), 20);
    EXPECT_FALSE(packer.Limit(29, 40));  // would cut into it
    EXPECT_FALSE(packer.Limit(30, 19));
    ASSERT_TRUE(packer.Limit(40, 40));
    EXPECT_FALSE(packer.Allocate(41, 1, &x, &y));
    EXPECT_TRUE(packer.Allocate(10, 20, &x, &y));
    EXPECT_EQ(x, 30);
    // 600 + 200 + 800 fills the 40 x 40 limit exactly, which is why even 1 x 1 is refused next.
    EXPECT_TRUE(packer.Allocate(40, 20, &x, &y));
    EXPECT_EQ(y, 20);
    EXPECT_FALSE(packer.Allocate(1, 1, &x, &y));
}

TEST(RectPacker, ScreensComingAndGoingNeverOverlapAndGiveEverythingBack)
{
    // Sets of pictures of mixed sizes placed and given back in turns, as
    // screens load and drop theirs.
    RectPacker packer(512, 512);
    std::srand(11);
    std::vector<std::vector<Box>> sets;
    for (int round = 0; round < 40; ++round) {
        // At most three sets are alive at once, and the branch is entered only with a set present,
        // so the modulo below never divides by zero.
        if (sets.size() > 2 || (!sets.empty() && std::rand() % 3 == 0)) {
            const size_t which = static_cast<size_t>(std::rand()) % sets.size();
            for (const Box& b : sets[which]) packer.Free(b.x, b.y);
            sets.erase(sets.begin() + which);
        }
        std::vector<Box> set;
        for (int i = 0; i < 12; ++i) {
            Box b{0, 0, 8 + std::rand() % 120, 8 + std::rand() % 90};
            // A full packer may refuse a box; only placed ones are recorded, so Free is later
            // called just for corners that were handed out.
            if (packer.Allocate(b.w, b.h, &b.x, &b.y)) set.push_back(b);
        }
        sets.push_back(set);
        std::vector<Box> all;
        for (const auto& s : sets) all.insert(all.end(), s.begin(), s.end());
        ASSERT_TRUE(Disjoint(all, 512, 512)) << "round " << round;
    }
    for (const auto& s : sets)
        for (const Box& b : s) packer.Free(b.x, b.y);
    // Whatever order the sets left in, no area may remain counted as used.
    EXPECT_TRUE(packer.IsEmpty());
    EXPECT_EQ(packer.UsedArea(), 0);
}
