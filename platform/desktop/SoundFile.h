#pragma once

#include <SDL_mixer.h>

#include <cstddef>

namespace platform {

// Whether the bytes begin as a WAV file does: "RIFF", a length, "WAVE".
bool IsWavFile(const unsigned char* data, size_t size);

// A sound effect from the bytes of its file, in the format of the open
// mixer. Sounds are WAV files, and only WAV files are decoded: whatever
// else the mixer might recognise in a file is refused before any decoder
// sees it. Null (with SDL's reason in SDL_GetError) when the bytes are no
// WAV sound or the mixer is not open.
Mix_Chunk* DecodeWavSound(const unsigned char* data, size_t size);

}  // namespace platform
