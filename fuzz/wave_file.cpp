// Any bytes as a sound file for the device's mixer: the decoder reads only
// what the file holds, and what it gives is whole stereo frames, as many as
// the samples there at most allow, resampled to the rate asked for.
#include "fuzz/FuzzSupport.h"
#include "platform/WaveFile.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A rate of the output between the mixer's usual ones.
    fuzz::Choices choices(data, size);
    const int rate = 8000 + (choices.Byte() % 8) * 6000;
    std::vector<int16_t> stereo;
    std::string error;
    const bool decoded = platform::DecodeWave(choices.Rest(), choices.RestSize(), rate, &stereo, &error);
    fuzz::Check(decoded || (stereo.empty() && !error.empty()), "a refused file gives no samples and a reason");
    fuzz::Check(stereo.size() % 2 == 0, "the samples are whole stereo frames");
    // 8-bit mono at 8 kHz is the smallest sample: a byte a frame, at most
    // rate / 8000 frames out for each.
    const size_t most = (choices.RestSize() + 1) * static_cast<size_t>(rate / 8000 + 1);
    fuzz::Check(stereo.size() / 2 <= most, "no more frames than the samples there allow");
    return 0;
}
