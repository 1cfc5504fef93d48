/*
 * Checks that picture numbers lead to the address of the matching global, and that numbers outside
 * 0 to 5 or 0 to 20 give null.
 */
#include "framework/Resources.h"

#include <gtest/gtest.h>

TEST(ResourceGlobals, NumberedPicturesMapToTheirGlobals)
{
    EXPECT_EQ(TutorialImage(0), &IMAGE_TUTORIAL_0);
    EXPECT_EQ(TutorialImage(5), &IMAGE_TUTORIAL_5);
    EXPECT_EQ(GlowImage(0), &IMAGE_GLOW_0);
    EXPECT_EQ(GlowImage(13), &IMAGE_GLOW_13);
    EXPECT_EQ(GlowImage(20), &IMAGE_GLOW_20);
    EXPECT_EQ(TutorialImage(-1), nullptr);
    EXPECT_EQ(TutorialImage(6), nullptr);
    EXPECT_EQ(GlowImage(21), nullptr);
}
