/*
 * Evaluates a smooth curve through a list of points, and fits such lists to a box. The public
 * evaluators pack their outputs into an array and share one path: find the piece and the place on
 * it, compute each coordinate on its own, optionally normalize, then write the results. The
 * centre, normalize, scale and resize functions change the caller's x, y pairs in place. Nothing
 * is kept between calls.
 */
#include "motion/Spline.h"

#include <cmath>

namespace {

// The four points of the piece that t falls in, and t's place on it.
struct Piece {
    // Point numbers in curve order: the one before the piece, its start, its end, the one after.
    int index[4];
    float u;
};

// Needs count of at least 1, which Evaluate checks first.
Piece FindPiece(int count, float t, bool closed)
{
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    Piece p;
    if (closed) {
        // A closed curve has as many pieces as points. With 4 points, t = 1 gives k = 4 and u = 0,
        // which the remainders turn into points 3, 0, 1, 2: back at the start.
        float g = count * t;
        int k = static_cast<int>(g);
        // For k = 0 the remainder of -1 would be -1, an index before the array, so the last point
        // is named directly.
        p.index[0] = k == 0 ? count - 1 : (k - 1) % count;
        p.index[1] = k % count;
        p.index[2] = (k + 1) % count;
        p.index[3] = (k + 2) % count;
        p.u = g - k;
    } else {
        float g = (count - 1) * t;
        int i1 = static_cast<int>(g);
        if (i1 > count - 1) i1 = count - 1;
        // An open curve has no neighbours beyond its ends, so the end point stands in for them.
        // With 4 points, t = 1 gives the indices 2, 3, 3, 3 and u = 0, which is the last point
        // itself.
        p.index[0] = i1 > 0 ? i1 - 1 : 0;
        p.index[1] = i1;
        p.index[2] = i1 + 1 < count ? i1 + 1 : count - 1;
        p.index[3] = i1 + 2 < count ? i1 + 2 : count - 1;
        p.u = g - i1;
    }
    return p;
}

// Evaluates one coordinate (or its derivative) of the piece: the Bezier
// control points are P1, P1 + tension (P2 - P0), P2 - tension (P3 - P1), P2.
float PieceCoordinate(const float* pts, int dims, int axis, const Piece& p, float tension, bool derivative)
{
    float q[4];
    for (int i = 0; i < 4; i++) q[i] = pts[p.index[i] * dims + axis];
    float b0 = q[1];
    float b1 = q[1] + tension * (q[2] - q[0]);
    float b2 = q[2] - tension * (q[3] - q[1]);
    float b3 = q[2];
    float u = p.u;
    float s = 1 - u;
    // At u = 0 this is 3 * tension * (P2 - P0), so a tension of 0 gives a zero derivative at the
    // points even though the pieces are straight.
    if (derivative) return 3 * s * s * (b1 - b0) + 6 * u * s * (b2 - b1) + 3 * u * u * (b3 - b2);
    return s * s * s * b0 + 3 * u * s * s * b1 + 3 * u * u * s * b2 + u * u * u * b3;
}

void Evaluate(float* const* out, int dims, const float* pts, int count, float t, bool closed, float tension,
              bool derivative, bool normalize)
{
    // Room for three coordinates, so dims must not exceed 3. The zeros are what the caller gets
    // when there are no points.
    float v[3] = {0, 0, 0};
    if (pts && count > 0) {
        Piece p = FindPiece(count, t, closed);
        for (int axis = 0; axis < dims; axis++) v[axis] = PieceCoordinate(pts, dims, axis, p, tension, derivative);
    }
    if (normalize) {
        float squared = 0;
        for (int axis = 0; axis < dims; axis++) squared += v[axis] * v[axis];
        // A zero derivative has no direction; it stays zero instead of being divided by zero.
        if (squared > 0) {
            float length = std::sqrt(squared);
            for (int axis = 0; axis < dims; axis++) v[axis] /= length;
        }
    }
    for (int axis = 0; axis < dims; axis++) {
        if (out[axis]) *out[axis] = v[axis];
    }
}

struct Bounds {
    float minX, maxX, minY, maxY;
};

// Reads the first point unconditionally, so callers make sure there is one.
Bounds BoundsOf(const float* pts, int count)
{
    Bounds b{pts[0], pts[0], pts[1], pts[1]};
    for (int i = 1; i < count; i++) {
        float x = pts[2 * i], y = pts[2 * i + 1];
        if (x < b.minX) b.minX = x;
        if (x > b.maxX) b.maxX = x;
        if (y < b.minY) b.minY = y;
        if (y > b.maxY) b.maxY = y;
    }
    return b;
}

}  // namespace

void ccurveEvaluate(float* x, float* y, const float* pts, int count, float t, bool closed, float tension)
{
    float* out[2] = {x, y};
    Evaluate(out, 2, pts, count, t, closed, tension, false, false);
}

void ccurveEvaluateDeriv(float* dx, float* dy, const float* pts, int count, float t, bool closed, float tension,
                         bool normalize)
{
    float* out[2] = {dx, dy};
    Evaluate(out, 2, pts, count, t, closed, tension, true, normalize);
}

void ccurveEvaluate3D(float* x, float* y, float* z, const float* pts, int count, float t, bool closed, float tension)
{
    float* out[3] = {x, y, z};
    Evaluate(out, 3, pts, count, t, closed, tension, false, false);
}

void ccurveEvaluateDeriv3D(float* dx, float* dy, float* dz, const float* pts, int count, float t, bool closed,
                           float tension, bool normalize)
{
    float* out[3] = {dx, dy, dz};
    Evaluate(out, 3, pts, count, t, closed, tension, true, normalize);
}

// Here t is not held to 0..1. With 5 points, 0.5 gives 2 and 1 gives 4, the index of the last
// point.
int ccurveSpan(float t, int count, bool)
{
    return static_cast<int>((count - 1) * t);
}

void ccurveCenter(float* pts, int count)
{
    if (!pts || count < 2) return;
    Bounds b = BoundsOf(pts, count);
    float cx = (b.minX + b.maxX) / 2;
    float cy = (b.minY + b.maxY) / 2;
    for (int i = 0; i < count; i++) {
        pts[2 * i] -= cx;
        pts[2 * i + 1] -= cy;
    }
}

void ccurveNormalize(float* pts, int count)
{
    if (!pts || count < 2) return;
    Bounds b = BoundsOf(pts, count);
    // A flat axis has no extent to divide by; it keeps its values.
    float sx = b.maxX > b.minX ? 1 / (b.maxX - b.minX) : 1;
    float sy = b.maxY > b.minY ? 1 / (b.maxY - b.minY) : 1;
    ccurveScale(pts, count, sx, sy);
}

void ccurveScale(float* pts, int count, float sx, float sy)
{
    if (!pts || count < 1) return;
    for (int i = 0; i < count; i++) {
        pts[2 * i] *= sx;
        pts[2 * i + 1] *= sy;
    }
}

// Normalizing comes first so that the extent is 1 when w multiplies it: x values 2 and 6 become
// 0.5 and 1.5, then 50 and 150 for w = 100.
void ccurveResize(float* pts, int count, float w, float h)
{
    ccurveNormalize(pts, count);
    ccurveScale(pts, count, w, h);
}
