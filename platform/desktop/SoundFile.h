#pragma once

#include <SDL_mixer.h>

#include <cstddef>

namespace platform {

// Whether the bytes are a WAV file of samples: "RIFF", a length, "WAVE",
// then chunks each of which fits in the file, among them a format chunk of
// plain samples (whole numbers or floating point, 1 or 2 channels) and a
// data chunk. Nothing a sample decoder would have to guess at is left.
bool IsWavFile(const unsigned char* data, size_t size);

// A sound effect from the bytes of its file, in the format of the open
// mixer. Sounds are WAV files, and only WAV files are decoded: whatever
// else the mixer might recognise in a file is refused before any decoder
// sees it. Null (with SDL's reason in SDL_GetError) when the bytes are no
// WAV sound or the mixer is not open.
Mix_Chunk* DecodeWavSound(const unsigned char* data, size_t size);

}  // namespace platform
