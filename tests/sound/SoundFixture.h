/*
 * Gives a sound test a running audio engine and four constant-level WAV files in a temporary
 * folder of its own. SetUp writes the files and sets the search path before it starts the engine
 * and then the sound manager. TearDown goes the other way, because the settings it restores are
 * statics that would otherwise leak into the next test in the same process.
 */
#pragma once

// Audio on SDL's dummy (or disk) driver with a folder of flat WAV files as
// the resources, and the sound statics back at their defaults.

#include <gtest/gtest.h>

#include <string>

#include "framework/Board.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "sound/SoundManager.h"
#include "tests/common/AudioFiles.h"
#include "tests/common/TempFolder.h"

class SoundFixture : public ::testing::Test {
protected:
    static constexpr int16_t kLevel = 6000;

    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once; the test body is then skipped, but TearDown still
        // runs.
        ASSERT_TRUE(dir.Ok());
        ASSERT_TRUE(testing_audio::WriteFlatWav(dir.File("blip.wav"), 0.2, kLevel));
        ASSERT_TRUE(testing_audio::WriteFlatWav(dir.File("long.wav"), 2.0, kLevel));
        ASSERT_TRUE(testing_audio::WriteFlatWav(dir.File("tune.wav"), 2.0, kLevel));
        ASSERT_TRUE(testing_audio::WriteFlatWav(dir.File("other_tune.wav"), 2.0, kLevel));
        platform::FileUtils::SetSearchPath(dir.Path());
        Board::SetResourceFolder("");
        ASSERT_TRUE(platform::AudioEngine::Init());
        SoundManager::Init();
    }

    void TearDown() override
    {
        // Music and manager are shut down while the engine they play through is still up.
        Board::StopMusic();
        SoundManager::Terminate();
        platform::AudioEngine::End();
        Board::SetSoundDisabled(false);
        Board::SetSoundVolume(0.8f);
        Board::SetMusicVolume(0.6f);
        Board::SetMusicFade(1.0f);
        SoundManager::sMusicAudioVolume = 1.0f;
        platform::FileUtils::SetSearchPath("");
    }

    static int Playing() { return platform::AudioEngine::PlayingEffectCount(); }

    TempFolder dir;
};
