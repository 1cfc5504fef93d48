// What Board::PlaySound finally makes heard, measured in the output of SDL's
// disk audio driver.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "sound/SoundEffect.h"
#include "tests/sound/SoundFixture.h"

namespace {

// Sends the mixed sound to a raw file in the test's folder, so a test can measure what would be
// heard.
class BoardSoundHeard : public SoundFixture {
protected:
    void SetUp() override
    {
        // SDL reads this variable when it opens the disk device, so it is set before the base
        // class's set-up.
        output = dir.File("mixed.raw");
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        SoundFixture::SetUp();
    }

    int PeakAfterPlaying()
    {
        // Leaves time for the sound to be mixed; the engine then ends before the file is read.
        // Call it last in a test.
        SDL_Delay(450);
        platform::AudioEngine::End();
        return testing_audio::PeakOfRawFile(output);
    }

    std::string output;
};

TEST_F(BoardSoundHeard, VolumeIsCallTimesGlobalTimesEffect)
{
    // 1.0 * 0.5 * 0.5 = 0.25, hence a quarter of kLevel, with 2 steps of tolerance.
    SoundEffect effect("blip");
    effect.SetVolume(0.5f);
    Board::SetSoundVolume(0.5f);
    Board::PlaySound(&effect, 1.0f, 0, 1);
    EXPECT_NEAR(PeakAfterPlaying(), kLevel / 4, 2);
}

TEST_F(BoardSoundHeard, DisabledSoundIsSilence)
{
    SoundEffect effect("blip");
    Board::SetSoundDisabled(true);
    Board::PlaySound(&effect, 1.0f, 0, 1);
    EXPECT_EQ(PeakAfterPlaying(), 0);
}

}  // namespace
