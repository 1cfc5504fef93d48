#pragma once

namespace platform {
namespace jni {

// The Java side of the engine on the device: the class whose natives the
// host's activity and GL surface view call (GameEngineNatives.cpp), and
// whose static methods take the game's requests back to the activity.
constexpr const char* kGameEngineClass = "facetfall/device/GameEngine";

}  // namespace jni
}  // namespace platform
