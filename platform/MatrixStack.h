#pragma once

#include <vector>

#include "platform/Mat4.h"

namespace platform {

// The model-view matrix stack and the projection that drawing runs under.
// When a scene draws, the projection maps the window's pixels with y up and
// the origin at the bottom left (PixelProjection), and the model-view starts
// from the transform the scene is given. Every change bumps Version(), so the
// renderer can keep the combined matrix until something moves.
class MatrixStack {
public:
    MatrixStack();

    void Push();
    // Popping the last matrix is a caller error: logged, the stack stays.
    void Pop();
    void Load(const Mat4& m);
    void Multiply(const Mat4& m);  // top = top * m, so m applies first

    void LoadIdentity() { Load(Mat4::Identity()); }
    void Translate(float x, float y, float z) { Multiply(Mat4::Translation(x, y, z)); }
    void Scale(float x, float y, float z) { Multiply(Mat4::Scaling(x, y, z)); }
    void RotateZ(float radians) { Multiply(Mat4::RotationZ(radians)); }

    const Mat4& Top() const { return mStack.back(); }
    int Depth() const { return static_cast<int>(mStack.size()); }

    void SetProjection(const Mat4& projection);
    const Mat4& Projection() const { return mProjection; }

    // Projection of a width x height pixel area, y up, origin bottom left.
    static Mat4 PixelProjection(int width, int height);

    unsigned Version() const { return mVersion; }

private:
    std::vector<Mat4> mStack;
    Mat4 mProjection;
    unsigned mVersion = 0;
};

}  // namespace platform
