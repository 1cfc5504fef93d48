/*
 * Runs a whole application without a visible window and checks the frame loop from start to exit.
 * Each test installs hooks on a TestApp, calls Run with settings from Headless, and acts or takes
 * readings inside the hooks. Whatever belongs to the scene has to be copied out there, because the
 * scene does not outlive Run. The exit code, the frame count and the copied values are then
 * compared after the run.
 */
#include "platform/App.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Director.h"
#include "tests/common/RecordingScene.h"

using testing_scene::RecordingScene;

namespace {

// An application whose launch runs a recording scene and which writes down
// its moves to the background and back.
class TestApp : public platform::App {
public:
    bool ApplicationDidFinishLaunching() override
    {
        // Set before the early return, so that a failed launch still shows that it was attempted.
        launched = true;
        if (!launchSucceeds) return false;
        // The director takes the scene over, so the pointer kept here must not be followed once
        // Run has returned.
        scene = new RecordingScene();
        return platform::Director::Get().RunWithScene(scene);
    }
    void ApplicationDidEnterBackground() override { events.push_back("background"); }
    void ApplicationWillEnterForeground() override { events.push_back("foreground"); }

    bool launchSucceeds = true;
    bool launched = false;
    RecordingScene* scene = nullptr;
    std::vector<std::string> events;
};

// With frames at 0 there is no limit, and the run lasts until something ends it. Tests that pass 0
// must therefore cause the end themselves.
platform::AppSettings Headless(long frames, int width = 320, int height = 200)
{
    platform::AppSettings s;
    s.headless = true;
    s.maxFrames = frames;
    s.windowWidth = width;
    s.windowHeight = height;
    return s;
}

TEST(App, HeadlessRunUpdatesAndDrawsEveryFrameWithFixedSteps)
{
    TestApp app;
    std::vector<std::string> order;
    std::vector<std::string> sceneCalls;
    // Both hooks and the exit hook write to one list, so their order relative to each other is
    // checked as well as their number.
    app.SetFrameHooks([&](long frame) { order.push_back("before " + std::to_string(frame)); },
                      [&](long frame) { order.push_back("after " + std::to_string(frame)); });
    app.SetExitHook([&](long frames) {
        order.push_back("exit " + std::to_string(frames));
        sceneCalls = app.scene->calls;  // the scene still lives here
    });
    EXPECT_EQ(app.Run(Headless(3)), 0);

    EXPECT_EQ(order, (std::vector<std::string>{"before 0", "after 0", "before 1", "after 1", "before 2", "after 2",
                                               "exit 3"}));
    EXPECT_EQ(sceneCalls, (std::vector<std::string>{"init", "update", "draw", "update", "draw", "update", "draw"}));
    EXPECT_EQ(platform::Director::Get().GetRunningScene(), nullptr) << "the scene goes with the run";
    // Frames are numbered from 0, so after frames 0, 1 and 2 the counter stands at 3.
    EXPECT_EQ(app.Frame(), 3);
}

TEST(App, SceneSeesTheWindowInPixels)
{
    TestApp app;
    int width = 0, height = 0;
    app.SetExitHook([&](long) {
        width = app.scene->width;
        height = app.scene->height;
    });
    app.Run(Headless(1, 1280, 800));
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 800);
}

// A 1600 x 900 window keeps the 3 : 2 picture 1350 x 900 with bars of 125
// pixels left and right, and the scene sees only the picture.
TEST(App, KeptAspectGivesTheSceneThePictureBetweenBars)
{
    TestApp app;
    platform::AppSettings settings = Headless(2, 1600, 900);
    settings.aspectWidth = 960;
    settings.aspectHeight = 640;
    platform::Viewport view;
    platform::Size size{0, 0};
    int sceneWidth = 0;
    app.SetFrameHooks(nullptr, [&](long frame) {
        // Frame 1 is the last of the two, and the scene still exists in its after hook. The
        // picture's width comes from the height: 900 * 960 / 640 = 1350, which leaves 250 pixels
        // to share between two bars.
        if (frame != 1) return;
        view = app.GetViewport();
        size = platform::Director::Get().GetWinSizeInPixels();
        sceneWidth = app.scene->width;
    });
    ASSERT_EQ(app.Run(settings), 0);
    EXPECT_EQ(view, (platform::Viewport{125, 0, 1350, 900}));
    EXPECT_EQ(size.width, 1350);
    EXPECT_EQ(size.height, 900);
    EXPECT_EQ(sceneWidth, 1350);
}

TEST(App, ResizingTellsTheSceneAndTheDirector)
{
    TestApp app;
    std::vector<std::string> calls;
    platform::Size size{0, 0};
    app.SetFrameHooks(
        [&](long frame) {
            // The surface changes before frame 0 is run, so the new size has to reach the scene
            // and the director within the three frames.
            if (frame == 0) app.GetSurface()->SetSize(640, 480);
        },
        nullptr);
    app.SetExitHook([&](long) {
        calls = app.scene->calls;
        size = platform::Director::Get().GetWinSizeInPixels();
    });
    app.Run(Headless(3));
    EXPECT_EQ(size.width, 640);
    EXPECT_EQ(size.height, 480);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "size 640x480"), calls.end());
}

// Calls that repeat the current state must not be reported again, and going to the background must
// end a touch that is still down.
TEST(App, BackgroundAndForegroundHappenOnceEachWayAndLiftTheTouch)
{
    TestApp app;
    std::vector<std::string> touches;
    app.SetFrameHooks(
        [&](long frame) {
            // The middle of the 320 x 200 window, which is 480 320 in the scene's 960 x 640 units.
            // No TouchEnded follows, so the "ended" expected below can come only from entering the
            // background.
            if (frame == 0) app.Input().TouchBegan(platform::InputListener::kMousePointer, 160, 100);
            if (frame == 1) {
                app.EnterForeground();  // already in front: nothing
                app.EnterBackground();
                app.EnterBackground();
            }
            // The before hook still runs while the application is in the background, which is what
            // lets it come back here.
            if (frame == 2) {
                app.EnterForeground();
                app.EnterForeground();
            }
        },
        nullptr);
    app.SetExitHook([&](long) { touches = app.scene->Touches(); });
    app.Run(Headless(4));
    EXPECT_EQ(app.events, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_EQ(touches, (std::vector<std::string>{"began 480 320", "ended 480 320"}));
}

TEST(App, DirectorEndingQuitsAfterTheFrame)
{
    TestApp app;
    app.SetFrameHooks(
        [&](long frame) {
            if (frame == 1) platform::Director::Get().End();
        },
        nullptr);
    EXPECT_EQ(app.Run(Headless(0)), 0);
    // End is called before frame 1 is run, yet that frame is finished and counted, giving 2.
    EXPECT_EQ(app.Frame(), 2);
}

TEST(App, ClosingTheWindowQuits)
{
    TestApp app;
    app.SetFrameHooks(
        [&](long frame) {
            if (frame != 2) return;
            // Zeroed first, because only the type is filled in before SDL copies the event into
            // its queue.
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        },
        nullptr);
    EXPECT_EQ(app.Run(Headless(0)), 0);
    EXPECT_EQ(app.Frame(), 3) << "the event is read at the start of the next frame, which then does not run";
}

TEST(App, FailedLaunchEndsTheRun)
{
    TestApp app;
    app.launchSucceeds = false;
    bool ranFrame = false;
    app.SetFrameHooks([&](long) { ranFrame = true; }, nullptr);
    // The exit code is 1, against 0 for the runs that ended normally.
    EXPECT_EQ(app.Run(Headless(5)), 1);
    EXPECT_TRUE(app.launched);
    EXPECT_FALSE(ranFrame);
}

}  // namespace
