/*
 * Finds the angle of a 2D vector and rotates one in place.
 */
#include "storage/GeometryUtils.h"

#include <cmath>

float VectorToAngle(float x, float y)
{
    return std::atan2(y, x);
}

void RotateVector(float* x, float* y, float angle)
{
    if (!x || !y) return;
    float c = std::cos(angle);
    float s = std::sin(angle);
    // Both results are computed before either is stored, as each needs the old x and y.
    float rx = *x * c - *y * s;
    float ry = *x * s + *y * c;
    *x = rx;
    *y = ry;
}
