#pragma once

// Small helpers for audio tests: WAV files of a known level, and the raw
// output of SDL's disk audio driver read back.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_audio {

constexpr int kRate = 44100;

inline void PutLE(std::string* out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit WAV at 44.1 kHz whose every sample is level: a flat signal
// keeps its peak through mixing, however the plays line up in time.
inline bool WriteFlatWav(const std::string& path, double seconds, int16_t level)
{
    const uint32_t samples = static_cast<uint32_t>(seconds * kRate);
    const uint32_t dataBytes = samples * 2;
    std::string wav = "RIFF";
    PutLE(&wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    PutLE(&wav, 16, 4);
    PutLE(&wav, 1, 2);  // PCM
    PutLE(&wav, 1, 2);  // mono
    PutLE(&wav, kRate, 4);
    PutLE(&wav, kRate * 2, 4);  // bytes a second
    PutLE(&wav, 2, 2);          // bytes a frame
    PutLE(&wav, 16, 2);
    wav += "data";
    PutLE(&wav, dataBytes, 4);
    for (uint32_t i = 0; i < samples; ++i) PutLE(&wav, static_cast<uint16_t>(level), 2);

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(wav.data(), 1, wav.size(), f) == wav.size();
    return std::fclose(f) == 0 && ok;
}

// The largest sample magnitude of a raw 16-bit file; -1 when it cannot be read.
inline int PeakOfRawFile(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    int peak = 0;
    int16_t buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, sizeof buffer[0], 4096, f)) > 0)
        for (size_t i = 0; i < n; ++i) {
            int magnitude = std::abs(static_cast<int>(buffer[i]));
            if (magnitude > peak) peak = magnitude;
        }
    std::fclose(f);
    return peak;
}

}  // namespace testing_audio
