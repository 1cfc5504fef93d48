// The desktop's decoding of effects on a worker, on SDL's disk driver.

#include <gtest/gtest.h>

#include <malloc.h>

#include <string>
#include <vector>

#include "platform/AudioEngine.h"
#include "platform/desktop/SoundDecoder.h"
#include "tests/common/AudioFiles.h"
#include "tests/common/TempFolder.h"

using platform::AudioEngine;
using platform::SoundDecoder;

namespace {

constexpr int16_t kLevel = 6000;
constexpr double kSeconds = 0.5;
// The mixer's format: one channel of 16-bit samples.
constexpr Uint32 kWholeLength = static_cast<Uint32>(kSeconds * testing_audio::kRate) * 2;

class SoundDecoding : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.Ok());
        setenv("SDL_DISKAUDIOFILE", dir.File("mixed.raw").c_str(), 1);
        ASSERT_TRUE(AudioEngine::Init());
        for (int i = 0; i < 12; ++i) {
            sounds.push_back(dir.File("s" + std::to_string(i) + ".wav"));
            ASSERT_TRUE(testing_audio::WriteFlatWav(sounds.back(), kSeconds, kLevel));
        }
    }
    void TearDown() override { AudioEngine::End(); }

    // A chunk is whole or null, never cut short, and its samples' buffer is
    // no larger than they are (the conversion's room is not kept); Take
    // frees what it answers.
    static bool TakesWholeOrNothing(SoundDecoder& decoder, const SoundDecoder::Handle& job, bool* whole)
    {
        Mix_Chunk* chunk = decoder.Take(job);
        *whole = chunk != nullptr;
        const bool ok = !chunk || (chunk->alen == kWholeLength && malloc_usable_size(chunk->abuf) < kWholeLength + 64);
        Mix_FreeChunk(chunk);
        return ok;
    }

    TempFolder dir;
    std::vector<std::string> sounds;
};

TEST_F(SoundDecoding, EverySoundTakenIsWholeWhetherQueuedOrBegun)
{
    SoundDecoder decoder;
    std::vector<SoundDecoder::Handle> jobs;
    for (const std::string& sound : sounds) jobs.push_back(decoder.Add(sound, sound));
    // From the back: the last ones are still queued and decoded here.
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        bool whole = false;
        EXPECT_TRUE(TakesWholeOrNothing(decoder, *job, &whole));
        EXPECT_TRUE(whole);
        EXPECT_EQ(decoder.Take(*job), nullptr) << "a chunk is handed over once";
    }
    EXPECT_EQ(decoder.Count(), 0);
}

TEST_F(SoundDecoding, WhatCannotBeLoadedIsNull)
{
    const std::string damaged = dir.File("damaged.wav");
    FILE* f = std::fopen(damaged.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("RIFF-not-a-sound", f);
    std::fclose(f);
    SoundDecoder decoder;
    EXPECT_EQ(decoder.Take(decoder.Add(damaged, "damaged")), nullptr);
    EXPECT_EQ(decoder.Take(decoder.Add(dir.File("missing.wav"), "missing")), nullptr);
}

TEST_F(SoundDecoding, StoppingLeavesWholeSoundsOrNone)
{
    SoundDecoder decoder;
    std::vector<SoundDecoder::Handle> jobs;
    for (const std::string& sound : sounds) jobs.push_back(decoder.Add(sound, sound));
    decoder.Drop(jobs[0]);
    decoder.Drop(jobs.back());
    decoder.Stop();
    EXPECT_EQ(decoder.Count(), 0);
    EXPECT_EQ(decoder.Take(jobs.back()), nullptr) << "a dropped sound is never handed over";
    for (size_t i = 1; i + 1 < jobs.size(); ++i) {
        bool whole = false;
        EXPECT_TRUE(TakesWholeOrNothing(decoder, jobs[i], &whole)) << i;
    }
    // A worker starts again for what comes next.
    bool whole = false;
    EXPECT_TRUE(TakesWholeOrNothing(decoder, decoder.Add(sounds[0], sounds[0]), &whole));
    EXPECT_TRUE(whole);
}

}  // namespace
