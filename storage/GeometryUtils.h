#pragma once

// The angle of the vector (x, y) in radians, as atan2(y, x).
float VectorToAngle(float x, float y);
// Rotates (x, y) by angle radians about the origin, in place.
void RotateVector(float* x, float* y, float angle);
