/*
 * Checks how sets of pictures, fonts and sounds are counted, freed and brought back. With false, a
 * load or delete changes the set's counter, and the resources go when it reaches zero; with true,
 * they are freed or loaded again while the counter stays. The results are read from global
 * pointers, which are null while a resource is not loaded. Since pointers and counters outlive a
 * test, each test deletes what it loaded, or the next one in the same process would start from a
 * wrong count.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"
#include "sound/SoundEffect.h"
#include "tests/common/GLTestWindow.h"

// The sets load through the texture cache, so a GL context is needed; the
// files need not exist (a missing picture is an image without texture).
using ResourceSetsTest = testing_gl::GLTest;

TEST_F(ResourceSetsTest, LastDeleteFreesTheSet)
{
    LoadLevelBoardResources(false);
    PCImage* background = IMAGE_LB_BG;
    ASSERT_NE(background, nullptr);
    LoadLevelBoardResources(false);
    EXPECT_EQ(IMAGE_LB_BG, background);  // the second load only counts

    // Two loads, one delete: the count is 1 and the pictures must stay.
    DeleteLevelBoardResources(false);
    EXPECT_TRUE(LevelBoardResourcesLoaded());
    EXPECT_NE(IMAGE_SWEEP_PLUPP_FILLED, nullptr);
    DeleteLevelBoardResources(false);
    EXPECT_FALSE(LevelBoardResourcesLoaded());
    EXPECT_EQ(IMAGE_LB_BG, nullptr);
    EXPECT_EQ(IMAGE_SWEEP_PLUPP_FILLED, nullptr);

    // Deleting more often than loading frees nothing more and counts nothing.
    DeleteLevelBoardResources(false);
    // If the delete above had taken the count to -1, this load would only bring it back to 0 and
    // the set would not count as loaded.
    LoadLevelBoardResources(false);
    EXPECT_NE(IMAGE_LB_BG, nullptr);
    DeleteLevelBoardResources(false);
    EXPECT_EQ(IMAGE_LB_BG, nullptr);
}

TEST_F(ResourceSetsTest, UnloadAndReloadKeepTheCounters)
{
    LoadHelpResources(true);  // not loaded: nothing to reload
    EXPECT_EQ(IMAGE_HELP, nullptr);
    EXPECT_FALSE(HelpResourcesLoaded());

    LoadHelpResources(false);
    // Frees the picture but leaves the count at 1, so the set still says it is loaded while its
    // pointer is null. That count is what lets the next call bring the picture back.
    DeleteHelpResources(true);
    EXPECT_EQ(IMAGE_HELP, nullptr);
    EXPECT_TRUE(HelpResourcesLoaded());
    LoadHelpResources(true);
    EXPECT_NE(IMAGE_HELP, nullptr);
    DeleteHelpResources(false);
    EXPECT_EQ(IMAGE_HELP, nullptr);
}

TEST_F(ResourceSetsTest, PicturesAreCutAsListed)
{
    LoadGameBoardResources(false);
    LoadLevelBoardResources(false);
    struct Case {
        PCImage* image;
        int columns, rows;
        bool border;
    };
    // The table copies the pointers, so it has to be filled after both loads; before them the
    // globals would be null.
    const Case cases[] = {
        {IMAGE_JEWELS, 2, 3, true},      {IMAGE_JEWELS_CORNERS_2, 4, 3, true},       {IMAGE_MAP_PIECES, 2, 9, false},
        {IMAGE_GAME_TILES, 8, 6, false}, {IMAGE_STAR_PARTICLE, 4, 1, false},         {IMAGE_PUZZLE, 1, 1, false},
        {IMAGE_LB_PIECE, 1, 9, false},   {IMAGE_LB_DIFFICULTY_BUTTONS, 2, 3, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.image, nullptr);
        EXPECT_EQ(c.image->GetCols(), c.columns);
        EXPECT_EQ(c.image->GetRows(), c.rows);
        EXPECT_EQ(c.image->HasCelBorder(), c.border);
    }
    DeleteGameBoardResources(false);
    DeleteLevelBoardResources(false);
    EXPECT_EQ(IMAGE_JEWELS, nullptr);
}

TEST_F(ResourceSetsTest, BaseSetBringsFontsAndSoundsAndTakesTheOptionsHeader)
{
    LoadOtherResources(false);
    LoadResources(false);
    ASSERT_NE(FONT_BIG, nullptr);
    EXPECT_EQ(FONT_BIG->GetCharSpacing(), -42);
    EXPECT_EQ(FONT_BIG->GetDrawOffsetX(), -7);
    EXPECT_EQ(FONT_BIG->GetDrawOffsetY(), -34);
    EXPECT_EQ(FONT_SMALL->GetCharSpacing(), -43);
    EXPECT_EQ(FONT_FULL->GetHeight(), 28);
    EXPECT_EQ(FONT_HEADER->GetCharSpacing(), -4);
    // Stays null even though the base set is loaded, so code that uses this font cannot rely on
    // that set.
    EXPECT_EQ(FONT_NORMAL, nullptr);
    ASSERT_NE(SOUND_CHECKBOX_ON, nullptr);
    // Checking a box plays the file named the other way round.
    EXPECT_NE(std::string(SOUND_CHECKBOX_ON->GetPath()).find("soundfx/checkbox_off.wav"), std::string::npos);
    EXPECT_NE(std::string(SOUND_PUT_PIECE_1->GetPath()).find("soundfx/put_piece.wav"), std::string::npos);
    // Kept to compare addresses later: the same pointer after a delete and a load shows that the
    // sound was not made anew.
    SoundEffect* sound = SOUND_WOOD_BUTTON_DOWN;

    DeleteResources(false);
    EXPECT_EQ(FONT_BIG, nullptr);
    EXPECT_EQ(IMAGE_GLINT, nullptr);
    // This picture goes with the base set, while IMAGE_BG stays until the other set is deleted
    // too.
    EXPECT_EQ(IMAGE_OPTIONS_HEADER, nullptr);
    EXPECT_NE(IMAGE_BG, nullptr);
    // Sounds stay, and a new load does not make them again.
    EXPECT_EQ(SOUND_WOOD_BUTTON_DOWN, sound);
    LoadResources(false);
    EXPECT_EQ(SOUND_WOOD_BUTTON_DOWN, sound);
    DeleteResources(false);
    DeleteOtherResources(false);
    EXPECT_EQ(IMAGE_BG, nullptr);
}

TEST_F(ResourceSetsTest, AllSetsAtOnce)
{
    LoadMosaicGameBoardResources(false);
    LoadButtonsResources(false);
    LoadCreditsResources(false);
    // Works on all loaded sets at once, like a delete with true: the pictures go and the counters
    // stay, which tells Reload what to bring back.
    Unload();
    EXPECT_EQ(IMAGE_GLOW_20, nullptr);
    EXPECT_EQ(IMAGE_BUTTONS_1, nullptr);
    Reload();
    EXPECT_NE(IMAGE_GLOW_20, nullptr);
    EXPECT_NE(IMAGE_TUTORIAL_0, nullptr);
    EXPECT_NE(IMAGE_CB_PERSON_7, nullptr);
    EXPECT_EQ(IMAGE_HELP, nullptr);  // never loaded, not reloaded
    // Sets the counters back as well, so no delete for each load is needed here.
    DeleteAllResources();
    EXPECT_EQ(IMAGE_GLOW_20, nullptr);
    EXPECT_EQ(IMAGE_BUTTONS_2, nullptr);
    EXPECT_FALSE(CreditsResourcesLoaded());
}
