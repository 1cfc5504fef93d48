#include "platform/desktop/SoundFile.h"

#include <SDL.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/WaveFile.h"

namespace platform {

namespace {

// The reader's 16-bit stereo frames in the mixer's own format, in a buffer
// of SDL's allocator that holds them and no more; null when they cannot be
// converted. The conversion needs room for len_mult times the input (four
// times what a mono device keeps), so it works in a buffer of its own.
Uint8* ConvertedSamples(const std::vector<int16_t>& stereo, int frequency, Uint16 format, int channels,
                        Uint32* convertedLength)
{
    const size_t bytes = stereo.size() * sizeof stereo[0];
    SDL_AudioCVT cvt;
    const int needed =
        SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, frequency, format, static_cast<Uint8>(channels), frequency);
    if (needed < 0 || cvt.len_mult <= 0 || bytes > static_cast<size_t>(INT_MAX / cvt.len_mult)) return nullptr;
    const Uint8* converted = reinterpret_cast<const Uint8*>(stereo.data());
    size_t length = bytes;
    std::vector<Uint8> work;
    if (needed > 0) {
        work.resize(bytes * cvt.len_mult);
        std::memcpy(work.data(), stereo.data(), bytes);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        converted = work.data();
        length = static_cast<size_t>(cvt.len_cvt);
    }
    Uint8* buffer = static_cast<Uint8*>(SDL_malloc(length > 0 ? length : 1));
    if (!buffer) return nullptr;
    std::memcpy(buffer, converted, length);
    *convertedLength = static_cast<Uint32>(length);
    return buffer;
}

}  // namespace

Mix_Chunk* DecodeWavSound(const unsigned char* data, size_t size)
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) {
        SDL_SetError("the mixer is not open");
        return nullptr;
    }
    std::vector<int16_t> stereo;
    std::string why;
    if (!DecodeWave(data, size, frequency, &stereo, &why)) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    if (stereo.empty()) {  // nothing to hear
        SDL_SetError("a sound without samples");
        return nullptr;
    }
    Uint32 length = 0;
    Uint8* samples = ConvertedSamples(stereo, frequency, format, channels, &length);
    if (!samples) return nullptr;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, length);
    if (!chunk) {
        SDL_free(samples);
        return nullptr;
    }
    chunk->allocated = 1;  // the mixer frees the samples with the chunk
    return chunk;
}

}  // namespace platform
