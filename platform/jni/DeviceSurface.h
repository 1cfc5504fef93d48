#pragma once

#include "platform/Surface.h"

namespace platform {
namespace jni {

// The host's GL surface view: its size and density are what the host last
// reported, it shows each frame itself after the frame call returns, and
// its context is the host's to make and lose.
class DeviceSurface : public Surface {
public:
    void Resize(int width, int height, float density)
    {
        mWidth = width;
        mHeight = height;
        mDensity = density;
    }

    int PixelWidth() const override { return mWidth; }
    int PixelHeight() const override { return mHeight; }
    // Pixels per density-independent pixel, as the host measures it.
    float Density() const { return mDensity; }

    void Swap() override {}
    bool RecreateContext() override { return false; }

private:
    int mWidth = 0, mHeight = 0;
    float mDensity = 1;
};

}  // namespace jni
}  // namespace platform
