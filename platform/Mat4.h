#pragma once

#include <cmath>

namespace platform {

// A 4x4 matrix of floats, column-major as GL expects (m[column * 4 + row]).
struct Mat4 {
    float m[16];

    // The constructors below list the entries column by column.
    static Mat4 Identity() { return Scaling(1, 1, 1); }

    static Mat4 Translation(float x, float y, float z)
    {
        return Mat4{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}};
    }

    static Mat4 Scaling(float x, float y, float z) { return Mat4{{x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1}}; }

    // Counter-clockwise rotation about the z axis, in radians.
    static Mat4 RotationZ(float radians)
    {
        Mat4 r = Identity();
        const float c = std::cos(radians), s = std::sin(radians);
        r.m[0] = c;
        r.m[1] = s;
        r.m[4] = -s;
        r.m[5] = c;
        return r;
    }

    // Orthographic projection of the box [left, right] x [bottom, top] x [near, far].
    static Mat4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ)
    {
        Mat4 r = Identity();
        r.m[0] = 2.0f / (right - left);
        r.m[5] = 2.0f / (top - bottom);
        r.m[10] = -2.0f / (farZ - nearZ);
        r.m[12] = -(right + left) / (right - left);
        r.m[13] = -(top + bottom) / (top - bottom);
        r.m[14] = -(farZ + nearZ) / (farZ - nearZ);
        return r;
    }

    Mat4 operator*(const Mat4& o) const
    {
        Mat4 r{};
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[c * 4 + k];
                r.m[c * 4 + row] = sum;
            }
        return r;
    }

    // Transforms the point (x, y, 0, 1); writes the resulting x and y.
    void TransformPoint(float x, float y, float* outX, float* outY) const
    {
        *outX = m[0] * x + m[4] * y + m[12];
        *outY = m[1] * x + m[5] * y + m[13];
    }
};

}  // namespace platform
