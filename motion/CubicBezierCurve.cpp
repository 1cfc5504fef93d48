/*
 * Evaluates cubic Bezier curves in one, two and three dimensions, each coordinate kept as its own
 * array of four values. The parameter t is turned into four weights by b or db, and Weighted sums
 * them with one coordinate at a time, so the three classes share the same formulas. The setters
 * write straight into the arrays and nothing is cached, so a change shows in the next evaluation.
 */
#include "motion/CubicBezierCurve.h"

#include <cmath>

namespace {

// A NaN fails both comparisons and comes back unchanged.
float Clamp01(float t)
{
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

// Guards the setPoint methods: an index outside 0 to 3 leaves the curve as it was.
bool InRange(int i)
{
    return i >= 0 && i < 4;
}

// Puts end point `end` of one coordinate on v; with moveControl its control
// point `control` moves along by as much.
void MoveEnd(float p[4], int end, int control, float v, bool moveControl)
{
    // This has to come before the end point is overwritten, because the offset is taken from its
    // old value. With end 2, control 5 and v 4 the control moves to 7 and stays 3 away.
    if (moveControl) p[control] += v - p[end];
    p[end] = v;
}

float Weighted(const float p[4], const float w[4])
{
    return w[0] * p[0] + w[1] * p[1] + w[2] * p[2] + w[3] * p[3];
}

// Scales the vector to length 1 unless it is zero.
void Normalize(float* v, int n)
{
    float squared = 0;
    for (int i = 0; i < n; i++) squared += v[i] * v[i];
    // Keeps the division below from dividing by zero. A vector so short that its squares underflow
    // to 0 also keeps its values; (3, 4) has length 5 and becomes (0.6, 0.8).
    if (squared <= 0) return;
    float length = std::sqrt(squared);
    for (int i = 0; i < n; i++) v[i] /= length;
}

}  // namespace

// The weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At t = 0 or 1 one
// end point has all the weight, so the curve meets its ends exactly.
void CubicBezierCurve3D::b(float t, float w[4])
{
    float s = 1 - t;
    w[0] = s * s * s;
    w[1] = 3 * t * s * s;
    w[2] = 3 * t * t * s;
    w[3] = t * t * t;
}

// Each entry is the derivative of the same entry in b. They add up to 0, so shifting all four
// points equally leaves the derivative alone. At t = 0 they are -3, 3, 0, 0: three times the step
// from the start to control 1.
void CubicBezierCurve3D::db(float t, float w[4])
{
    float s = 1 - t;
    w[0] = -3 * s * s;
    w[1] = 3 * s * s - 6 * t * s;
    w[2] = 6 * t * s - 3 * t * t;
    w[3] = 3 * t * t;
}

// CubicBezierCurve

void CubicBezierCurve::setPoint(int i, float x, float y)
{
    if (!InRange(i)) return;
    mX[i] = x;
    mY[i] = y;
}

void CubicBezierCurve::setStartPoint(float x, float y, bool moveControl)
{
    MoveEnd(mX, 0, 1, x, moveControl);
    MoveEnd(mY, 0, 1, y, moveControl);
}

void CubicBezierCurve::setEndPoint(float x, float y, bool moveControl)
{
    MoveEnd(mX, 3, 2, x, moveControl);
    MoveEnd(mY, 3, 2, y, moveControl);
}

// Measured from the start point as it is now, so set that first or move it later with moveControl.
// The derivative at t = 0 becomes three times (dx, dy).
void CubicBezierCurve::setStartDirection(float dx, float dy)
{
    mX[1] = mX[0] + dx;
    mY[1] = mY[0] + dy;
}

void CubicBezierCurve::setEndDirection(float dx, float dy)
{
    // Subtracted, so that the curve arrives at the end travelling along (dx, dy) rather than
    // against it.
    mX[2] = mX[3] - dx;
    mY[2] = mY[3] - dy;
}

void CubicBezierCurve::evaluate(float* x, float* y, float t) const
{
    float w[4];
    CubicBezierCurve3D::b(Clamp01(t), w);
    if (x) *x = Weighted(mX, w);
    if (y) *y = Weighted(mY, w);
}

float CubicBezierCurve::x(float t) const
{
    float v;
    evaluate(&v, nullptr, t);
    return v;
}

float CubicBezierCurve::y(float t) const
{
    float v;
    evaluate(nullptr, &v, t);
    return v;
}

void CubicBezierCurve::evaluateDeriv(float* dx, float* dy, float t, bool normalize) const
{
    float w[4];
    CubicBezierCurve3D::db(t, w);
    // Both components are worked out even if the caller wants one, because normalizing needs the
    // whole vector.
    float v[2] = {Weighted(mX, w), Weighted(mY, w)};
    if (normalize) Normalize(v, 2);
    if (dx) *dx = v[0];
    if (dy) *dy = v[1];
}

float CubicBezierCurve::dx(float t, bool normalize) const
{
    float v;
    evaluateDeriv(&v, nullptr, t, normalize);
    return v;
}

float CubicBezierCurve::dy(float t, bool normalize) const
{
    float v;
    evaluateDeriv(nullptr, &v, t, normalize);
    return v;
}

// CubicBezierCurve1D

void CubicBezierCurve1D::setPoint(int i, float v)
{
    if (InRange(i)) mP[i] = v;
}

float CubicBezierCurve1D::evaluate(float t) const
{
    float w[4];
    CubicBezierCurve3D::b(Clamp01(t), w);
    return Weighted(mP, w);
}

float CubicBezierCurve1D::evaluateDeriv(float t) const
{
    float w[4];
    CubicBezierCurve3D::db(t, w);
    return Weighted(mP, w);
}

// CubicBezierCurve3D

void CubicBezierCurve3D::setPoint(int i, float x, float y, float z)
{
    if (!InRange(i)) return;
    mX[i] = x;
    mY[i] = y;
    mZ[i] = z;
}

void CubicBezierCurve3D::setStartPoint(float x, float y, float z, bool moveControl)
{
    MoveEnd(mX, 0, 1, x, moveControl);
    MoveEnd(mY, 0, 1, y, moveControl);
    MoveEnd(mZ, 0, 1, z, moveControl);
}

void CubicBezierCurve3D::setEndPoint(float x, float y, float z, bool moveControl)
{
    MoveEnd(mX, 3, 2, x, moveControl);
    MoveEnd(mY, 3, 2, y, moveControl);
    MoveEnd(mZ, 3, 2, z, moveControl);
}

void CubicBezierCurve3D::setStartDirection(float dx, float dy, float dz)
{
    mX[1] = mX[0] + dx;
    mY[1] = mY[0] + dy;
    mZ[1] = mZ[0] + dz;
}

void CubicBezierCurve3D::setEndDirection(float dx, float dy, float dz)
{
    mX[2] = mX[3] - dx;
    mY[2] = mY[3] - dy;
    mZ[2] = mZ[3] - dz;
}

void CubicBezierCurve3D::evaluate(float* x, float* y, float* z, float t) const
{
    float w[4];
    b(Clamp01(t), w);
    if (x) *x = Weighted(mX, w);
    if (y) *y = Weighted(mY, w);
    if (z) *z = Weighted(mZ, w);
}

void CubicBezierCurve3D::evaluateDeriv(float* dx, float* dy, float* dz, float t, bool normalize) const
{
    float w[4];
    db(Clamp01(t), w);
    float v[3] = {Weighted(mX, w), Weighted(mY, w), Weighted(mZ, w)};
    if (normalize) Normalize(v, 3);
    if (dx) *dx = v[0];
    if (dy) *dy = v[1];
    if (dz) *dz = v[2];
}

float CubicBezierCurve3D::x(float t) const
{
    float v;
    evaluate(&v, nullptr, nullptr, t);
    return v;
}

float CubicBezierCurve3D::y(float t) const
{
    float v;
    evaluate(nullptr, &v, nullptr, t);
    return v;
}

// The two null outputs are skipped by evaluate, and v is always written because its pointer is not
// null.
float CubicBezierCurve3D::z(float t) const
{
    float v;
    evaluate(nullptr, nullptr, &v, t);
    return v;
}

float CubicBezierCurve3D::dx(float t, bool normalize) const
{
    float v;
    evaluateDeriv(&v, nullptr, nullptr, t, normalize);
    return v;
}

float CubicBezierCurve3D::dy(float t, bool normalize) const
{
    float v;
    evaluateDeriv(nullptr, &v, nullptr, t, normalize);
    return v;
}

float CubicBezierCurve3D::dz(float t, bool normalize) const
{
    float v;
    evaluateDeriv(nullptr, nullptr, &v, t, normalize);
    return v;
}
