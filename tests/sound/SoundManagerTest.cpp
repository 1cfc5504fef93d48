/*
 * Checks sound effects, delayed sounds and music by calling the game's sound classes and then
 * asking the audio engine what is playing or cached. Nothing is listened to: the number of playing
 * effects, the current music ID and the manager's public statics serve as evidence. Most tests
 * share one fixture under three alias names, which sort them into groups; the last test does
 * without it, because it needs an engine that fails to start.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>

#include <memory>
#include <string>

#include "sound/SoundEffect.h"
#include "tests/sound/SoundFixture.h"

using platform::AudioEngine;

namespace {

using SoundEffects = SoundFixture;

TEST_F(SoundEffects, PathIsResourceFolderNameAndWavEnding)
{
    Board::SetResourceFolder("res/");
    SoundEffect prefixed("blip");
    EXPECT_STREQ(prefixed.GetPath(), "res/blip.wav");
    Board::SetResourceFolder("");

    // The 600 letters do not fit the path buffer, so 511 remain and the ".wav" ending is cut off
    // along with the rest.
    std::string longName(600, 'x');
    SoundEffect bounded(longName.c_str());
    EXPECT_EQ(std::string(bounded.GetPath()), std::string(511, 'x'));

    SoundEffect empty;
    EXPECT_STREQ(empty.GetPath(), "");
    EXPECT_FLOAT_EQ(empty.GetVolume(), 1.0f);
    // An effect built without a name has an empty path, and playing it must be accepted and add
    // nothing to the count.
    empty.Play(1, 0, 1);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(SoundEffects, LoadingPreloadsAndDeletingUncaches)
{
    SoundEffect* effect = SoundManager::LoadSound("blip");
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->GetVolume(), 1.0f);
    EXPECT_TRUE(AudioEngine::IsCached("blip.wav"));
    effect->Play(1, 0, 1);
    EXPECT_EQ(Playing(), 1);
    // The caller owns what LoadSound returns. Deleting it also stops a play still under way, so an
    // effect must be kept for as long as it should be heard.
    delete effect;
    EXPECT_FALSE(AudioEngine::IsCached("blip.wav"));
    EXPECT_EQ(Playing(), 0) << "a dropped sound stops before its data goes";
}

TEST_F(SoundEffects, PlaysOfOneEffectInOneFrameOverlap)
{
    SoundEffect effect("long");
    effect.Play(1, 0, 1);
    // No update runs between the two plays, so a second play in the same frame must neither be
    // merged with the first nor restart it.
    effect.Play(1, 0, 1);
    EXPECT_EQ(Playing(), 2);
}

TEST_F(SoundEffects, MissingFileIsSilentAndHarmless)
{
    SoundEffect missing("no_such_sound");
    missing.Play(1, 0, 1);
    EXPECT_EQ(Playing(), 0);
}

// Sound effects are WAV files and nothing else: a file that holds another
// kind of sound the mixer knows (here a voice file) is not played, and a
// pipe in a sound's place is passed over without waiting.
TEST_F(SoundEffects, OnlyWavFilesArePlayed)
{
    // The text is 20 bytes long and the three 2-byte fields after it bring the header to 26, which
    // is the offset stored in the first of them.
    std::string voice = "Creative Voice File\x1a";
    testing_audio::PutLE(&voice, 26, 2);      // where the blocks start
    testing_audio::PutLE(&voice, 0x010a, 2);  // version
    // The check is the complement of the version plus 0x1234, kept to 16 bits: 0xFEF5 + 0x1234 =
    // 0x11129, cut to 0x1129. A wrong value could get the file refused for being damaged instead
    // of for its kind.
    testing_audio::PutLE(&voice, 0x1129, 2);  // its check
    voice += '\x01';                          // a block of 8-bit samples
    // The block length counts the rate byte and the packing byte as well as the 2000 samples.
    testing_audio::PutLE(&voice, 2 + 2000, 3);
    // The rate is stored as 256 minus the sample time in microseconds: 1000000 / 22050 gives 45,
    // so the byte is 211.
    voice += static_cast<char>(256 - 1000000 / 22050);
    voice += '\0';
    voice += std::string(2000, '\xc0');
    voice += '\0';
    std::FILE* f = std::fopen(dir.File("voice.wav").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(voice.data(), 1, voice.size(), f);
    std::fclose(f);
    // Opening a pipe for reading normally blocks until something opens it for writing, which
    // nothing does here, so a plain open would hang the test.
    ASSERT_EQ(mkfifo(dir.File("pipe.wav").c_str(), 0644), 0);

    // A real WAV plays first, so a count that stays at 1 shows the other two were refused and not
    // that playback is broken altogether.
    SoundEffect wav("blip");
    wav.Play(1, 0, 1);
    EXPECT_EQ(Playing(), 1);
    for (const char* refused : {"voice", "pipe"}) {
        SoundEffect effect(refused);
        effect.Play(1, 0, 1);
        EXPECT_EQ(Playing(), 1) << refused;
    }
}

using DelayedSounds = SoundFixture;

TEST_F(DelayedSounds, EachPlaysWhenItsDelayRunsOut)
{
    // The queue holds pointers to these effects, as the check of First()->effect shows, so they
    // have to outlive their delays.
    SoundEffect first("long"), second("long");
    SoundManager::PlaySoundDelayed(&first, 10, 1, 0, 1);
    SoundManager::PlaySoundDelayed(&second, 3, 1, 0, 1);

    SoundManager::UpdateF(4);  // second: 3 - 4 < 0, plays
    EXPECT_EQ(Playing(), 1);
    // The entry that played has left the list, and the other has 10 - 4 = 6 remaining.
    ASSERT_EQ(SoundManager::sDelayedSounds.Count(), 1);
    EXPECT_EQ(SoundManager::sDelayedSounds.First()->effect, &first);
    EXPECT_FLOAT_EQ(SoundManager::sDelayedSounds.First()->delay, 6);

    SoundManager::UpdateF(4);  // first: 2 left
    EXPECT_EQ(Playing(), 1);
    SoundManager::UpdateF(4);  // first plays
    EXPECT_EQ(Playing(), 2);
    EXPECT_TRUE(SoundManager::sDelayedSounds.IsEmpty());
}

TEST_F(DelayedSounds, NoDelayPlaysOnTheNextUpdateNotAtOnce)
{
    SoundEffect effect("long");
    // Zero and negative delays go through the queue like any other. An update of 0 is enough to
    // play both, since a delay counts as run out when it reaches zero and not just below it.
    SoundManager::PlaySoundDelayed(&effect, 0, 1, 0, 1);
    SoundManager::PlaySoundDelayed(&effect, -5, 1, 0, 1);
    EXPECT_EQ(Playing(), 0);
    SoundManager::UpdateF(0);
    EXPECT_EQ(Playing(), 2);
    EXPECT_TRUE(SoundManager::sDelayedSounds.IsEmpty());
}

TEST_F(DelayedSounds, KeepTheirValuesAndTerminateDropsThem)
{
    SoundEffect effect("long");
    SoundManager::PlaySoundDelayed(&effect, 50, 0.25f, -1, 2);
    ASSERT_EQ(SoundManager::sDelayedSounds.Count(), 1);
    const SoundManager::DelayedSound* entry = SoundManager::sDelayedSounds.First();
    EXPECT_FLOAT_EQ(entry->volume, 0.25f);
    EXPECT_FLOAT_EQ(entry->pan, -1);
    EXPECT_FLOAT_EQ(entry->pitch, 2);
    // TearDown calls Terminate once more after this, so a second call has to be harmless.
    SoundManager::Terminate();
    EXPECT_TRUE(SoundManager::sDelayedSounds.IsEmpty());
    // An update of 100 is well past the delay of 50 and would play the sound if it were still
    // queued.
    SoundManager::UpdateF(100);
    EXPECT_EQ(Playing(), 0);
}

using Music = SoundFixture;

TEST_F(Music, NewTrackReplacesTheOldOne)
{
    // Music names carry their ending, unlike effect names, which get ".wav" added.
    SoundManager::PlayMusic("tune.wav", true);
    int first = SoundManager::sMusicAudioID;
    ASSERT_GE(first, 0);
    EXPECT_TRUE(AudioEngine::IsMusicPlaying());
    SoundManager::PlayMusic("other_tune.wav", false);
    EXPECT_GE(SoundManager::sMusicAudioID, 0);
    // The new track gets a different ID, so an ID kept from the old track cannot be mistaken for
    // the new one.
    EXPECT_NE(SoundManager::sMusicAudioID, first);
    EXPECT_EQ(AudioEngine::CurrentMusic(), SoundManager::sMusicAudioID);
}

TEST_F(Music, StopPauseAndResume)
{
    SoundManager::StopMusic();  // nothing plays: nothing happens
    EXPECT_EQ(SoundManager::sMusicAudioID, -1);

    SoundManager::PlayMusic("tune.wav", true);
    SoundManager::PauseMusic();
    EXPECT_FALSE(AudioEngine::IsMusicPlaying());
    SoundManager::UnpauseMusic();
    EXPECT_TRUE(AudioEngine::IsMusicPlaying());

    SoundManager::StopMusic();
    EXPECT_EQ(SoundManager::sMusicAudioID, -1);
    EXPECT_EQ(AudioEngine::CurrentMusic(), AudioEngine::kInvalidID);
    // With the track stopped there is nothing to pause, and resuming must not bring the old track
    // back.
    SoundManager::PauseMusic();
    SoundManager::UnpauseMusic();
    EXPECT_FALSE(AudioEngine::IsMusicPlaying());
}

TEST_F(Music, PausedByTheGameStaysPausedThroughBackgroundAndBack)
{
    SoundManager::PlayMusic("tune.wav", true);
    // The game's own pause and the engine-wide one are separate. ResumeAll brings back what
    // PauseAll halted, so music the game had already paused waits for UnpauseMusic.
    SoundManager::PauseMusic();
    AudioEngine::PauseAll();
    AudioEngine::ResumeAll();
    EXPECT_FALSE(AudioEngine::IsMusicPlaying());
    SoundManager::UnpauseMusic();
    EXPECT_TRUE(AudioEngine::IsMusicPlaying());

    AudioEngine::PauseAll();
    AudioEngine::ResumeAll();
    AudioEngine::PauseAll();  // the way the app goes to the background
    EXPECT_FALSE(AudioEngine::IsMusicPlaying());
    AudioEngine::ResumeAll();
    EXPECT_TRUE(AudioEngine::IsMusicPlaying());
}

TEST_F(Music, MissingTrackLeavesNoId)
{
    // A failed start and a null name both leave -1, the same value as after StopMusic, so one
    // comparison tells whether there is a track.
    SoundManager::PlayMusic("no_such_tune.wav", true);
    EXPECT_EQ(SoundManager::sMusicAudioID, -1);
    SoundManager::PlayMusic(nullptr, true);
    EXPECT_EQ(SoundManager::sMusicAudioID, -1);
}

TEST_F(Music, VolumeWithoutTrackIsStoredForTheNext)
{
    // The value is kept in a static even though there is no track to apply it to; TearDown puts it
    // back to 1.
    SoundManager::SetMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(SoundManager::sMusicAudioVolume, 0.3f);
    EXPECT_EQ(SoundManager::sMusicAudioID, -1);
    EXPECT_FALSE(SoundManager::IsOtherMusicPlaying());
}

TEST(AudioWithoutDevice, EverythingIsAcceptedAndSilent)
{
    const char* before = getenv("SDL_AUDIODRIVER");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioEngine::Init());
    // The variable is restored right after Init so that later tests can start audio again. The
    // check above is an EXPECT, because an ASSERT would leave the function before this point.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(AudioEngine::IsAvailable());
    SoundEffect effect("blip");
    effect.Play(1, 0, 1);
    SoundManager::PlayMusic("tune.wav", true);
    EXPECT_EQ(SoundManager::sMusicAudioID, -1);
    AudioEngine::PauseAll();
    AudioEngine::ResumeAll();
    EXPECT_EQ(AudioEngine::PlayEffect("blip.wav", 1), AudioEngine::kInvalidID);
    EXPECT_EQ(AudioEngine::PlayingEffectCount(), 0);
}

}  // namespace
