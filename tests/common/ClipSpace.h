#pragma once

#include "platform/Mat4.h"

#include <gtest/gtest.h>

// Expects the projection p to take the box from (0, 0) to (width, height)
// onto the whole of clip space: the bottom left corner to (-1, -1), the top
// right to (1, 1).
inline void ExpectBoxFillsClipSpace(const platform::Mat4& p, float width, float height)
{
    float x, y;
    p.TransformPoint(0, 0, &x, &y);
    EXPECT_FLOAT_EQ(x, -1);
    EXPECT_FLOAT_EQ(y, -1);
    p.TransformPoint(width, height, &x, &y);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1);
}
