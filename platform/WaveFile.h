#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The samples of a WAVE file as 16-bit stereo frames at `rate`, left and
// right interleaved: uncompressed PCM of 8 or 16 bits, one or two channels,
// recorded at 8 to 192 kHz, ten minutes at most. A mono file plays on both
// sides; another rate is resampled linearly. A data chunk that claims more
// than the file holds gives the whole frames that are there. False, with
// the reason in *error, for anything else (then *stereo is empty).
bool DecodeWave(const unsigned char* data, size_t size, int rate, std::vector<int16_t>* stereo, std::string* error);

}  // namespace platform
