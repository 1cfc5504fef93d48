#pragma once

// A smooth curve through a caller's points (count points of two floats each,
// x then y; the 3-D forms take three). Each piece between two neighbouring
// points is a cubic Bezier curve whose inner control points come from the
// points before and after it, scaled by tension: 1/6 gives the Catmull-Rom
// spline, 0 straight pieces. A closed curve joins the last point to the
// first. t runs from 0 to 1 over the whole curve; values outside are held at
// the ends. With no points the result is (0, 0).

void ccurveEvaluate(float* x, float* y, const float* pts, int count, float t, bool closed, float tension);
// The derivative of the piece at t with respect to its own parameter (not
// scaled by the number of pieces); with normalize, of length 1 unless zero.
void ccurveEvaluateDeriv(float* dx, float* dy, const float* pts, int count, float t, bool closed, float tension,
                         bool normalize);

void ccurveEvaluate3D(float* x, float* y, float* z, const float* pts, int count, float t, bool closed, float tension);
void ccurveEvaluateDeriv3D(float* dx, float* dy, float* dz, const float* pts, int count, float t, bool closed,
                           float tension, bool normalize);

// The index of the piece t falls in on an open curve: (count - 1) * t,
// truncated. The third argument is not used.
int ccurveSpan(float t, int count, bool closed);

// Moves the points so that the centre of their bounding box is the origin.
void ccurveCenter(float* pts, int count);
// Scales the points so that their bounding box is 1 by 1 (its position is
// scaled, not moved). An axis along which all points agree is left as it is.
void ccurveNormalize(float* pts, int count);
// Multiplies every point by (sx, sy).
void ccurveScale(float* pts, int count, float sx, float sy);
// Normalize, then scale: the bounding box becomes w by h.
void ccurveResize(float* pts, int count, float w, float h);
