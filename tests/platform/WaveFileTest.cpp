/*
 * Builds WAVE files byte by byte in memory and checks what DecodeWave makes of them, so no sound
 * files are needed on disk. Format and Samples16 fill chunk bodies, Chunk gives a body its header,
 * and Riff wraps the finished chunks. The tests pass the result to Decode, which also checks that
 * a refused file leaves no samples behind.
 */
#include "platform/WaveFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::DecodeWave;

// Appends the low bytes of value, lowest first, as RIFF stores its numbers: 1000 (0x03E8) in two
// bytes becomes E8 03.
void Put(std::string* out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::string Chunk(const std::string& id, const std::string& body)
{
    std::string c = id;
    Put(&c, static_cast<uint32_t>(body.size()), 4);
    c += body;
    // The pad byte keeps the next chunk at an even offset and is not counted in the size: "abc" is
    // stored with size 3 but takes four bytes.
    if (body.size() % 2) c.push_back('\0');
    return c;
}

std::string Format(unsigned channels, uint32_t rate, unsigned bits, unsigned tag = 1)
{
    std::string f;
    Put(&f, tag, 2);
    Put(&f, channels, 2);
    Put(&f, rate, 4);
    // Bytes a second, then bytes a frame: 44100 Hz stereo at 16 bits gives 176400 and 4.
    Put(&f, rate * channels * bits / 8, 4);
    Put(&f, channels * bits / 8, 2);
    Put(&f, bits, 2);
    return f;
}

std::string Samples16(const std::vector<int16_t>& samples)
{
    std::string s;
    for (int16_t v : samples) Put(&s, static_cast<uint16_t>(v), 2);
    return s;
}

std::string Riff(const std::string& chunks)
{
    std::string w = "RIFF";
    // The size covers the four letters of WAVE and the chunks, but neither RIFF nor the size field
    // itself.
    Put(&w, static_cast<uint32_t>(4 + chunks.size()), 4);
    return w + "WAVE" + chunks;
}

// On success *error is set to an empty string, so a test can tell a refusal from a success without
// a second return value.
std::vector<int16_t> Decode(const std::string& file, int rate = 44100, std::string* error = nullptr)
{
    std::vector<int16_t> out;
    std::string why;
    const bool ok = DecodeWave(reinterpret_cast<const unsigned char*>(file.data()), file.size(), rate, &out, &why);
    if (error) *error = ok ? "" : why;
    if (!ok) {
        EXPECT_TRUE(out.empty()) << "a refused file leaves no samples";
    }
    return out;
}

TEST(WaveFile, DecodesToStereoFramesAtTheMixersRate)
{
    // An extensible header naming PCM as its sub-format.
    std::string extensible = Format(1, 44100, 16, 0xFFFE);
    // 22 is the number of bytes still to come: 2 + 4, then a 16-byte sub-format whose first two
    // bytes hold the tag 1.
    Put(&extensible, 22, 2);
    Put(&extensible, 16, 2);
    Put(&extensible, 4, 4);
    Put(&extensible, 1, 2);
    extensible += std::string(14, '\0');

    // At half the rate, output frames fall on source positions 0, 0.5, 1 and 1.5. The last has no
    // right-hand neighbour, so the final sample is held at 1000.
    struct Case {
        const char* what;
        std::string file;
        std::vector<int16_t> stereo;
    };
    const Case cases[] = {
        {"mono plays on both sides",
         Riff(Chunk("fmt ", Format(1, 44100, 16)) + Chunk("data", Samples16({1000, -2000}))),
         {1000, 1000, -2000, -2000}},
        {"stereo, 8-bit samples around 128",
         Riff(Chunk("fmt ", Format(2, 44100, 8)) + Chunk("data", std::string{'\x81', '\xff', '\x00', '\x80'})),
         {256, 127 * 256, -128 * 256, 0}},
        {"half the rate, every other frame between its neighbours",
         Riff(Chunk("fmt ", Format(1, 22050, 16)) + Chunk("data", Samples16({0, 1000}))),
         {0, 0, 500, 500, 1000, 1000, 1000, 1000}},
        {"a chunk of odd length before the samples is passed over",
         Riff(Chunk("fmt ", Format(1, 44100, 16)) + Chunk("LIST", "abc") + Chunk("data", Samples16({7}))),
         {7, 7}},
        {"extensible PCM", Riff(Chunk("fmt ", extensible) + Chunk("data", Samples16({5}))), {5, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.file), c.stereo) << c.what;
}

TEST(WaveFile, ADataChunkLongerThanTheFileGivesTheFramesThere)
{
    // The data header is added by hand because Chunk would write the true size. It claims 1000
    // bytes where 10 follow, and a frame takes 4.
    std::string file = Riff(Chunk("fmt ", Format(2, 44100, 16)) + "data");
    Put(&file, 1000, 4);
    file += Samples16({1, 2, 3, 4, 5});  // two whole frames and half a third
    EXPECT_EQ(Decode(file), (std::vector<int16_t>{1, 2, 3, 4}));
}

TEST(WaveFile, RefusesWhatItCannotPlay)
{
    const std::string samples = Chunk("data", Samples16({1, 2}));
    std::string shortFormat = Format(1, 44100, 16);
    // Fourteen bytes leave out the bits field, while Chunk still writes a size that matches the
    // shortened body.
    shortFormat.resize(14);
    struct Case {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"not a RIFF file", "OggS" + std::string(40, '\0')},
        {"a header cut short", "RIFF\x10\0\0\0WAV"},
        {"compressed samples", Riff(Chunk("fmt ", Format(1, 44100, 16, 2)) + samples)},
        {"three channels", Riff(Chunk("fmt ", Format(3, 44100, 16)) + samples)},
        {"24-bit samples", Riff(Chunk("fmt ", Format(1, 44100, 24)) + samples)},
        {"a rate below 8 kHz", Riff(Chunk("fmt ", Format(1, 4000, 16)) + samples)},
        {"a format chunk cut short", Riff(Chunk("fmt ", shortFormat) + samples)},
        {"samples before their format", Riff(samples + Chunk("fmt ", Format(1, 44100, 16)))},
        {"no samples", Riff(Chunk("fmt ", Format(1, 44100, 16)))},
        {"a chunk that claims more than the file", Riff(Chunk("fmt ", Format(1, 44100, 16)) + "LIST\xff\xff\xff\xff")},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(Decode(c.file, 44100, &error).empty()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
