#pragma once

namespace platform {
class Scene;
}

namespace app {

// The one place where the game's scene is made; the application runs it.
platform::Scene* CreateGameScene();

}  // namespace app
