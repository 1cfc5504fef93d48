#pragma once

// Cubic Bezier curves: start, first control point, second control point and
// end (points 0 to 3), for t from 0 to 1. The derivatives here are the exact
// ones. New curves are all zero.

class CubicBezierCurve {
public:
    void setPoint(int i, float x, float y);
    // With moveControl the neighbouring control point moves by the same
    // offset, so the curve keeps its direction at that end.
    void setStartPoint(float x, float y, bool moveControl = false);
    void setEndPoint(float x, float y, bool moveControl = false);
    // Control 1 = start + (dx, dy); control 2 = end - (dx, dy).
    void setStartDirection(float dx, float dy);
    void setEndDirection(float dx, float dy);

    // t clamped to [0, 1].
    void evaluate(float* x, float* y, float t) const;
    float x(float t) const;
    float y(float t) const;
    // t not clamped. With normalize a non-zero vector is scaled to length 1
    // (dx and dy give that vector's components); a zero vector stays zero.
    void evaluateDeriv(float* dx, float* dy, float t, bool normalize) const;
    float dx(float t, bool normalize) const;
    float dy(float t, bool normalize) const;

    float mX[4] = {0, 0, 0, 0};
    float mY[4] = {0, 0, 0, 0};
};

class CubicBezierCurve1D {
public:
    void setPoint(int i, float v);
    // t clamped to [0, 1].
    float evaluate(float t) const;
    // The exact derivative, t not clamped.
    float evaluateDeriv(float t) const;

    float mP[4] = {0, 0, 0, 0};
};

class CubicBezierCurve3D {
public:
    void setPoint(int i, float x, float y, float z);
    void setStartPoint(float x, float y, float z, bool moveControl = false);
    void setEndPoint(float x, float y, float z, bool moveControl = false);
    void setStartDirection(float dx, float dy, float dz);
    void setEndDirection(float dx, float dy, float dz);

    // The four cubic weights at t, and their derivatives, into w[4].
    static void b(float t, float w[4]);
    static void db(float t, float w[4]);

    // Both clamp t to [0, 1].
    void evaluate(float* x, float* y, float* z, float t) const;
    void evaluateDeriv(float* dx, float* dy, float* dz, float t, bool normalize) const;
    float x(float t) const;
    float y(float t) const;
    float z(float t) const;
    float dx(float t, bool normalize) const;
    float dy(float t, bool normalize) const;
    float dz(float t, bool normalize) const;

    float mX[4] = {0, 0, 0, 0};
    float mY[4] = {0, 0, 0, 0};
    float mZ[4] = {0, 0, 0, 0};
};
