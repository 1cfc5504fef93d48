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
    static const char* const kNames[] = {
        "button_down", "new_record", "new_record2", "glint1", "glint2", "glint3", "glint4", "glint5",
        "glint6", "checkbox_off", "checkbox_on", "dialog_ask", "flying_pieces", "flying_pieces_glint",
        "flying_pieces_swoosh", "hint", "hint2", "hint3", "level_complete", "pick_up_piece1",
        "pick_up_piece2", "piece_move", "piece_move2", "put_piece", "put_piece2", "put_piece3",
        "put_piece4", "radio_button", "tutorial", "wood_button_down"};
    platform::FileUtils::SetSearchPath(FACETFALL_RESOURCE_DIR);
    Board::SetResourceFolder("");
    ASSERT_TRUE(platform::AudioEngine::Init());
    for (const char* name : kNames) {
        SoundEffect effect((std::string("GameResources/soundfx/") + name).c_str());
        EXPECT_TRUE(platform::AudioEngine::IsCached(effect.GetPath())) << effect.GetPath();
        const int before = platform::AudioEngine::PlayingEffectCount();
        effect.Play(0.1f, 0, 1);
        EXPECT_EQ(platform::AudioEngine::PlayingEffectCount(), before + 1) << effect.GetPath();
    }
    platform::AudioEngine::End();
    platform::FileUtils::SetSearchPath("");
}

}  // namespace
