/*
 * Feeds short, hand-made stereo sounds to the mixer and compares the rendered samples with exact
 * sums. Effects take up a fixed number of channels given at construction and are followed by the
 * id that PlayEffect returns, while music is controlled separately. Time moves on solely through
 * Render, so the tests decide exactly how many frames have passed between two calls.
 */
#include "platform/SoftwareMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using platform::MixerSound;
using platform::SoftwareMixer;

// A flat sound: every sample of both sides at level.
MixerSound Flat(int frames, int16_t level)
{
    // A frame holds a left and a right sample, hence twice as many values as frames.
    return std::make_shared<const std::vector<int16_t>>(static_cast<size_t>(frames) * 2, level);
}

std::vector<int16_t> Render(SoftwareMixer& mixer, int frames)
{
    // The buffer is filled with a value that no test expects, so samples that Render failed to
    // write would show, silence included.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
    mixer.Render(out.data(), frames);
    return out;
}

TEST(SoftwareMixer, EffectsAddUpAtTheirVolumesAndClip)
{
    struct Case {
        const char* what;
        int16_t a, b;
        float volumeA, volumeB;
        int16_t mixed;
    };
    // The sum has to be formed in a wider type before it is clipped: 30000 + 30000 would wrap to
    // -5536 in 16 bits. A NaN volume counts as silence.
    const Case cases[] = {
        {"two sounds add up", 1000, 2000, 1, 1, 3000},
        {"half volume halves", 1000, 2000, 0.5f, 1, 2500},
        {"silent and NaN volumes", 1000, 2000, 0, std::nanf(""), 0},
        {"too loud clips high", 30000, 30000, 1, 1, INT16_MAX},
        {"too loud clips low", -30000, -30000, 2, 1, INT16_MIN},
    };
    for (const Case& c : cases) {
        SoftwareMixer mixer(4);
        mixer.PlayEffect(Flat(10, c.a), c.volumeA, false);
        mixer.PlayEffect(Flat(10, c.b), c.volumeB, false);
        const std::vector<int16_t> out = Render(mixer, 4);
        // Index 0 is the first left sample and 7 the last right one of four frames, so both sides
        // and both ends are covered.
        EXPECT_EQ(out[0], c.mixed) << c.what;
        EXPECT_EQ(out[7], c.mixed) << c.what;
    }
}

TEST(SoftwareMixer, AnEffectPlaysOnceThenSilence)
{
    SoftwareMixer mixer(2);
    const int id = mixer.PlayEffect(Flat(3, 100), 1, false);
    EXPECT_GT(id, 0);
    // No sound means no play, and 0 is never the id of a real one.
    EXPECT_EQ(mixer.PlayEffect(nullptr, 1, false), 0);
    EXPECT_TRUE(mixer.IsEffectPlaying(id));
    // Three frames of sound fill six samples, and the remaining two frames are silent. Reaching
    // the end also frees the channel.
    EXPECT_EQ(Render(mixer, 5), (std::vector<int16_t>{100, 100, 100, 100, 100, 100, 0, 0, 0, 0}));
    EXPECT_FALSE(mixer.IsEffectPlaying(id));
    EXPECT_EQ(mixer.PlayingEffectCount(), 0);
}

TEST(SoftwareMixer, WithEveryChannelBusyTheOldestPlayGivesWay)
{
    SoftwareMixer mixer(2);
    const int first = mixer.PlayEffect(Flat(100, 1), 1, false);
    const int second = mixer.PlayEffect(Flat(100, 10), 1, false);
    const int third = mixer.PlayEffect(Flat(100, 100), 1, false);
    EXPECT_FALSE(mixer.IsEffectPlaying(first));
    EXPECT_TRUE(mixer.IsEffectPlaying(second));
    EXPECT_TRUE(mixer.IsEffectPlaying(third));
    // The second and third plays remain, 10 + 100; the first would have added 1.
    EXPECT_EQ(Render(mixer, 1)[0], 110);
}

TEST(SoftwareMixer, PausedEffectsWaitWhereTheyWere)
{
    SoftwareMixer mixer(4);
    const MixerSound sound = std::make_shared<const std::vector<int16_t>>(std::vector<int16_t>{1, 1, 2, 2, 3, 3});
    const int id = mixer.PlayEffect(sound, 1, false);
    EXPECT_EQ(Render(mixer, 1)[0], 1);
    mixer.SetEffectsPaused(true);
    // Rendering during a pause gives silence and does not move the sound on, yet the effect still
    // counts as playing.
    EXPECT_EQ(Render(mixer, 2), (std::vector<int16_t>{0, 0, 0, 0}));
    EXPECT_TRUE(mixer.IsEffectPlaying(id));
    // Started paused, as a play during a pause of everything is.
    mixer.PlayEffect(Flat(5, 10), 1, true);
    mixer.SetEffectsPaused(false);
    // Both plays resume together: 2 + 10, then 3 + 10, then the later effect alone, as the first
    // sound has run out.
    EXPECT_EQ(Render(mixer, 3), (std::vector<int16_t>{12, 12, 13, 13, 10, 10}));
}

TEST(SoftwareMixer, StoppingASoundStopsEveryPlayOfItAndNothingElse)
{
    SoftwareMixer mixer(4);
    const MixerSound stopped = Flat(10, 1);
    const int a = mixer.PlayEffect(stopped, 1, false);
    const int b = mixer.PlayEffect(stopped, 1, false);
    const int other = mixer.PlayEffect(Flat(10, 50), 1, false);
    // Stopping goes by the sound, not by an id, so both plays end with one call.
    mixer.StopEffectsOf(stopped);
    EXPECT_FALSE(mixer.IsEffectPlaying(a));
    EXPECT_FALSE(mixer.IsEffectPlaying(b));
    EXPECT_TRUE(mixer.IsEffectPlaying(other));
    EXPECT_EQ(Render(mixer, 1)[0], 50);
    mixer.StopAllEffects();
    EXPECT_EQ(mixer.PlayingEffectCount(), 0);
}

TEST(SoftwareMixer, MusicLoopsOrEndsPausesAndChangesVolume)
{
    SoftwareMixer mixer(1);
    const MixerSound tune = std::make_shared<const std::vector<int16_t>>(std::vector<int16_t>{100, 100, 200, 200});
    mixer.PlayMusic(tune, true, 1);
    // Five frames are two full rounds of the two-frame tune and the first frame of a third, so the
    // loop has to wrap within one Render call.
    EXPECT_EQ(Render(mixer, 5), (std::vector<int16_t>{100, 100, 200, 200, 100, 100, 200, 200, 100, 100}));
    EXPECT_TRUE(mixer.IsMusicPlaying()) << "a looping track never ends";
    mixer.SetMusicPaused(true);
    EXPECT_FALSE(mixer.IsMusicPlaying());
    EXPECT_EQ(Render(mixer, 1)[0], 0);
    mixer.SetMusicPaused(false);
    mixer.SetMusicVolume(0.5f);
    // The next frame is the 200 one, halved to 100. Starting over would have given 50.
    EXPECT_EQ(Render(mixer, 1)[0], 100) << "on where it paused, at half volume";

    mixer.PlayMusic(tune, false, 1);
    // Playing again replaces the current track, starts from its first frame and applies the volume
    // passed, so the earlier half volume is gone.
    EXPECT_EQ(Render(mixer, 3), (std::vector<int16_t>{100, 100, 200, 200, 0, 0}));
    EXPECT_FALSE(mixer.IsMusicPlaying());
    mixer.PlayMusic(tune, true, 1);
    mixer.StopMusic();
    EXPECT_EQ(Render(mixer, 1)[0], 0);
}

}  // namespace
