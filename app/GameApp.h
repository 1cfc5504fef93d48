#pragma once

#include <memory>

#include "platform/App.h"
#include "platform/DesktopHost.h"

namespace platform {
class Scene;
}

namespace app {

// The game's application object: at launch it starts the device bridge,
// makes the window the director's GL view, sets the frame interval and runs
// the game's one scene; it pauses audio and animation when the game goes to
// the background and starts them again when it comes back. Going to the
// background and quitting both let the top screen save first.
class GameApp : public platform::App {
public:
    using SceneFactory = platform::Scene* (*)();

    explicit GameApp(SceneFactory makeScene) : mMakeScene(makeScene) {}
    ~GameApp() override;

    platform::GLContextAttributes InitGLContextAttrs() override;
    bool ApplicationDidFinishLaunching() override;
    void ApplicationDidEnterBackground() override;
    void ApplicationWillEnterForeground() override;
    void ApplicationWillTerminate() override;

private:
    SceneFactory mMakeScene;
    // The host application's helper methods, for the run.
    std::unique_ptr<platform::DesktopHost> mHost;
};

}  // namespace app
