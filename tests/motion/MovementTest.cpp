/*
 * Walks a single segment, then a chain of segments, forward and back in distance units, and checks
 * positions, fractions walked, direction codes and return values along the way. A sequence can
 * hold its own walking state or drive separate traversers that it does not mix up. A walk over a
 * sequence begins with an init call, which picks the end to start from. The paths are short and
 * mostly axis-aligned, so the expected numbers can be worked out by hand.
 */
#include "motion/Movement.h"
#include "motion/MovementSequence.h"

#include <gtest/gtest.h>

TEST(Movement, WalksAtASpeedInDistanceUnits)
{
    Movement m(0, 0, 10, 0);
    EXPECT_EQ(m.directionForward(), 1);
    EXPECT_EQ(m.directionBackward(), 3);
    EXPECT_FLOAT_EQ(m.length(), 10);
    // A step adds distance / length to the param: 0.4, 0.8, then 1.2, which the clamp flag holds
    // at 1. The return value turns true once the end is reached.
    EXPECT_FALSE(m.forward(4, true));
    EXPECT_FALSE(m.forward(4, true));
    EXPECT_FLOAT_EQ(m.x(), 8);
    EXPECT_TRUE(m.forward(4, true));
    EXPECT_FLOAT_EQ(m.param(), 1);
    EXPECT_TRUE(m.forward(4, true)) << "a finished movement stays finished";
    EXPECT_FLOAT_EQ(m.param(), 1);

    EXPECT_FALSE(m.backward(5, false));
    // Going back 5 and then 7 of 10 units takes the param from 1 to 0.5 to -0.2. Passing the start
    // returns true even without clamping.
    EXPECT_TRUE(m.backward(7, false));
    EXPECT_FLOAT_EQ(m.param(), -0.2f);
    EXPECT_FLOAT_EQ(m.x(), -2) << "unclamped, the position runs past the source";
    EXPECT_FLOAT_EQ(m.x(-0.2f, true), 0);
}

TEST(Movement, DirectionCodesFollowTheDominantAxis)
{
    // Code 1 is +x, 2 is +y, 3 is -x, 4 is -y and 0 is no direction. On a tie such as (3, 3) the x
    // axis wins.
    struct Case {
        float dx, dy;
        int forward, backward;
    } cases[] = {
        {5, 2, 1, 3}, {-5, 2, 3, 1}, {1, 4, 2, 4}, {1, -4, 4, 2}, {3, 3, 1, 3}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Movement m(1, 1, 1 + c.dx, 1 + c.dy);
        EXPECT_EQ(m.directionForward(), c.forward) << c.dx << "," << c.dy;
        EXPECT_EQ(m.directionBackward(), c.backward) << c.dx << "," << c.dy;
    }
}

TEST(Movement, BuildAfterTheSettersAndZeroLength)
{
    Movement m;
    m.setSrcPos(0, 0);
    m.setDstPos(0, 0);
    EXPECT_FALSE(m.build());
    EXPECT_FLOAT_EQ(m.length(), 0);
    EXPECT_TRUE(m.forward(1, true)) << "nothing to walk: already there";
    m.setDstY(-8);
    // build() has to follow the setters, since length and direction depend on both end points; it
    // returns false while they coincide.
    EXPECT_TRUE(m.build());
    EXPECT_EQ(m.directionForward(), 4);
    m.setParam(0.25f);
    EXPECT_FLOAT_EQ(m.y(), -2);
    EXPECT_FLOAT_EQ(m.y(2, false), -16);
}

TEST(MovementSequence, CrossesOneSegmentBoundaryPerCall)
{
    MovementSequence s;
    EXPECT_FLOAT_EQ(s.x(), -1);
    EXPECT_FLOAT_EQ(s.y(), -1);
    s.addPosition(0, 0);
    s.addPosition(10, 0);
    s.addPosition(10, 0);
    s.addPosition(10, 10);
    EXPECT_EQ(s.segmentCount(), 2) << "a repeated point adds nothing";
    EXPECT_FLOAT_EQ(s.length(), 20);

    s.initForward();
    EXPECT_FALSE(s.forward(15));
    EXPECT_FLOAT_EQ(s.param(), 0.5f);
    EXPECT_FLOAT_EQ(s.x(), 10);
    EXPECT_FLOAT_EQ(s.y(), 5);
    EXPECT_EQ(s.directionForward(), 2);

    s.initForward();
    // The first segment uses up 10 of the 25 units and the other 15 go to the second, giving 15 /
    // 10 = 1.5. The call that crosses the boundary neither clamps the param nor reports the end,
    // though the position stays at the last point. The next call does both.
    EXPECT_FALSE(s.forward(25));
    EXPECT_FLOAT_EQ(s.param(), 1.5f);
    EXPECT_FLOAT_EQ(s.y(), 10);
    EXPECT_TRUE(s.forward(1));
    EXPECT_FLOAT_EQ(s.param(), 1);
    EXPECT_TRUE(s.forward(0)) << "at the end, whatever the distance";

    s.initForward();
    s.forward(3);
    EXPECT_FALSE(s.forward(0));
    EXPECT_FLOAT_EQ(s.x(), 3) << "a distance of 0 does nothing";
}

TEST(MovementSequence, WalksBackAndStopsAtTheStart)
{
    MovementSequence s;
    s.addPosition(0, 0);
    s.addPosition(10, 0);
    s.addPosition(10, 10);
    s.initBackward();
    EXPECT_FLOAT_EQ(s.y(), 10);
    // The last segment takes 10 of the 12 units and the first takes 2, so the param there is 1 - 2
    // / 10 = 0.8.
    EXPECT_FALSE(s.backward(12));
    EXPECT_FLOAT_EQ(s.param(), 0.8f);
    EXPECT_FLOAT_EQ(s.x(), 8);
    EXPECT_EQ(s.directionBackward(), 3);
    EXPECT_FALSE(s.forward(-7));
    EXPECT_FLOAT_EQ(s.x(), 1) << "a negative distance walks back";
    EXPECT_TRUE(s.backward(5));
    EXPECT_FLOAT_EQ(s.x(), 0);
    EXPECT_FLOAT_EQ(s.param(), 0);
    EXPECT_TRUE(s.backward(1));
}

TEST(MovementSequence, TraversersShareASequenceAndCanLoop)
{
    MovementSequence s;
    s.addPosition(0, 0);
    s.addPosition(4, 0);
    s.addPosition(4, 4);
    MSTraverser a, b;
    EXPECT_FLOAT_EQ(a.x(), -1);
    s.initForward(a);
    s.initForward(b);
    s.forward(a, 2, false);
    EXPECT_FLOAT_EQ(a.x(), 2);
    EXPECT_FLOAT_EQ(b.x(), 0);

    s.forward(a, 6, true);  // to the end of the last segment exactly
    EXPECT_FALSE(s.forward(a, 3, true)) << "with loop it goes on from the first segment";
    EXPECT_EQ(a.segment(), 0);
    EXPECT_FLOAT_EQ(a.x(), 3);
    EXPECT_FLOAT_EQ(a.y(), 0);
}

TEST(MovementSequence, PointsAlongX)
{
    MovementSequence s;
    s.addPosition(0, 0);
    s.addPosition(10, 10);
    s.addPosition(20, 0);
    MSTraverser t;
    ASSERT_TRUE(s.initFromX(t, 15));
    // x = 15 lies halfway along the second segment, from (10, 10) to (20, 0), hence y = 5.
    EXPECT_EQ(t.segment(), 1);
    EXPECT_FLOAT_EQ(t.param(), 0.5f);
    EXPECT_FLOAT_EQ(t.y(), 5);
    EXPECT_FALSE(s.initFromX(t, 25));

    EXPECT_FLOAT_EQ(s.closestY(5), 5);
    EXPECT_FLOAT_EQ(s.closestY(-5), 0);
    float x, y;
    s.closestPositionFromX(30, &x, &y);
    EXPECT_FLOAT_EQ(x, 20);
    EXPECT_FLOAT_EQ(y, 0);

    s.clear();
    EXPECT_EQ(s.segmentCount(), 0);
    EXPECT_FLOAT_EQ(s.length(), 0);
    EXPECT_FLOAT_EQ(s.x(), -1);
    // Without points there is no position to give, so -1 stands in for it, and a walk counts as
    // finished at once.
    s.closestPositionFromX(3, &x, &y);
    EXPECT_FLOAT_EQ(x, -1);
    EXPECT_TRUE(s.forward(5));
    s.draw(nullptr);
}
