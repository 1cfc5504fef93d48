#include "platform/Viewport.h"

#include <gtest/gtest.h>

namespace {

TEST(FitViewport, KeepsTheAspectCentredOrStretches)
{
    struct Case {
        int surfaceWidth, surfaceHeight, aspectWidth, aspectHeight;
        platform::Viewport expected;
    } cases[] = {
        {960, 640, 960, 640, {0, 0, 960, 640}},      // the aspect itself: no bars
        {1920, 1280, 960, 640, {0, 0, 1920, 1280}},  // twice the size
        {1600, 900, 960, 640, {125, 0, 1350, 900}},  // wider: bars left and right
        {1280, 1024, 960, 640, {0, 85, 1280, 853}},  // taller: bars above and below
        {640, 1136, 960, 640, {0, 354, 640, 427}},   // a phone held upright
        {1600, 900, 0, 0, {0, 0, 1600, 900}},        // no aspect: stretched
        {0, 0, 960, 640, {0, 0, 0, 0}},              // no surface yet
    };
    for (const Case& c : cases) {
        const platform::Viewport v =
            platform::FitViewport(c.surfaceWidth, c.surfaceHeight, c.aspectWidth, c.aspectHeight);
        EXPECT_EQ(v, c.expected) << c.surfaceWidth << "x" << c.surfaceHeight << " gave " << v.x << "," << v.y << " "
                                 << v.width << "x" << v.height;
    }
}

}  // namespace
