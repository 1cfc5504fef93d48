#pragma once

#include <SDL_mixer.h>

#include <cstddef>

namespace platform {

// A sound effect from the bytes of its file, in the format of the open
// mixer. Sounds are WAVE files, read by the game's own reader (WaveFile.h)
// as on every port: whatever else the mixer's loader might recognise in a
// file never reaches a decoder. Null (with the reason in SDL_GetError) when
// the bytes are no sound the reader takes or the mixer is not open.
Mix_Chunk* DecodeWavSound(const unsigned char* data, size_t size);

}  // namespace platform
