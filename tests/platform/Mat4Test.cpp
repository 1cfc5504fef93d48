#include "platform/Mat4.h"
#include "tests/common/ClipSpace.h"

#include <gtest/gtest.h>

using platform::Mat4;

TEST(Mat4, ComposesRightToLeft)
{
    // Scale then translate: the point is scaled first, as in a matrix stack
    // where translate was multiplied in before scale.
    Mat4 m = Mat4::Translation(10, 20, 0) * Mat4::Scaling(2, 3, 1);
    float x, y;
    m.TransformPoint(1, 1, &x, &y);
    EXPECT_FLOAT_EQ(x, 12);
    EXPECT_FLOAT_EQ(y, 23);
}

TEST(Mat4, RotationZIsCounterClockwise)
{
    float x, y;
    Mat4::RotationZ(static_cast<float>(M_PI / 2)).TransformPoint(1, 0, &x, &y);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, 1, 1e-6);
}

TEST(Mat4, OrthoMapsTheWindowToClipSpace)
{
    ExpectBoxFillsClipSpace(Mat4::Ortho(0, 960, 0, 640, -1, 1), 960, 640);
}
