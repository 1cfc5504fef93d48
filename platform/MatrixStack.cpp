/*
 * Keeps a stack of model-view matrices that never becomes empty, beside one projection, and raises
 * a version number with each change to either.
 */
#include "platform/MatrixStack.h"

#include "platform/Log.h"

namespace platform {

MatrixStack::MatrixStack() : mStack(1, Mat4::Identity()), mProjection(Mat4::Identity()) {}

void MatrixStack::Push()
{
    mStack.push_back(mStack.back());
    ++mVersion;
}

void MatrixStack::Pop()
{
    if (mStack.size() <= 1) {
        Log("MATRIX: pop of the last model-view matrix ignored");
        return;
    }
    mStack.pop_back();
    ++mVersion;
}

void MatrixStack::Load(const Mat4& m)
{
    mStack.back() = m;
    ++mVersion;
}

void MatrixStack::Multiply(const Mat4& m)
{
    mStack.back() = mStack.back() * m;
    ++mVersion;
}

void MatrixStack::SetProjection(const Mat4& projection)
{
    mProjection = projection;
    ++mVersion;
}

Mat4 MatrixStack::PixelProjection(int width, int height)
{
    // With a width of 800, x = 0 lands on -1 and x = 800 on 1.
    return Mat4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1024, 1024);
}

}  // namespace platform
