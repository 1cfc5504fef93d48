// The game's own sound files, as the build generates them, load and play.

#include <gtest/gtest.h>

#include <string>

#include "framework/Board.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "sound/SoundEffect.h"

namespace {

TEST(GameSounds, EveryEffectOfTheBaseSetLoadsAndPlays)
{
    // Including the list with SOUND defined to keep just its second argument turns it into an
    // array of file names, so a sound added to Sounds.def is tested here without an edit.
    static const char* const kNames[] = {
#define SOUND(global, name) name,
#include "framework/Sounds.def"
#undef SOUND
    };
    platform::FileUtils::SetSearchPath(FACETFALL_RESOURCE_DIR);
    Board::SetResourceFolder("");
    ASSERT_TRUE(platform::AudioEngine::Init());
    for (const char* name : kNames) {
        SoundEffect effect((std::string("GameResources/soundfx/") + name).c_str());
        EXPECT_TRUE(platform::AudioEngine::IsCached(effect.GetPath())) << effect.GetPath();
        // The count is taken again for each effect, so the check is a difference of one and does
        // not depend on what earlier rounds left playing.
        const int before = platform::AudioEngine::PlayingEffectCount();
        effect.Play(0.1f, 0, 1);
        EXPECT_EQ(platform::AudioEngine::PlayingEffectCount(), before + 1) << effect.GetPath();
    }
    platform::AudioEngine::End();
    platform::FileUtils::SetSearchPath("");
}

}  // namespace
