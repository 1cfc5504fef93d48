#include "app/GameScene.h"

#include "framework/BoardScene.h"
#include "framework/FadeDemoBoard.h"

namespace app {

// The screens' scene host. Until the start-up loader is written its first
// screen is the fading demo page.
platform::Scene* CreateGameScene() { return new BoardScene(&FadeDemoBoard::Create); }

}  // namespace app
