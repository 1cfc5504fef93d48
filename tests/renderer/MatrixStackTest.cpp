/*
 * Checks how transforms compose, what the pixel projection covers and when the version changes.
 * Points are sent through the top matrix after pushes, pops and loads, so the expected coordinates
 * reveal the order of multiplication.
 */
#include "platform/MatrixStack.h"
#include "tests/common/ClipSpace.h"

#include <gtest/gtest.h>

using platform::Mat4;
using platform::MatrixStack;

TEST(MatrixStack, PushPopAndMultiplyComposeInOrder)
{
    MatrixStack stack;
    stack.Translate(10, 20, 0);
    stack.Push();
    stack.Scale(2, 2, 1);
    float x, y;
    stack.Top().TransformPoint(1, 1, &x, &y);  // scaled first, then moved
    // The point (1, 1) is scaled to (2, 2) and then moved by (10, 20), giving (12, 22); the other
    // order would give (22, 42).
    EXPECT_FLOAT_EQ(x, 12);
    EXPECT_FLOAT_EQ(y, 22);
    EXPECT_EQ(stack.Depth(), 2);

    stack.Pop();
    stack.Top().TransformPoint(1, 1, &x, &y);
    EXPECT_FLOAT_EQ(x, 11);
    EXPECT_FLOAT_EQ(y, 21);

    stack.Pop();  // the last matrix stays
    EXPECT_EQ(stack.Depth(), 1);
    stack.Load(Mat4::Identity());
    stack.RotateZ(static_cast<float>(M_PI));
    stack.Top().TransformPoint(1, 0, &x, &y);
    // A float holds pi only approximately, so the cosine may miss -1 slightly.
    EXPECT_NEAR(x, -1, 1e-6);
}

TEST(MatrixStack, PixelProjectionHasTheOriginBottomLeftAndYUp)
{
    ExpectBoxFillsClipSpace(MatrixStack::PixelProjection(200, 100), 200, 100);
}

TEST(MatrixStack, EveryChangeMovesTheVersion)
{
    MatrixStack stack;
    unsigned v = stack.Version();
    stack.Push();
    EXPECT_NE(stack.Version(), v);
    v = stack.Version();
    stack.Translate(1, 0, 0);
    EXPECT_NE(stack.Version(), v);
    v = stack.Version();
    stack.SetProjection(Mat4::Identity());
    EXPECT_NE(stack.Version(), v);
}
