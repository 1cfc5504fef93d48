// The audio engine mixed into a file by SDL's disk driver (the test's
// environment selects it), so that what was heard can be measured.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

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

TEST_F(AudioDisk, MusicPlaysAtItsVolume)
{
    int id = AudioEngine::PlayMusic(effect, false, 0.5f);
    ASSERT_NE(id, AudioEngine::kInvalidID);
    EXPECT_TRUE(AudioEngine::IsMusicPlaying());
    EXPECT_NEAR(PeakAfterPlaying(), kLevel / 2, 2);
}

}  // namespace
