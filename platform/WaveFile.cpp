/*
 * Turns the bytes of a WAVE file into 16-bit stereo at the caller's rate. DecodeWave walks the
 * chunks in file order, skipping unknown ones; the format chunk has to come first, since the
 * values ReadFormat checks decide how the sample bytes are read. The first data chunk ends the
 * walk: StereoFrames widens it to 16-bit stereo, then Resampled brings it to the output rate.
 * Failures go through Fail, which sets the optional reason and returns false.
 */
#include "platform/WaveFile.h"

#include <cstring>

namespace platform {

namespace {

constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;
// Longer sounds are refused rather than held in memory whole.
constexpr uint64_t kLongestSeconds = 600;
constexpr unsigned kFormatPcm = 1;
constexpr unsigned kFormatExtensible = 0xFFFE;
// An extensible format names its real one in the first two bytes of its
// sub-format, 24 bytes into the extension.
constexpr size_t kExtensibleSize = 40;
constexpr size_t kSubFormatOffset = 24;

unsigned Little16(const unsigned char* p)
{
    return p[0] | (p[1] << 8);
}
uint32_t Little32(const unsigned char* p)
{
    // The top byte is made unsigned first, as shifting 0x80 or more by 24 would overflow an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Format {
    unsigned channels = 0;
    uint32_t rate = 0;
    unsigned bits = 0;
};

bool Fail(std::string* error, const char* why)
{
    if (error) *error = why;
    return false;
}

bool ReadFormat(const unsigned char* chunk, size_t size, Format* format, std::string* error)
{
    // Bytes 14 and 15 hold the last field read below, so 16 bytes are enough for plain PCM.
    if (size < 16) return Fail(error, "the format chunk is too short");
    unsigned tag = Little16(chunk);
    if (tag == kFormatExtensible) {
        if (size < kExtensibleSize) return Fail(error, "the extensible format chunk is too short");
        tag = Little16(chunk + kSubFormatOffset);
    }
    if (tag != kFormatPcm) return Fail(error, "not uncompressed PCM");
    format->channels = Little16(chunk + 2);
    format->rate = Little32(chunk + 4);
    format->bits = Little16(chunk + 14);
    if (format->channels != 1 && format->channels != 2) return Fail(error, "neither one channel nor two");
    if (format->bits != 8 && format->bits != 16) return Fail(error, "samples of neither 8 nor 16 bits");
    if (format->rate < kLowestRate || format->rate > kHighestRate) return Fail(error, "a sample rate out of range");
    return true;
}

int SampleAt(const unsigned char* p, unsigned bits)
{
    // Eight-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    if (bits == 8) return (static_cast<int>(p[0]) - 128) * 256;
    return static_cast<int16_t>(Little16(p));
}

// The file's frames as 16-bit stereo at its own rate.
std::vector<int16_t> StereoFrames(const unsigned char* samples, size_t frames, const Format& f)
{
    std::vector<int16_t> out(frames * 2);
    const size_t bytes = f.bits / 8;
    for (size_t i = 0; i < frames; ++i) {
        const unsigned char* frame = samples + i * bytes * f.channels;
        const int left = SampleAt(frame, f.bits);
        const int right = f.channels == 2 ? SampleAt(frame + bytes, f.bits) : left;
        out[2 * i] = static_cast<int16_t>(left);
        out[2 * i + 1] = static_cast<int16_t>(right);
    }
    return out;
}

// From 22050 to 44100, output frame 3 falls at whole 1 with part 22050, halfway between input
// frames 1 and 2. Because count is rounded down, whole stays below frames.
std::vector<int16_t> Resampled(const std::vector<int16_t>& in, uint32_t from, uint32_t to)
{
    const uint64_t frames = in.size() / 2;
    if (from == to || frames == 0) return in;
    const uint64_t count = frames * to / from;
    std::vector<int16_t> out(count * 2);
    for (uint64_t i = 0; i < count; ++i) {
        // Position i * from / to in the input, in whole frames and 1/to parts.
        const uint64_t whole = i * from / to;
        const uint64_t part = i * from % to;
        // The last input frame has no successor and is blended with itself.
        const uint64_t next = whole + 1 < frames ? whole + 1 : whole;
        for (int side = 0; side < 2; ++side) {
            // 64 bits, since a difference of up to 65535 times part can pass the range of an int.
            const int64_t a = in[2 * whole + side];
            const int64_t b = in[2 * next + side];
            out[2 * i + side] =
                static_cast<int16_t>(a + (b - a) * static_cast<int64_t>(part) / static_cast<int64_t>(to));
        }
    }
    return out;
}

}  // namespace

bool DecodeWave(const unsigned char* data, size_t size, int rate, std::vector<int16_t>* stereo, std::string* error)
{
    stereo->clear();
    if (rate <= 0) return Fail(error, "no output rate");
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(error, "not a WAVE file");
    Format format;
    bool haveFormat = false;
    size_t at = 12;
    // at never passes size, so the unsigned subtraction cannot wrap.
    while (size - at >= 8) {
        const unsigned char* header = data + at;
        const size_t room = size - at - 8;
        const uint32_t claimed = Little32(header + 4);
        const size_t length = claimed < room ? claimed : room;
        const unsigned char* body = header + 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            if (!ReadFormat(body, length, &format, error)) return false;
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "the samples come before their format");
            // ReadFormat leaves a divisor of 1 to 4, never 0. Ten bytes of 16-bit stereo give two
            // frames; the last two bytes are dropped.
            const size_t frames = length / (format.bits / 8 * format.channels);
            // Checked before the samples are expanded, so a refused file costs no large buffer.
            if (frames / format.rate >= kLongestSeconds) return Fail(error, "longer than ten minutes");
            *stereo = Resampled(StereoFrames(body, frames, format), format.rate, static_cast<uint32_t>(rate));
            return true;
        }
        // Chunks are padded to an even length.
        const size_t skip = static_cast<size_t>(claimed) + (claimed & 1);
        // A chunk running past the end leaves nothing more to read.
        if (skip > room) break;
        at += 8 + skip;
    }
    return Fail(error, haveFormat ? "no samples" : "no format");
}

}  // namespace platform
