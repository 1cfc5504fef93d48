#pragma once

namespace platform {

class App;

namespace jni {

// The game's application object, made when the host starts the game. The
// library's entry defines it (the game gives the engine its application),
// so that the device port never names the game.
App* CreateApplication();

}  // namespace jni
}  // namespace platform
