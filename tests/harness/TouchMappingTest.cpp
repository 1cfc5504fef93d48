/*
 * Checks that app::VirtualToWindowPixels picks a window pixel that the scene's own conversion
 * turns back into the virtual point asked for. SceneConversion repeats that conversion here, with
 * its cuts to whole numbers, and the tests run points through both.
 */
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"

namespace {

// The game scene's conversion of a window pixel (origin bottom left) to
// virtual units (origin top left).
void SceneConversion(float px, float py, int width, int height, int* x, int* y)
{
    *x = static_cast<int>(static_cast<int>(px) * (960.0f / width));
    *y = static_cast<int>((height - static_cast<int>(py)) * (640.0f / height));
}

TEST(ScriptTouches, EveryVirtualPointComesBackThroughTheSceneConversion)
{
    // The sizes include ones where units and pixels don't line up. At 1000 wide a pixel is 0.96
    // units: pixel 1 gives 0.96, cut to 0, so unit 1 needs pixel 2, which gives 1.92, cut to 1.
    const int sizes[][2] = {{960, 640}, {1920, 1080}, {1280, 800}, {1366, 768}, {1000, 700}, {3840, 2160}};
    for (const auto& size : sizes) {
        const int w = size[0], h = size[1];
        // Each x is tried, but y goes in steps of 7 and ends at 637; the corner test covers 640.
        for (int vx = 0; vx <= 960; ++vx)
            for (int vy = 0; vy <= 640; vy += 7) {
                float px = -1, py = -1;
                app::VirtualToWindowPixels(static_cast<float>(vx), static_cast<float>(vy), w, h, &px, &py);
                int x = -1, y = -1;
                SceneConversion(px, py, w, h, &x, &y);
                ASSERT_EQ(x, vx) << w << "x" << h << " at " << vx << "," << vy;
                ASSERT_EQ(y, vy) << w << "x" << h << " at " << vx << "," << vy;
                ASSERT_GE(px, 0);
                ASSERT_LE(px, w);
                ASSERT_GE(py, 0);
                ASSERT_LE(py, h);
            }
    }
}

TEST(ScriptTouches, CornersLandOnTheWindowEdges)
{
    float px = -1, py = -1;
    app::VirtualToWindowPixels(960, 640, 1920, 1080, &px, &py);
    EXPECT_FLOAT_EQ(px, 1920);
    EXPECT_FLOAT_EQ(py, 0);
    app::VirtualToWindowPixels(0, 0, 1920, 1080, &px, &py);
    EXPECT_FLOAT_EQ(px, 0);
    EXPECT_FLOAT_EQ(py, 1080);
}

TEST(ScriptTouches, SmallWindowGivesTheNearestPointAbove)
{
    // 480 x 320: two virtual units a pixel, so odd units round up.
    for (int v = 0; v <= 960; ++v) {
        float px = -1, py = -1;
        app::VirtualToWindowPixels(static_cast<float>(v), 0, 480, 320, &px, &py);
        int x = -1, y = -1;
        SceneConversion(px, py, 480, 320, &x, &y);
        // For v = 3, pixel 1 gives 2 and pixel 2 gives 4, so the answer is 4.
        EXPECT_EQ(x, v % 2 ? v + 1 : v) << v;
    }
}

}  // namespace
