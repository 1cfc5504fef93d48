#pragma once

#include "platform/App.h"

namespace platform {
class Scene;
}

namespace app {

// The game's application object, the same on every port: at launch it
// starts the device bridge (the host the port installed answers it), makes
// the surface the director's GL view, sets the frame interval and runs the
// game's one scene; it pauses audio and animation when the game goes to the
// background and starts them again when it comes back. Going to the
// background and quitting both let the top screen save first.
class GameApp : public platform::App {
public:
    using SceneFactory = platform::Scene* (*)();

    explicit GameApp(SceneFactory makeScene) : mMakeScene(makeScene) {}

    platform::GLContextAttributes InitGLContextAttrs() override;
    bool ApplicationDidFinishLaunching() override;
    void ApplicationDidEnterBackground() override;
    void ApplicationWillEnterForeground() override;
    void ApplicationWillTerminate() override;

private:
    SceneFactory mMakeScene;
};

}  // namespace app
