#pragma once

#include <cstdint>

namespace platform {
namespace jni {

// The device's audio engine (AudioEngine.h) mixes in the library; the host's
// audio track pulls the mixed sound: 16-bit stereo frames at this rate.
int DeviceAudioRate();
// The next `frames` frames (2 x frames samples) into out: silence while
// nothing plays, or before the game has opened its audio. Safe on the
// host's audio thread.
void RenderDeviceAudio(int16_t* out, int frames);

}  // namespace jni
}  // namespace platform
