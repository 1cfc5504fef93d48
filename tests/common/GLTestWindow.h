#pragma once

// A small hidden window with a GL ES 2 context, a matrix stack and a
// renderer, for tests that draw and read pixels back. The frame is begun;
// Pixel() flushes and reads one pixel of the bound framebuffer, x and y
// counted from the top left as pictures are.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/MatrixStack.h"
#include "platform/Renderer.h"
#include "platform/Screenshot.h"
#include "platform/desktop/Window.h"
#include "tests/common/Picture.h"
#include "tests/common/TempFolder.h"

namespace testing_gl {

using testing_pictures::Near;
using testing_pictures::Rgba;

class GLTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    // The window's size; a fixture may change them before SetUp runs.
    int width = kWidth;
    int height = kHeight;

    void SetUp() override
    {
        platform::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.visible = false;
        settings.vsync = false;
        ASSERT_TRUE(window.Open(settings));
        ASSERT_TRUE(renderer.Init());
        BeginFrame();
    }

    void BeginFrame()
    {
        renderer.BeginFrame(window.PixelWidth(), window.PixelHeight());
        renderer.Clear(0, 0, 0, 1);
    }

    // One pixel of the bound framebuffer, top-left origin within a target of
    // the given height (the window's by default).
    Rgba Pixel(int x, int y, int targetHeight = 0)
    {
        if (targetHeight == 0) targetHeight = height;
        std::vector<unsigned char> p;
        EXPECT_TRUE(platform::ReadFramebuffer(x, targetHeight - 1 - y, 1, 1, &p));
        if (p.size() < 4) return Rgba{-1, -1, -1, -1};
        return Rgba{p[0], p[1], p[2], p[3]};
    }

    std::vector<unsigned char> Frame()
    {
        std::vector<unsigned char> p;
        EXPECT_TRUE(platform::ReadFramebuffer(0, 0, width, height, &p));
        return p;
    }

    platform::Window window;
    platform::MatrixStack matrices;
    platform::Renderer renderer{&matrices};
};

// Writes a PNG of width x height into the folder, its pixels from
// colour(x, y) -> Rgba; the folders in the name are made.
template <typename F>
void WritePNG(const TempFolder& folder, const std::string& name, int width, int height, F colour)
{
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba c = colour(x, y);
            unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<unsigned char>(c.r);
            p[1] = static_cast<unsigned char>(c.g);
            p[2] = static_cast<unsigned char>(c.b);
            p[3] = static_cast<unsigned char>(c.a);
        }
    ASSERT_TRUE(platform::WritePNG(folder.FileWithFolders(name).c_str(), width, height, rgba.data()));
}

}  // namespace testing_gl
