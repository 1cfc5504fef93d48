#include "app/GameScene.h"

#include "app/DemoScene.h"

namespace app {

// Until the screens' scene host is in, the binary runs the demo scene, which
// draws and answers input so that the window, the harness and screenshots
// can be tried end to end. The scene host replaces it here.
platform::Scene* CreateGameScene() { return new DemoScene(); }

}  // namespace app
