#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Director.h"
#include "platform/Keys.h"
#include "tests/common/RecordingScene.h"

namespace {

class FullscreenApp : public platform::App {
public:
    bool ApplicationDidFinishLaunching() override
    {
        scene = new testing_scene::RecordingScene();
        return platform::Director::Get().RunWithScene(scene);
    }
    void ApplicationDidEnterBackground() override {}
    void ApplicationWillEnterForeground() override {}
    testing_scene::RecordingScene* scene = nullptr;
};

// F11 and Alt+Enter switch the window to fullscreen and back, each change
// heard by the hook (where the desktop keeps the choice); the game never
// sees the two keys, nor Enter without Alt taken from it.
TEST(Fullscreen, F11AndAltEnterSwitchTheWindowAndTheGameSeesNeither)
{
    FullscreenApp app;
    platform::AppSettings settings;
    settings.headless = true;
    settings.maxFrames = 4;
    settings.fullscreen = true;
    std::vector<bool> changes, seen;
    app.SetFullscreenHook([&](bool on) { changes.push_back(on); });
    app.SetFrameHooks(
        [&](long frame) {
            seen.push_back(app.GetSurface()->IsFullscreen());
            if (frame == 0) app.Input().KeyPressed(platform::kKeyF11);
            if (frame == 1) app.Input().KeyPressed(platform::kKeyEnter, platform::kModAlt);
            if (frame == 2) {
                app.Input().KeyReleased(platform::kKeyEnter);
                app.Input().KeyPressed(platform::kKeyEnter);
            }
        },
        nullptr);
    int presses = 0;
    app.SetExitHook([&](long) {
        for (const std::string& call : app.scene->calls) presses += call.rfind("press", 0) == 0;
    });
    ASSERT_EQ(app.Run(settings), 0);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(presses, 1) << "only the plain Enter";
}

}  // namespace
