// The audio engine mixed into a file by SDL's disk driver (the test's
// environment selects it), so that what was heard can be measured.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/AudioEngine.h"
#include "tests/common/AudioFiles.h"
#include "tests/common/TempFolder.h"

using platform::AudioEngine;

namespace {

constexpr int16_t kLevel = 6000;

class AudioDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.Ok());
        effect = dir.File("flat.wav");
        output = dir.File("mixed.raw");
        ASSERT_TRUE(testing_audio::WriteFlatWav(effect, 0.2, kLevel));
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        ASSERT_TRUE(AudioEngine::Init());
    }
    void TearDown() override { AudioEngine::End(); }

    // Lets the device write what was played, closes it and measures the file.
    int PeakAfterPlaying()
    {
        SDL_Delay(450);
        AudioEngine::End();
        return testing_audio::PeakOfRawFile(output);
    }

    TempFolder dir;
    std::string effect, output;
};

TEST_F(AudioDisk, NothingPlayedIsSilence)
{
    EXPECT_EQ(PeakAfterPlaying(), 0);
}

TEST_F(AudioDisk, PlayedEffectIsHeardAtItsLevel)
{
    EXPECT_NE(AudioEngine::PlayEffect(effect, 1.0f), AudioEngine::kInvalidID);
    EXPECT_NEAR(PeakAfterPlaying(), kLevel, 2);
}

TEST_F(AudioDisk, TwoPlaysOfOneEffectOverlap)
{
    ASSERT_TRUE(AudioEngine::Preload(effect));
    int first = AudioEngine::PlayEffect(effect, 1.0f);
    int second = AudioEngine::PlayEffect(effect, 1.0f);
    ASSERT_NE(first, AudioEngine::kInvalidID);
    ASSERT_NE(second, first);
    EXPECT_TRUE(AudioEngine::IsEffectPlaying(first));
    EXPECT_TRUE(AudioEngine::IsEffectPlaying(second));
    EXPECT_NEAR(PeakAfterPlaying(), 2 * kLevel, 4);
}

TEST_F(AudioDisk, VolumeScalesTheLevel)
{
    AudioEngine::PlayEffect(effect, 0.5f);
    EXPECT_NEAR(PeakAfterPlaying(), kLevel / 2, 2);
}

TEST_F(AudioDisk, PausedAudioIsNotHeardUntilResumed)
{
    AudioEngine::PauseAll();
    int id = AudioEngine::PlayEffect(effect, 1.0f);
    SDL_Delay(350);
    EXPECT_TRUE(AudioEngine::IsEffectPlaying(id)) << "a paused play waits, it does not run out";
    AudioEngine::ResumeAll();
    EXPECT_NEAR(PeakAfterPlaying(), kLevel, 2);
}

// Sounds asked for together, as the game asks for its own at start-up, each
// longer than a moment to decode.
std::vector<std::string> WriteSounds(const TempFolder& dir, int count, double seconds)
{
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        paths.push_back(dir.File("effect" + std::to_string(i) + ".wav"));
        EXPECT_TRUE(testing_audio::WriteFlatWav(paths.back(), seconds, kLevel));
    }
    return paths;
}

TEST_F(AudioDisk, EffectsPlayedWhileBeingDecodedAreHeardWhole)
{
    const std::vector<std::string> sounds = WriteSounds(dir, 8, 1.0);
    for (const std::string& sound : sounds) ASSERT_TRUE(AudioEngine::Preload(sound));
    // The first is the worker's at once; the last is still queued.
    EXPECT_NE(AudioEngine::PlayEffect(sounds.front(), 1.0f), AudioEngine::kInvalidID);
    EXPECT_NE(AudioEngine::PlayEffect(sounds.back(), 1.0f), AudioEngine::kInvalidID);
    EXPECT_NEAR(PeakAfterPlaying(), 2 * kLevel, 4);
}

TEST_F(AudioDisk, DecodingCutShortByUncacheOrQuitting)
{
    const std::vector<std::string> sounds = WriteSounds(dir, 8, 2.0);
    for (const std::string& sound : sounds) ASSERT_TRUE(AudioEngine::Preload(sound));
    AudioEngine::Uncache(sounds[1]);
    EXPECT_FALSE(AudioEngine::IsCached(sounds[1]));
    AudioEngine::End();  // with most of the sounds still queued

    ASSERT_TRUE(AudioEngine::Init());
    for (const std::string& sound : sounds) EXPECT_FALSE(AudioEngine::IsCached(sound)) << sound;
    ASSERT_TRUE(AudioEngine::Preload(sounds[1]));
    EXPECT_TRUE(AudioEngine::IsCached(sounds[1]));
    EXPECT_NE(AudioEngine::PlayEffect(sounds.back(), 1.0f), AudioEngine::kInvalidID);
    EXPECT_NEAR(PeakAfterPlaying(), kLevel, 2);
}

TEST_F(AudioDisk, MusicPlaysAtItsVolume)
{
    int id = AudioEngine::PlayMusic(effect, false, 0.5f);
    ASSERT_NE(id, AudioEngine::kInvalidID);
    EXPECT_TRUE(AudioEngine::IsMusicPlaying());
    EXPECT_NEAR(PeakAfterPlaying(), kLevel / 2, 2);
}

}  // namespace
