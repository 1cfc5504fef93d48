// Any bytes as a sound effect's file, loaded the way the desktop loads its
// effects into the mixer: only what the game's own WAVE reader takes is a
// sound (the reader alone is the wave_file harness's), and what comes out is
// whole frames of the open mixer's format.
#include "fuzz/FuzzSupport.h"
#include "platform/desktop/SoundFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

namespace {

int FrameBytes()
{
    static const int bytes = [] {
        // The dummy driver of fuzz/run: no device, the mixer's format all the same.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) std::abort();
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        return channels * (SDL_AUDIO_BITSIZE(format) / 8);
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int frame = FrameBytes();
    Mix_Chunk* chunk = platform::DecodeWavSound(data, size);
    const bool wave = size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
    if (!wave) fuzz::Check(chunk == nullptr, "only WAVE files are sounds");
    if (chunk) {
        fuzz::Check(chunk->alen % frame == 0, "a sound is whole frames of the mixer's format");
        Mix_FreeChunk(chunk);
    }
    return 0;
}
