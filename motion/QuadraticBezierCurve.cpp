/*
 * Evaluates quadratic Bezier curves of one, two or three coordinates. Each coordinate's three
 * control values pass through the same two helpers, one for the position and one for half the
 * slope, except the straight x of the half-quadratic curve. The helpers take t as it comes, so
 * each method sets its own limits: single coordinates clamp it, slopes do not, and the two-output
 * evaluate holds only the low side.
 */
#include "motion/QuadraticBezierCurve.h"

namespace {

float Clamp01(float t)
{
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

// The weights (1-t)², 2t(1-t) and t² add up to 1, so at t = 0 and t = 1 the result is exactly the
// first or last value.
float Quadratic(const float p[3], float t)
{
    return (1 - t) * (1 - t) * p[0] + 2 * (t - t * t) * p[1] + t * t * p[2];
}

// For the values 0, 1, 1 at t = 0 this gives 1, where the true slope is 2.
float HalfDerivative(const float p[3], float t)
{
    return (1 - t) * (p[1] - p[0]) + t * (p[2] - p[1]);
}

bool InRange(int i)
{
    return i >= 0 && i < 3;
}

}  // namespace

void QuadraticBezierCurve1D::setPoint(int i, float v)
{
    if (InRange(i)) mP[i] = v;
}

float QuadraticBezierCurve1D::evaluate(float t) const
{
    return Quadratic(mP, Clamp01(t));
}

float QuadraticBezierCurve1D::d(float t) const
{
    return HalfDerivative(mP, t);
}

float QuadraticBezierCurve1D::zeroToOne(float t)
{
    t = Clamp01(t);
    return 2 * t - t * t;
}

float QuadraticBezierCurve1D::oneToZero(float t)
{
    t = Clamp01(t);
    return (1 - t) * (1 - t);
}

float QuadraticBezierCurve1D::zeroToOneReverse(float t)
{
    t = Clamp01(t);
    return t * t;
}

float QuadraticBezierCurve1D::zeroToOneReverseNoLimit(float t)
{
    return t * t;
}

void QuadraticPoints::setPoint(int i, float x, float y)
{
    if (!InRange(i)) return;
    mX[i] = x;
    mY[i] = y;
}

void QuadraticBezierCurve::evaluate(float* x, float* y, float t) const
{
    if (t < 0) t = 0;
    // Either output may be null when the caller wants one coordinate only.
    if (x) *x = Quadratic(mX, t);
    if (y) *y = Quadratic(mY, t);
}

float QuadraticBezierCurve::x(float t) const
{
    return Quadratic(mX, Clamp01(t));
}
float QuadraticBezierCurve::y(float t) const
{
    return Quadratic(mY, Clamp01(t));
}
float QuadraticBezierCurve::dx(float t) const
{
    return HalfDerivative(mX, t);
}
float QuadraticBezierCurve::dy(float t) const
{
    return HalfDerivative(mY, t);
}

void HalfQuadraticBezierCurve::evaluate(float* x, float* y, float t) const
{
    // Above 1, x runs on along its line and y along its parabola, while x() and y() stop at the
    // end point.
    if (t < 0) t = 0;
    if (x) *x = mX[0] + (mX[2] - mX[0]) * t;
    if (y) *y = Quadratic(mY, t);
}

float HalfQuadraticBezierCurve::x(float t) const
{
    return mX[0] + (mX[2] - mX[0]) * Clamp01(t);
}
float HalfQuadraticBezierCurve::y(float t) const
{
    return Quadratic(mY, Clamp01(t));
}
// Half the slope of the straight x, on the same scale as dy.
float HalfQuadraticBezierCurve::dx(float) const
{
    return 0.5f * (mX[2] - mX[0]);
}
float HalfQuadraticBezierCurve::dy(float t) const
{
    return HalfDerivative(mY, t);
}

void QuadraticBezierCurve3D::setPoint(int i, float x, float y, float z)
{
    // The base class checks the index for x and y only; the write to mZ needs this check.
    if (!InRange(i)) return;
    QuadraticPoints::setPoint(i, x, y);
    mZ[i] = z;
}

void QuadraticBezierCurve3D::evaluate(float* x, float* y, float* z, float t) const
{
    t = Clamp01(t);
    if (x) *x = Quadratic(mX, t);
    if (y) *y = Quadratic(mY, t);
    if (z) *z = Quadratic(mZ, t);
}

float QuadraticBezierCurve3D::x(float t) const
{
    return Quadratic(mX, Clamp01(t));
}
float QuadraticBezierCurve3D::y(float t) const
{
    return Quadratic(mY, Clamp01(t));
}
float QuadraticBezierCurve3D::z(float t) const
{
    return Quadratic(mZ, Clamp01(t));
}
float QuadraticBezierCurve3D::dx(float t) const
{
    return HalfDerivative(mX, t);
}
float QuadraticBezierCurve3D::dy(float t) const
{
    return HalfDerivative(mY, t);
}
float QuadraticBezierCurve3D::dz(float t) const
{
    return HalfDerivative(mZ, t);
}
