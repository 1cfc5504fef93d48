/*
 * Checks how the single shared Director takes over, replaces and releases scenes, and how it
 * handles its timing and ending flags. RecordingScene adds to a counter when it is deleted, so
 * ownership can be followed without touching a freed scene.
 */
#include "platform/Director.h"

#include <gtest/gtest.h>

#include "tests/common/RecordingScene.h"

using platform::Director;
using testing_scene::RecordingScene;

namespace {

class DirectorTest : public ::testing::Test {
protected:
    // The director outlives each test, so its scene, interval and flags are reset here to keep one
    // test from affecting the next.
    void TearDown() override { Director::Get().Reset(); }
};

TEST_F(DirectorTest, SceneThatFailsItsInitIsReleased)
{
    int deletions = 0;
    EXPECT_FALSE(Director::Get().RunWithScene(new RecordingScene(false, &deletions)));
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(Director::Get().GetRunningScene(), nullptr);
    // A null scene is refused with the same false as a failed init.
    EXPECT_FALSE(Director::Get().RunWithScene(nullptr));
}

TEST_F(DirectorTest, RunningSceneIsOwnedAndReplaced)
{
    int deletions = 0;
    Director::Get().SetWinSizeInPixels(1280, 800);
    RecordingScene* first = new RecordingScene(true, &deletions);
    ASSERT_TRUE(Director::Get().RunWithScene(first));
    EXPECT_EQ(Director::Get().GetRunningScene(), first);
    EXPECT_EQ(first->width, 1280) << "the scene reads the window size in its init";
    EXPECT_EQ(first->height, 800);

    RecordingScene* second = new RecordingScene(true, &deletions);
    ASSERT_TRUE(Director::Get().RunWithScene(second));
    // Exactly one deletion: the first scene went when the second took its place, and the second is
    // still alive.
    EXPECT_EQ(deletions, 1);
    Director::Get().PurgeScene();
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(Director::Get().GetRunningScene(), nullptr);
}

TEST_F(DirectorTest, AnimationIntervalAndEnding)
{
    Director& d = Director::Get();
    EXPECT_DOUBLE_EQ(d.GetAnimationInterval(), 1.0 / 60.0);
    // Zero and negative intervals are ignored and the previous value stays.
    d.SetAnimationInterval(0);
    d.SetAnimationInterval(-1);
    EXPECT_DOUBLE_EQ(d.GetAnimationInterval(), 1.0 / 60.0);
    d.SetAnimationInterval(0.02);
    EXPECT_DOUBLE_EQ(d.GetAnimationInterval(), 0.02);

    EXPECT_TRUE(d.IsAnimating());
    d.StopAnimation();
    EXPECT_FALSE(d.IsAnimating());
    d.StartAnimation();
    EXPECT_TRUE(d.IsAnimating());

    EXPECT_FALSE(d.IsEnding());
    d.End();
    EXPECT_TRUE(d.IsEnding());
    // Reset clears the ending flag and also puts back the default interval, replacing the 0.02 set
    // above.
    d.Reset();
    EXPECT_FALSE(d.IsEnding());
    EXPECT_DOUBLE_EQ(d.GetAnimationInterval(), 1.0 / 60.0);
}

}  // namespace
