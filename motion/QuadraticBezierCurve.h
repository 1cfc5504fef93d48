#pragma once

// Quadratic Bezier curves: a start, one middle control value and an end, for
// the parameter t from 0 (start) to 1 (end). The derivative functions (d, dx,
// dy, dz) return half of the true derivative, (1-t)(P1-P0) + t(P2-P1), with t
// not clamped; callers are tuned to that scale. New curves are all zero.

// One value. Its class-level easing functions drive every timed screen
// effect: fades, slides and zooms ease a 0..1 time fraction through them.
class QuadraticBezierCurve1D {
public:
    void setStartPoint(float v) { mP[0] = v; }
    void setMidPoint(float v) { mP[1] = v; }
    void setEndPoint(float v) { mP[2] = v; }
    void setPoint(int i, float v);

    // t is clamped to [0, 1].
    float evaluate(float t) const;
    float d(float t) const;

    // 2t - t²: fast start, slow arrival (the curve 0, 1, 1). t clamped.
    static float zeroToOne(float t);
    // (1-t)² (the curve 1, 0, 0). t clamped.
    static float oneToZero(float t);
    // t²: slow start (the curve 0, 0, 1). t clamped.
    static float zeroToOneReverse(float t);
    // t², t not clamped.
    static float zeroToOneReverseNoLimit(float t);

    float mP[3] = {0, 0, 0};
};

// The start, middle and end points of a curve in the plane; an index
// outside 0..2 sets nothing.
class QuadraticPoints {
public:
    void setStartPoint(float x, float y) { setPoint(0, x, y); }
    void setMidPoint(float x, float y) { setPoint(1, x, y); }
    void setEndPoint(float x, float y) { setPoint(2, x, y); }
    void setPoint(int i, float x, float y);

    float mX[3] = {0, 0, 0};
    float mY[3] = {0, 0, 0};
};

class QuadraticBezierCurve : public QuadraticPoints {
public:
    // A negative t is raised to 0, but t is not limited above 1: values
    // beyond 1 extrapolate past the end point.
    void evaluate(float* x, float* y, float t) const;
    // One coordinate, t clamped to [0, 1].
    float x(float t) const;
    float y(float t) const;
    float dx(float t) const;
    float dy(float t) const;
};

// As QuadraticBezierCurve, but x runs linearly from the start to the end (the
// middle x is not used); y is quadratic.
class HalfQuadraticBezierCurve : public QuadraticPoints {
public:
    void evaluate(float* x, float* y, float t) const;
    float x(float t) const;
    float y(float t) const;
    float dx(float t) const;
    float dy(float t) const;
};

class QuadraticBezierCurve3D : public QuadraticPoints {
public:
    void setStartPoint(float x, float y, float z) { setPoint(0, x, y, z); }
    void setMidPoint(float x, float y, float z) { setPoint(1, x, y, z); }
    void setEndPoint(float x, float y, float z) { setPoint(2, x, y, z); }
    void setPoint(int i, float x, float y, float z);
    // The 2-D setters leave z as it is.
    using QuadraticPoints::setEndPoint;
    using QuadraticPoints::setMidPoint;
    using QuadraticPoints::setPoint;
    using QuadraticPoints::setStartPoint;

    // t clamped to [0, 1].
    void evaluate(float* x, float* y, float* z, float t) const;
    float x(float t) const;
    float y(float t) const;
    float z(float t) const;
    float dx(float t) const;
    float dy(float t) const;
    float dz(float t) const;

    float mZ[3] = {0, 0, 0};
};
