/*
 * Tests easing functions and quadratic and cubic Bezier curves in one, two and three dimensions
 * against values worked out by hand, numeric slopes and one another. Much of it pins down where
 * the classes differ: which calls clamp t to 0..1 and which extrapolate, and that the quadratic
 * derivatives are half the true slope while the cubic ones are the full slope. Callers that swap
 * one curve for another depend on these differences.
 */
#include "motion/CubicBezierCurve.h"
#include "motion/QuadraticBezierCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A two-dimensional curve from its start, middle and end points.
template <class Curve>
Curve ThroughThree(float x0, float y0, float x1, float y1, float x2, float y2)
{
    Curve c;
    c.setStartPoint(x0, y0);
    c.setMidPoint(x1, y1);
    c.setEndPoint(x2, y2);
    return c;
}

// The point evaluate() gives at t.
template <class Curve>
void ExpectPointAt(const Curve& c, float t, float wantX, float wantY)
{
    float x, y;
    c.evaluate(&x, &y, t);
    EXPECT_FLOAT_EQ(x, wantX) << "t " << t;
    EXPECT_FLOAT_EQ(y, wantY) << "t " << t;
}

}  // namespace

TEST(Easing, ClampedValuesAtTheKeyPoints)
{
    struct Case {
        float t, zeroToOne, oneToZero, reverse;
    } cases[] = {
        {-1.0f, 0, 1, 0}, {0.0f, 0, 1, 0}, {0.5f, 0.75f, 0.25f, 0.25f}, {0.25f, 0.4375f, 0.5625f, 0.0625f},
        {1.0f, 1, 0, 1},  {3.0f, 1, 0, 1},
    };
    // Inside 0..1 the three values are 1 - (1 - t)^2, (1 - t)^2 and t^2. At t = 0.25 that gives
    // 0.4375, 0.5625 and 0.0625.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(QuadraticBezierCurve1D::zeroToOne(c.t), c.zeroToOne) << c.t;
        EXPECT_FLOAT_EQ(QuadraticBezierCurve1D::oneToZero(c.t), c.oneToZero) << c.t;
        EXPECT_FLOAT_EQ(QuadraticBezierCurve1D::zeroToOneReverse(c.t), c.reverse) << c.t;
    }
    EXPECT_FLOAT_EQ(QuadraticBezierCurve1D::zeroToOneReverseNoLimit(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(QuadraticBezierCurve1D::zeroToOneReverseNoLimit(-3.0f), 9.0f);
}

TEST(QuadraticBezierCurve1D, EvaluateClampsAndDIsHalfTheDerivative)
{
    QuadraticBezierCurve1D c;
    c.setStartPoint(2);
    c.setMidPoint(6);
    c.setEndPoint(4);
    EXPECT_FLOAT_EQ(c.evaluate(0.5f), 0.25f * 2 + 0.5f * 6 + 0.25f * 4);
    EXPECT_FLOAT_EQ(c.evaluate(-1), 2);
    EXPECT_FLOAT_EQ(c.evaluate(9), 4);
    // d(t) is (1 - t) * (mid - start) + t * (end - mid), without the usual factor 2. With points
    // 2, 6, 4 it gives 4 at t = 0, -2 at t = 1, and -4 - 4 = -8 at t = 2.
    EXPECT_FLOAT_EQ(c.d(0), 4);
    EXPECT_FLOAT_EQ(c.d(1), -2);
    EXPECT_FLOAT_EQ(c.d(2), -8) << "not clamped";

    // Half of the true slope, measured by a central difference.
    float h = 1e-3f;
    // The last division by 2 turns the measured slope into the halved form. The tolerance is wide
    // because subtracting two close floats loses digits.
    EXPECT_NEAR(c.d(0.3f), (c.evaluate(0.3f + h) - c.evaluate(0.3f - h)) / (2 * h) / 2, 1e-2);

    c.setPoint(3, 100);
    c.setPoint(-1, 100);
    EXPECT_FLOAT_EQ(c.mP[0] + c.mP[1] + c.mP[2], 12) << "indices outside 0..2 change nothing";
}

TEST(QuadraticBezierCurve, EvaluateExtrapolatesWhileXAndYClamp)
{
    auto c = ThroughThree<QuadraticBezierCurve>(0, 0, 10, 20, 20, 0);
    ExpectPointAt(c, 0.5f, 10, 10);
    // At t = 2 the weights are 1, -4 and 4, so x = -40 + 80 = 40 and y = -80. Only the upper end
    // is open in evaluate(); x() and y() stop at the end point.
    ExpectPointAt(c, 2, 40, -80);
    EXPECT_FLOAT_EQ(c.x(2), 20);
    EXPECT_FLOAT_EQ(c.y(2), 0);
    ExpectPointAt(c, -1, 0, 0);  // negative t is raised to 0
    EXPECT_FLOAT_EQ(c.dx(0.5f), 10);
    EXPECT_FLOAT_EQ(c.dy(0), 20);

    c.setPoint(5, 99, 99);
    EXPECT_FLOAT_EQ(c.x(1), 20);
}

TEST(HalfQuadraticBezierCurve, XIsLinearAndYQuadratic)
{
    auto c = ThroughThree<HalfQuadraticBezierCurve>(0, 0, 90, 8, 10, 0);
    EXPECT_FLOAT_EQ(c.x(0.25f), 2.5f) << "the middle x is not used";
    EXPECT_FLOAT_EQ(c.y(0.5f), 4);
    EXPECT_FLOAT_EQ(c.x(5), 10);
    // Half the slope here too: x goes from 0 to 10 at a constant rate, so dx is 5 at any t.
    EXPECT_FLOAT_EQ(c.dx(0.7f), 5);
    EXPECT_FLOAT_EQ(c.dy(0), 8);
}

TEST(QuadraticBezierCurve3D, ThreeCoordinatesClamped)
{
    QuadraticBezierCurve3D c;
    c.setStartPoint(0, 0, 1);
    c.setMidPoint(1, 1, 1);
    c.setEndPoint(2, 0, 3);
    c.setEndPoint(4, 0);  // the 2-D setter keeps z
    float x, y, z;
    // Unlike the two-dimensional evaluate(), this one clamps t = 2 to 1 and returns the end point.
    c.evaluate(&x, &y, &z, 2);
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_FLOAT_EQ(z, 3);
    EXPECT_FLOAT_EQ(c.z(0.5f), 0.25f + 0.5f + 0.75f);
    EXPECT_FLOAT_EQ(c.dz(1), 2);
}

TEST(CubicBezierCurve, EvaluatesTheStandardCubic)
{
    CubicBezierCurve c;
    c.setPoint(0, 0, 0);
    c.setPoint(1, 0, 10);
    c.setPoint(2, 10, 10);
    c.setPoint(3, 10, 0);
    ExpectPointAt(c, 0.5f, 5, 7.5f);
    EXPECT_FLOAT_EQ(c.x(-1), 0);
    EXPECT_FLOAT_EQ(c.y(2), 0);

    float dx, dy;
    c.evaluateDeriv(&dx, &dy, 0, false);
    EXPECT_FLOAT_EQ(dx, 0);
    // The full derivative at the start is 3 * (P1 - P0), so y gives 3 * 10 = 30.
    EXPECT_FLOAT_EQ(dy, 30);
    c.evaluateDeriv(&dx, &dy, 0.5f, true);
    // The last argument asks for unit length: the raw derivative at 0.5 is (15, 0), which becomes
    // (1, 0).
    EXPECT_FLOAT_EQ(dx, 1);
    EXPECT_FLOAT_EQ(dy, 0);
    float h = 1e-3f;
    EXPECT_NEAR(c.dx(0.3f, false), (c.x(0.3f + h) - c.x(0.3f - h)) / (2 * h), 5e-2);
    EXPECT_NEAR(std::hypot(c.dx(0.2f, true), c.dy(0.2f, true)), 1, 1e-6);

    c.setPoint(4, 99, 99);
    EXPECT_FLOAT_EQ(c.x(1), 10);
}

TEST(CubicBezierCurve, EndPointsAndDirections)
{
    CubicBezierCurve c;
    c.setStartPoint(1, 1);
    c.setStartDirection(2, 0);
    c.setEndPoint(10, 0);
    c.setEndDirection(0, -3);
    EXPECT_FLOAT_EQ(c.mX[1], 3);
    // The end direction points along the travel, so control 2 is the end minus the direction: 0 -
    // (-3) = 3. The start direction is added instead: 1 + 2 = 3.
    EXPECT_FLOAT_EQ(c.mY[2], 3);

    c.setStartPoint(5, 5, true);
    EXPECT_FLOAT_EQ(c.mX[1], 7) << "control 1 keeps its offset from the start";
    EXPECT_FLOAT_EQ(c.mY[1], 5);
    c.setEndPoint(20, 0, false);
    EXPECT_FLOAT_EQ(c.mX[2], 10) << "without moveControl the control stays";
    c.setEndPoint(30, 1, true);
    // Control 2 moves by the same step as the end point, (10, 1), from where the previous call
    // left it: 10 to 20 and 3 to 4.
    EXPECT_FLOAT_EQ(c.mX[2], 20);
    EXPECT_FLOAT_EQ(c.mY[2], 4);
}

TEST(CubicBezierCurve, ACurveOfOnePointHasAZeroDerivative)
{
    CubicBezierCurve c;
    for (int i = 0; i < 4; i++) c.setPoint(i, 3, 4);
    // Preset to 1 so the zeros must have been written. The derivative has length 0 here, and plain
    // scaling to unit length would divide zero by zero.
    float dx = 1, dy = 1;
    c.evaluateDeriv(&dx, &dy, 0.4f, true);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(c.dx(0.4f, true), 0);
}

TEST(CubicBezierCurve1DAnd3D, MatchThe2DForm)
{
    CubicBezierCurve c2;
    CubicBezierCurve1D c1;
    CubicBezierCurve3D c3;
    const float xs[4] = {0, 1, 5, 2};
    const float ys[4] = {3, -1, 4, 0};
    for (int i = 0; i < 4; i++) {
        c2.setPoint(i, xs[i], ys[i]);
        c1.setPoint(i, xs[i]);
        // With z set to twice x, the third coordinate can be checked against the 2-D curve as
        // well.
        c3.setPoint(i, xs[i], ys[i], 2 * xs[i]);
    }
    for (float t : {0.0f, 0.3f, 0.8f, 1.0f}) {
        EXPECT_FLOAT_EQ(c1.evaluate(t), c2.x(t));
        EXPECT_FLOAT_EQ(c1.evaluateDeriv(t), c2.dx(t, false));
        EXPECT_FLOAT_EQ(c3.y(t), c2.y(t));
        EXPECT_FLOAT_EQ(c3.z(t), 2 * c2.x(t));
    }
    EXPECT_FLOAT_EQ(c1.evaluate(3), 2);
    EXPECT_FLOAT_EQ(c1.evaluateDeriv(2), c2.dx(2, false)) << "the 1-D derivative is not clamped";
    // Clamped to t = 1, the slope is 3 * (2 - 5) = -9, from the last two control values.
    EXPECT_FLOAT_EQ(c3.dx(2, false), c2.dx(1, false)) << "the 3-D derivative is";

    float w[4];
    CubicBezierCurve3D::b(0.5f, w);
    EXPECT_FLOAT_EQ(w[0] + w[1] + w[2] + w[3], 1);
    EXPECT_FLOAT_EQ(w[1], 0.375f);
    CubicBezierCurve3D::db(0.5f, w);
    // The four weights add up to 1 at any t, so their derivatives must add up to 0.
    EXPECT_FLOAT_EQ(w[0] + w[1] + w[2] + w[3], 0);

    float dx, dy, dz;
    c3.evaluateDeriv(&dx, &dy, &dz, 0.5f, true);
    // Unit length is taken over all three coordinates, so these values are not those of the
    // normalised 2-D curve.
    EXPECT_NEAR(dx * dx + dy * dy + dz * dz, 1, 1e-6);
    EXPECT_FLOAT_EQ(c3.dz(0.5f, true), dz);
}
