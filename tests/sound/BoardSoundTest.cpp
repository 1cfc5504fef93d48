/*
 * Checks what Board adds on top of SoundManager: the switch that turns sound off, the global
 * volumes and the fade, and the record of which music file is active. The tests call Board and
 * then look at SoundManager's static state, its queue of delayed sounds, its music id and its
 * music volume, or ask the audio engine what is playing. The active file name matters most, since
 * it decides whether a call to play music starts anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "sound/SoundEffect.h"
#include "tests/sound/SoundFixture.h"

namespace {

using BoardSound = SoundFixture;

TEST_F(BoardSound, DisabledSoundOrNoEffectPlaysNothing)
{
    SoundEffect effect("long");
    Board::SetSoundDisabled(true);
    EXPECT_TRUE(Board::SoundDisabled());
    Board::PlaySound(&effect, 1, 0, 1);
    Board::PlaySoundDelayed(&effect, 0, 1, 0, 1);
    // A delayed sound is dropped at the call and not when it falls due, so nothing is left to play
    // if sound is turned on later.
    EXPECT_TRUE(SoundManager::sDelayedSounds.IsEmpty());
    SoundManager::UpdateF(4);
    EXPECT_EQ(Playing(), 0);

    Board::SetSoundDisabled(false);
    Board::PlaySound(nullptr, 1, 0, 1);
    Board::PlaySoundDelayed(nullptr, 0, 1, 0, 1);
    EXPECT_TRUE(SoundManager::sDelayedSounds.IsEmpty());
    // Shows that the same effect does play once sound is on, so the zero above was not due to the
    // set-up.
    Board::PlaySound(&effect, 1, 0, 1);
    EXPECT_EQ(Playing(), 1);
}

TEST_F(BoardSound, DelayedSoundCarriesTheGlobalVolume)
{
    SoundEffect effect("long");
    Board::SetSoundVolume(0.5f);
    // The four values differ, so a swapped argument would be noticed. The volume is multiplied
    // when the sound is queued: 0.4 * 0.5 = 0.2.
    Board::PlaySoundDelayed(&effect, 7, 0.4f, 0.25f, 1.5f);
    ASSERT_EQ(SoundManager::sDelayedSounds.Count(), 1);
    const SoundManager::DelayedSound* entry = SoundManager::sDelayedSounds.First();
    EXPECT_EQ(entry->effect, &effect);
    EXPECT_FLOAT_EQ(entry->delay, 7);
    EXPECT_FLOAT_EQ(entry->volume, 0.2f);
    EXPECT_FLOAT_EQ(entry->pan, 0.25f);
    EXPECT_FLOAT_EQ(entry->pitch, 1.5f);
}

TEST_F(BoardSound, VolumeSettersClampToZeroOne)
{
    struct Case {
        float given, kept;
    } cases[] = {{-0.5f, 0}, {0.3f, 0.3f}, {1.7f, 1}};
    for (const Case& c : cases) {
        Board::SetSoundVolume(c.given);
        EXPECT_FLOAT_EQ(Board::GetSoundVolume(), c.kept);
        Board::SetMusicVolume(c.given);
        EXPECT_FLOAT_EQ(Board::GetMusicVolume(), c.kept);
        Board::SetMusicFade(c.given);
        EXPECT_FLOAT_EQ(Board::GetMusicFade(), c.kept);
    }
}

TEST_F(BoardSound, MusicVolumeIsVolumeTimesFade)
{
    Board::SetMusicVolume(0.5f);
    Board::SetMusicFade(0.5f);
    EXPECT_FLOAT_EQ(SoundManager::sMusicAudioVolume, 0.25f);
    // The second argument becomes the new fade: 0.5 * 0.8 = 0.4. Below, 3.0 is clamped to 1, which
    // gives 0.5. That call names another file because a repeated one would be ignored.
    Board::PlayMusic("tune.wav", 0.8f, true);
    EXPECT_FLOAT_EQ(Board::GetMusicFade(), 0.8f);
    EXPECT_FLOAT_EQ(SoundManager::sMusicAudioVolume, 0.4f);
    Board::PlayMusic("other_tune.wav", 3.0f, true);
    EXPECT_FLOAT_EQ(Board::GetMusicFade(), 1.0f);
    EXPECT_FLOAT_EQ(SoundManager::sMusicAudioVolume, 0.5f);
}

TEST_F(BoardSound, SameMusicFileTwiceLeavesItAlone)
{
    Board::PlayMusic("tune.wav", 1.0f, true);
    int id = SoundManager::sMusicAudioID;
    ASSERT_GE(id, 0);
    EXPECT_TRUE(Board::IsPlayingMusic());
    EXPECT_STREQ(Board::sActiveMusicFile, "tune.wav");

    // The whole call is ignored, including its fade of 0.2, so the music is neither restarted nor
    // made quieter.
    Board::PlayMusic("tune.wav", 0.2f, false);
    EXPECT_EQ(SoundManager::sMusicAudioID, id);
    EXPECT_FLOAT_EQ(Board::GetMusicFade(), 1.0f);

    Board::PlayMusic("other_tune.wav", 1.0f, true);
    EXPECT_NE(SoundManager::sMusicAudioID, id);
    EXPECT_STREQ(Board::sActiveMusicFile, "other_tune.wav");
}

TEST_F(BoardSound, StopForgetsTheFileSoItCanStartAgain)
{
    Board::PlayMusic("tune.wav", 1.0f, true);
    Board::StopMusic();
    EXPECT_FALSE(Board::IsPlayingMusic());
    EXPECT_STREQ(Board::sActiveMusicFile, "");
    EXPECT_EQ(SoundManager::sMusicAudioID, -1);
    // If the name were still recorded, this would count as the same file again and nothing would
    // start.
    Board::PlayMusic("tune.wav", 1.0f, true);
    EXPECT_GE(SoundManager::sMusicAudioID, 0);
}

TEST_F(BoardSound, PauseAndUnpauseOnlyWhileMusicWasStarted)
{
    // Music started behind Board's back is not Board's to pause.
    SoundManager::PlayMusic("tune.wav", true);
    Board::PauseMusic();
    EXPECT_TRUE(platform::AudioEngine::IsMusicPlaying());
    // Ends the music that Board does not know of, so that the second half starts from silence.
    SoundManager::StopMusic();

    Board::PlayMusic("tune.wav", 1.0f, true);
    Board::PauseMusic();
    EXPECT_FALSE(platform::AudioEngine::IsMusicPlaying());
    Board::UnpauseMusic();
    EXPECT_TRUE(platform::AudioEngine::IsMusicPlaying());
}

TEST_F(BoardSound, LongMusicNameIsBoundedInTheActiveFile)
{
    // 300 characters are cut to 255 in the stored name, and the music must still count as playing.
    std::string name(300, 'm');
    Board::PlayMusic(name.c_str(), 1.0f, true);
    EXPECT_EQ(std::string(Board::sActiveMusicFile), std::string(255, 'm'));
    EXPECT_TRUE(Board::IsPlayingMusic());
}

}  // namespace
