// The library's entry on the device: the game gives the engine its
// application object, the same one the desktop runs.
#include "platform/jni/DeviceApplication.h"

#include "app/GameApp.h"
#include "app/GameScene.h"

namespace platform {
namespace jni {

App* CreateApplication()
{
    return new app::GameApp(app::CreateGameScene);
}

}  // namespace jni
}  // namespace platform
