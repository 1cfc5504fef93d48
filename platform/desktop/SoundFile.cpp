#include "platform/desktop/SoundFile.h"

#include <SDL.h>

#include <climits>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr uint32_t kPlainSamples = 1;
constexpr uint32_t kFloatSamples = 3;

uint32_t LittleEndian(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

// The samples in the mixer's own format, in a buffer of SDL's allocator;
// null when they cannot be converted.
Uint8* ConvertedSamples(const SDL_AudioSpec& from, Uint8* samples, Uint32 length, Uint32* convertedLength)
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return nullptr;
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, format,
                                         static_cast<Uint8>(channels), frequency);
    if (needed < 0 || cvt.len_mult <= 0 || length > static_cast<Uint32>(INT_MAX / cvt.len_mult)) return nullptr;
    Uint8* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(length) * cvt.len_mult));
    if (!buffer) return nullptr;
    std::memcpy(buffer, samples, length);
    *convertedLength = length;
    if (needed > 0) {
        cvt.buf = buffer;
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            SDL_free(buffer);
            return nullptr;
        }
        *convertedLength = static_cast<Uint32>(cvt.len_cvt);
    }
    return buffer;
}

}  // namespace

bool IsWavFile(const unsigned char* data, size_t size)
{
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
    bool format = false, samples = false;
    for (size_t at = 12; at + 8 <= size;) {
        const uint32_t length = LittleEndian(data + at + 4, 4);
        if (length > size - at - 8) return false;  // a chunk that claims more than the file holds
        const unsigned char* body = data + at + 8;
        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            if (length < 16) return false;
            const uint32_t tag = LittleEndian(body, 2), channels = LittleEndian(body + 2, 2);
            format = (tag == kPlainSamples || tag == kFloatSamples) && (channels == 1 || channels == 2);
            if (!format) return false;
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            samples = true;
        }
        at += 8 + length + (length & 1);  // chunks keep an even length
    }
    return format && samples;
}

Mix_Chunk* DecodeWavSound(const unsigned char* data, size_t size)
{
    if (!IsWavFile(data, size) || size > static_cast<size_t>(INT_MAX)) {
        SDL_SetError("not a WAV file of samples");
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!source || !SDL_LoadWAV_RW(source, 1, &spec, &samples, &length)) return nullptr;
    if (length == 0) {  // nothing to hear
        SDL_FreeWAV(samples);
        SDL_SetError("a WAV file without samples");
        return nullptr;
    }
    Uint32 convertedLength = 0;
    Uint8* converted = ConvertedSamples(spec, samples, length, &convertedLength);
    SDL_FreeWAV(samples);
    if (!converted) return nullptr;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(converted, convertedLength);
    if (!chunk) {
        SDL_free(converted);
        return nullptr;
    }
    chunk->allocated = 1;  // the mixer frees the samples with the chunk
    return chunk;
}

}  // namespace platform
