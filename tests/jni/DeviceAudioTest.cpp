// The device's audio engine: sounds mixed in the library and pulled by the
// host's audio track, as its audio thread does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/AudioEngine.h"
#include "platform/jni/DeviceAudio.h"
#include "tests/common/AudioFiles.h"
#include "tests/common/TempFolder.h"

namespace {

using platform::AudioEngine;

// Each test gets a freshly opened engine and two constant-level sounds, so the level expected in a
// mix is simple arithmetic: sample value times volume, summed over what is playing.
class DeviceAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.Ok());
        ASSERT_TRUE(testing_audio::WriteFlatWav(loud, 0.1, 8000));
        ASSERT_TRUE(testing_audio::WriteFlatWav(quiet, 0.1, 1000));
        ASSERT_TRUE(AudioEngine::Init());
    }
    // Runs even after a test that has already called End itself, so ending an engine twice has to
    // be harmless.
    void TearDown() override { AudioEngine::End(); }

    // The loudest sample of the next frames the track pulls.
    static int Peak(int frames = 512)
    {
        // Two samples per frame. The buffer starts at 12345, not zero, so frames the renderer
        // leaves unwritten show up as a false peak and cannot pass for silence.
        std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2, 12345);
        platform::jni::RenderDeviceAudio(pcm.data(), frames);
        int peak = 0;
        for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }

    // Must stay declared before the two paths, since members initialise in this order and both
    // paths are built from the folder.
    TempFolder folder;
    std::string loud = folder.File("loud.wav");
    std::string quiet = folder.File("quiet.wav");
};

TEST_F(DeviceAudioTest, EffectsMixAtTheirVolumesUntilTheyEnd)
{
    EXPECT_EQ(platform::jni::DeviceAudioRate(), testing_audio::kRate);
    EXPECT_EQ(Peak(), 0) << "silence while nothing plays";
    const int id = AudioEngine::PlayEffect(loud, 0.5f);
    ASSERT_NE(id, AudioEngine::kInvalidID);
    AudioEngine::PlayEffect(quiet, 1);
    EXPECT_EQ(AudioEngine::PlayingEffectCount(), 2);
    // 8000 at volume 0.5 gives 4000, plus 1000 at full volume makes 5000.
    EXPECT_NEAR(Peak(), 5000, 2);
    // A tenth of a second is 4410 frames.
    Peak(4410);
    // The two pulls took 512 + 4410 = 4922 frames, which is past the end of both 4410-frame
    // sounds.
    EXPECT_FALSE(AudioEngine::IsEffectPlaying(id));
    EXPECT_EQ(Peak(), 0);
}

TEST_F(DeviceAudioTest, PausingEverythingHoldsEffectsAndLeavesMusicThePlayerPaused)
{
    AudioEngine::PlayEffect(loud, 1);
    const int music = AudioEngine::PlayMusic(quiet, true, 1);
    ASSERT_NE(music, AudioEngine::kInvalidID);
    AudioEngine::PauseAll();
    EXPECT_EQ(Peak(), 0);
    // Started while everything is paused, it waits too.
    const int late = AudioEngine::PlayEffect(quiet, 1);
    EXPECT_EQ(Peak(), 0);
    EXPECT_TRUE(AudioEngine::IsEffectPlaying(late));
    AudioEngine::ResumeAll();
    EXPECT_NEAR(Peak(), 8000 + 1000 + 1000, 3);

    // Music the game paused itself stays paused through a pause of all.
    AudioEngine::PauseMusic(music);
    AudioEngine::PauseAll();
    AudioEngine::ResumeAll();
    EXPECT_FALSE(AudioEngine::IsMusicPlaying());
    AudioEngine::ResumeMusic(music);
    EXPECT_TRUE(AudioEngine::IsMusicPlaying());
}

TEST_F(DeviceAudioTest, SoundsThatDoNotLoadPlayNothing)
{
    const std::string broken = folder.File("broken.wav");
    folder.File("absent.wav");
    {
        FILE* f = std::fopen(broken.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // The RIFF and WAVE tags sit at the offsets a real file has them, but junk follows in
        // place of a chunk, so a loader that looks only at the tags would be caught out.
        std::fputs("RIFF....WAVEjunk", f);
        std::fclose(f);
    }
    for (const std::string& name : {broken, folder.Path() + "absent.wav"}) {
        EXPECT_FALSE(AudioEngine::Preload(name)) << name;
        EXPECT_FALSE(AudioEngine::IsCached(name)) << name;
        EXPECT_EQ(AudioEngine::PlayEffect(name, 1), AudioEngine::kInvalidID) << name;
        EXPECT_EQ(AudioEngine::PlayMusic(name, false, 1), AudioEngine::kInvalidID) << name;
    }
    EXPECT_EQ(Peak(), 0);
}

TEST_F(DeviceAudioTest, UncachingStopsThePlaysAndTheEndStopsEverything)
{
    ASSERT_TRUE(AudioEngine::Preload(loud));
    const int gone = AudioEngine::PlayEffect(loud, 1);
    const int stays = AudioEngine::PlayEffect(quiet, 1);
    AudioEngine::Uncache(loud);
    EXPECT_FALSE(AudioEngine::IsCached(loud));
    EXPECT_FALSE(AudioEngine::IsEffectPlaying(gone));
    EXPECT_TRUE(AudioEngine::IsEffectPlaying(stays));
    // Only the quiet sound is left; had the uncached one still been mixed in, the peak would be
    // near 9000.
    EXPECT_NEAR(Peak(), 1000, 2);

    AudioEngine::End();
    // The quiet sound had played just 512 of its 4410 frames, so this silence comes from End and
    // not from the sound running out.
    EXPECT_EQ(Peak(), 0);
    EXPECT_EQ(AudioEngine::PlayEffect(quiet, 1), AudioEngine::kInvalidID) << "nothing plays until it opens again";
}

}  // namespace
