/*
 * Evaluates a smooth curve through a list of packed points, in two and three dimensions, and
 * compares positions and derivatives with values worked out by hand. The parameter runs from 0 to
 * 1 over the whole curve and is shared equally among its pieces: one per point when closed, one
 * fewer when open. The last test covers the helpers that find a piece or rewrite a point array in
 * place.
 */
#include "motion/Spline.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Spline, PassesExactlyThroughItsPoints)
{
    const float square[] = {0, 0, 10, 0, 10, 10, 0, 10};
    float x, y;
    // Four closed pieces take 0.25 of the range apiece, so 0.25 falls exactly on the second point.
    ccurveEvaluate(&x, &y, square, 4, 0.25f, true, 1.0f / 6);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 0);
    ccurveEvaluate(&x, &y, square, 4, 1, true, 1.0f / 6);
    EXPECT_FLOAT_EQ(x, 0) << "a closed curve ends on its first point";
    EXPECT_FLOAT_EQ(y, 0);

    const float line[] = {0, 0, 4, 2, 8, 0};
    ccurveEvaluate(&x, &y, line, 3, 0.5f, false, 1.0f / 6);
    EXPECT_FLOAT_EQ(x, 4);
    EXPECT_FLOAT_EQ(y, 2);
    ccurveEvaluate(&x, &y, line, 3, 1, false, 1.0f / 6);
    EXPECT_FLOAT_EQ(x, 8) << "an open curve ends on its last point";
    EXPECT_FLOAT_EQ(y, 0);
}

TEST(Spline, ControlPointsComeFromTheNeighbours)
{
    // Open, 3 points, first piece (P0 = P1 at the start): B1 = P1 + k (P2 - P1),
    // B2 = P2 - k (P3 - P1) with P3 = the last point.
    const float pts[] = {0, 0, 6, 0, 6, 6};
    const float k = 0.5f;
    float x, y;
    // Two pieces share the range, so 0.25 is the middle of the first, u = 0.5. With k = 0.5 the x
    // control values are 0, 3, 3, 6, which gives x = 3.
    ccurveEvaluate(&x, &y, pts, 3, 0.25f, false, k);
    float b0 = 0, b1 = 0 + k * 6, b2 = 6 - k * 6, b3 = 6;  // x
    float u = 0.5f, s = 0.5f;
    EXPECT_FLOAT_EQ(x, s * s * s * b0 + 3 * u * s * s * b1 + 3 * u * u * s * b2 + u * u * u * b3);
    float c0 = 0, c1 = 0, c2 = 0 - k * 6, c3 = 0;  // y
    EXPECT_FLOAT_EQ(y, s * s * s * c0 + 3 * u * s * s * c1 + 3 * u * u * s * c2 + u * u * u * c3);

    float dx, dy;
    ccurveEvaluateDeriv(&dx, &dy, pts, 3, 0, false, k, false);
    // The derivative is taken by the piece's own u, not by the overall parameter, which would
    // double it to 18 here.
    EXPECT_FLOAT_EQ(dx, 3 * (b1 - b0));
    EXPECT_FLOAT_EQ(dy, 0);
    // The last argument asks for a direction of length 1.
    ccurveEvaluateDeriv(&dx, &dy, pts, 3, 0.25f, false, k, true);
    EXPECT_NEAR(std::hypot(dx, dy), 1, 1e-6);
}

TEST(Spline, ZeroTensionGivesStraightPieces)
{
    const float pts[] = {0, 0, 10, 10, 20, 0};
    // All three parameters stay below 0.5, inside the first piece, where the straight line has x
    // equal to y.
    for (float t : {0.1f, 0.3f, 0.45f}) {
        float x, y;
        ccurveEvaluate(&x, &y, pts, 3, t, false, 0);
        EXPECT_NEAR(x, y, 1e-5) << t;
    }
}

TEST(Spline, StaysSafeAtTheEdgesOfItsInput)
{
    const float pts[] = {1, 2, 3, 4};
    float x = 9, y = 9;
    // Parameters outside 0 to 1 are held at the nearer end; one point yields itself, and no points
    // yield 0.
    ccurveEvaluate(&x, &y, pts, 2, 1.5f, false, 0.2f);
    EXPECT_FLOAT_EQ(x, 3);
    ccurveEvaluate(&x, &y, pts, 2, -1, true, 0.2f);
    EXPECT_FLOAT_EQ(x, 1);
    ccurveEvaluate(&x, &y, pts, 1, 0.7f, true, 0.2f);
    EXPECT_FLOAT_EQ(y, 2);
    ccurveEvaluate(&x, &y, nullptr, 0, 0.5f, false, 0.2f);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    const float pts3[] = {0, 0, 0, 2, 4, 6, 4, 8, 12};
    float z;
    ccurveEvaluate3D(&x, &y, &z, pts3, 3, 0.5f, false, 1.0f / 6);
    EXPECT_FLOAT_EQ(z, 6);
    float dx, dy, dz;
    ccurveEvaluateDeriv3D(&dx, &dy, &dz, pts3, 3, 0.5f, false, 1.0f / 6, true);
    EXPECT_NEAR(dx * dx + dy * dy + dz * dz, 1, 1e-6);
}

TEST(Spline, PointTools)
{
    // 0.6 * 6 = 3.6 lies in span 3. At the end of an open curve the result is the last point's
    // index, 5.
    EXPECT_EQ(ccurveSpan(0.6f, 6, true), 3);
    EXPECT_EQ(ccurveSpan(1, 6, false), 5);

    float pts[] = {2, 2, 6, 4, 4, 10};
    // The middle of the bounding box, (4, 6), moves to the origin. The mean of the points would
    // give another y, 16 / 3.
    ccurveCenter(pts, 3);
    EXPECT_FLOAT_EQ(pts[0], -2);
    EXPECT_FLOAT_EQ(pts[1], -4);
    EXPECT_FLOAT_EQ(pts[5], 4);

    float box[] = {2, 1, 6, 5};
    // Scaling is about the origin, not the box's corner: the width grows from 4 to 8, so x = 2
    // becomes 4.
    ccurveResize(box, 2, 8, 2);
    EXPECT_FLOAT_EQ(box[0], 4);
    EXPECT_FLOAT_EQ(box[2], 12);
    EXPECT_FLOAT_EQ(box[3] - box[1], 2);

    float flat[] = {1, 3, 5, 3};
    ccurveNormalize(flat, 2);
    EXPECT_FLOAT_EQ(flat[1], 3) << "a flat axis is left alone";
    // The x extent of 4 becomes 1 by division alone, without a shift: 5 / 4 = 1.25.
    EXPECT_FLOAT_EQ(flat[2], 1.25f);

    float one[] = {7, 7};
    ccurveNormalize(one, 1);
    ccurveCenter(one, 1);
    EXPECT_FLOAT_EQ(one[0], 7);
    ccurveScale(one, 1, 2, 3);
    EXPECT_FLOAT_EQ(one[1], 21);
    ccurveScale(nullptr, 3, 2, 2);
}
