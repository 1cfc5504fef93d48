#include "framework/ResourceSets.h"

#include <cstdio>

#include "framework/Resources.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"
#include "platform/StartupTimeline.h"
#include "sound/SoundEffect.h"
#include "sound/SoundManager.h"

namespace {

// How a picture is cut up after loading: linear filtering off, a grid of
// columns (with a 2-texel border around every cel, when asked) and rows.
struct ImageFile {
    PCImage** global;
    const char* file;
    int columns = 0;
    bool celBorder = false;
    int rows = 0;
    bool linearOff = false;
};

struct FontFile {
    ImageFont** global;
    const char* file;
    int charSpacing;
    bool hasOffset;
    int offsetX, offsetY;
    int height;  // 0 keeps the font's own
};

struct ResourceSet {
    const ImageFile* images;
    int imageCount;
    int counter;
};

template <int N>
constexpr ResourceSet Set(const ImageFile (&images)[N])
{
    return ResourceSet{images, N, 0};
}

ImageFile Cols(PCImage** global, const char* file, int columns, int rows = 0)
{
    ImageFile f{global, file};
    f.columns = columns;
    f.rows = rows;
    return f;
}

// Jewel sheets: nearest-texel drawing, bordered cels.
ImageFile Jewels(PCImage** global, const char* file, int columns)
{
    ImageFile f = Cols(global, file, columns, 3);
    f.celBorder = true;
    f.linearOff = true;
    return f;
}

const FontFile kFonts[] = {
    {&FONT_BIG, "GameResources/fonts/bank42.fnt", -42, true, -7, -34, 0},
    {&FONT_SMALL, "GameResources/fonts/bank34.fnt", -43, true, -10, -26, 0},
    {&FONT_FULL, "GameResources/fonts/bank_full_34.fnt", -24, false, 0, 0, 28},
    {&FONT_HEADER, "GameResources/fonts/ff_head.fnt", -4, false, 0, 0, 0},
};

const ImageFile kBaseImages[] = {
    Cols(&IMAGE_GLINT, "GameResources/images/glint.png", 9),
    Cols(&IMAGE_SMALL_GLINT, "GameResources/images/small_glint.png", 9),
    {&IMAGE_FS_SOLVED, "GameResources/images/fun_stats_text_solved_puzzles.png"},
    {&IMAGE_FS_UNDOS, "GameResources/images/fun_stats_text_undos.png"},
    {&IMAGE_FS_TIME, "GameResources/images/fun_stats_text_time_played.png"},
    {&IMAGE_FS_BRONZE_STARS, "GameResources/images/fun_stats_text_bronze_stars.png"},
    {&IMAGE_FS_SILVER_STARS, "GameResources/images/fun_stats_text_silver_stars.png"},
    {&IMAGE_FS_GOLD_STARS, "GameResources/images/fun_stats_text_gold_stars.png"},
    {&IMAGE_FS_HINTS, "GameResources/images/fun_stats_text_hints.png"},
    {&IMAGE_FS_MOVES, "GameResources/images/fun_stats_text_moves.png"},
    {&IMAGE_FS_BRONZE_STAR, "GameResources/images/fun_stats_bronze_star.png"},
    {&IMAGE_FS_SILVER_STAR, "GameResources/images/fun_stats_silver_star.png"},
    {&IMAGE_FS_GOLD_STAR, "GameResources/images/fun_stats_gold_star.png"},
    {&IMAGE_FS_TOTAL_SCORE, "total_score.png"},
    {&IMAGE_CHECKBOX, "GameResources/images/checkbox.png"},
    {&IMAGE_CHECKBOX_CHECKED, "GameResources/images/checkbox_checked.png"},
    {&IMAGE_UNDOS_TEXT, "GameResources/images/settings_text_animated_undos.png"},
    {&IMAGE_SOUNDS_TEXT, "GameResources/images/settings_text_sound_effects.png"},
    {&IMAGE_SHADOWS_TEXT, "GameResources/images/settings_text_show_initial_piece_position.png"},
    {&IMAGE_DIALOG, "GameResources/images/dialog.png"},
    {&IMAGE_RESET_SCORES, "GameResources/images/dialog_reset_scores_text.png"},
    {&IMAGE_LB_BRONZE_STAR, "GameResources/images/choose_level_bronze_star.png"},
    {&IMAGE_LB_SILVER_STAR, "GameResources/images/choose_level_silver_star.png"},
    {&IMAGE_LB_GOLD_STAR, "GameResources/images/choose_level_gold_star.png"},
};

struct SoundFile {
    SoundEffect** global;
    const char* name;
};

// The checkbox sounds take each other's files: checking a box plays
// "checkbox_off".
const SoundFile kSounds[] = {
    {&SOUND_BUTTON_DOWN, "button_down"},
    {&SOUND_NEW_RECORD_1, "new_record"},
    {&SOUND_NEW_RECORD_2, "new_record2"},
    {&SOUND_GLINT_1, "glint1"},
    {&SOUND_GLINT_2, "glint2"},
    {&SOUND_GLINT_3, "glint3"},
    {&SOUND_GLINT_4, "glint4"},
    {&SOUND_GLINT_5, "glint5"},
    {&SOUND_GLINT_6, "glint6"},
    {&SOUND_CHECKBOX_ON, "checkbox_off"},
    {&SOUND_CHECKBOX_OFF, "checkbox_on"},
    {&SOUND_DIALOG_ASK, "dialog_ask"},
    {&SOUND_FLYING_PIECES, "flying_pieces"},
    {&SOUND_FLYING_PIECES_GLINT, "flying_pieces_glint"},
    {&SOUND_FLYING_PIECES_SWOOSH, "flying_pieces_swoosh"},
    {&SOUND_HINT_1, "hint"},
    {&SOUND_HINT_2, "hint2"},
    {&SOUND_HINT_3, "hint3"},
    {&SOUND_LEVEL_COMPLETE, "level_complete"},
    {&SOUND_PICK_UP_PIECE_1, "pick_up_piece1"},
    {&SOUND_PICK_UP_PIECE_2, "pick_up_piece2"},
    {&SOUND_PIECE_MOVE_1, "piece_move"},
    {&SOUND_PIECE_MOVE_2, "piece_move2"},
    {&SOUND_PUT_PIECE_1, "put_piece"},
    {&SOUND_PUT_PIECE_2, "put_piece2"},
    {&SOUND_PUT_PIECE_3, "put_piece3"},
    {&SOUND_PUT_PIECE_4, "put_piece4"},
    {&SOUND_RADIO_BUTTON, "radio_button"},
    {&SOUND_TUTORIAL, "tutorial"},
    {&SOUND_WOOD_BUTTON_DOWN, "wood_button_down"},
};

const ImageFile kButtonsImages[] = {
    Cols(&IMAGE_BUTTONS_1, "GameResources/images/buttons1.png", 3, 4),
    Cols(&IMAGE_BUTTONS_2, "GameResources/images/buttons2.png", 3, 2),
};

const ImageFile kHelpImages[] = {
    {&IMAGE_HELP, "GameResources/images/help.png"},
};

const ImageFile kHighScoresImages[] = {
    {&IMAGE_HS_HEADER, "global_high_scores_headline.png"},
    {&IMAGE_HS_TEXTBOX, "textbox.png"},
    {&IMAGE_HS_PLAYER_NAME, "player_name.png"},
    {&IMAGE_HS_YOUR_HIGH_SCORE, "your_high_score.png"},
    {&IMAGE_HS_SUBMIT_BUTTON, "button_submit_score.png"},
    {&IMAGE_HS_VIEW_BUTTON, "button_view_scores.png"},
};

const ImageFile kCreditsImages[] = {
    {&IMAGE_CB_TOP_FADE, "GameResources/images/credits_top_fade.png"},
    {&IMAGE_CB_BOTTOM_FADE, "GameResources/images/credits_bottom_fade.png"},
    {&IMAGE_CB_LEVEL_DESIGN, "GameResources/images/credits_level_design.png"},
    {&IMAGE_CB_AUDIO, "GameResources/images/credits_audio.png"},
    {&IMAGE_CB_GRAPHICS, "GameResources/images/credits_graphics.png"},
    {&IMAGE_CB_PROGRAMMER, "GameResources/images/credits_programmer.png"},
    {&IMAGE_CB_CONCEPT, "GameResources/images/credits_game_concept_and_design.png"},
    {&IMAGE_CB_QUALITY, "GameResources/images/credits_quality_assurance.png"},
    {&IMAGE_CB_PERSON_1, "GameResources/images/credits_person_1.png"},
    {&IMAGE_CB_PERSON_2, "GameResources/images/credits_person_2.png"},
    {&IMAGE_CB_PERSON_3, "GameResources/images/credits_person_3.png"},
    {&IMAGE_CB_PERSON_4, "GameResources/images/credits_person_4.png"},
    {&IMAGE_CB_PERSON_5, "GameResources/images/credits_person_5.png"},
    {&IMAGE_CB_PERSON_6, "GameResources/images/credits_person_6.png"},
    {&IMAGE_CB_PERSON_7, "GameResources/images/credits_person_7.png"},
    {&IMAGE_CB_KELVANE, "GameResources/images/credits_developed_by_kelvane.png"},
};

const ImageFile kMainMenuImages[] = {
    {&IMAGE_MAIN_MENU, "main_menu.png"},
    {&IMAGE_MM_MORE_GAMES_BUTTON, "GameResources/images/main_menu_more_games.png"},
    {&IMAGE_MM_MORE_GAMES_BUTTON_PRESSED, "GameResources/images/main_menu_more_games_down.png"},
    {&IMAGE_MM_OPTIONS_BUTTON, "GameResources/images/main_menu_options.png"},
    {&IMAGE_MM_OPTIONS_BUTTON_PRESSED, "GameResources/images/main_menu_options_down.png"},
    {&IMAGE_MM_PLAY_BUTTON, "GameResources/images/main_menu_play.png"},
    {&IMAGE_MM_PLAY_BUTTON_PRESSED, "GameResources/images/main_menu_play_down.png"},
    {&IMAGE_MM_FACETFALL_GLOW, "GameResources/images/main_menu_facetfall_glow.png"},
};

const ImageFile kLevelBoardImages[] = {
    {&IMAGE_LB_BG, "GameResources/images/choose_levels.png"},
    {&IMAGE_LB_MAIN_MENU_BUTTON, "GameResources/images/choose_level_main_menu_button.png"},
    {&IMAGE_LB_MAIN_MENU_BUTTON_PRESSED, "GameResources/images/choose_level_main_menu_button_down.png"},
    Cols(&IMAGE_LB_SCROLL_BUTTONS, "GameResources/images/choose_level_scroll_buttons.png", 3, 2),
    Cols(&IMAGE_LB_DIFFICULTY_BUTTONS, "choose_level_difficulty_buttons.png", 2, 3),
    {&IMAGE_LB_HARD_LEVEL_BUTTON, "GameResources/images/choose_level_level_hard.png"},
    {&IMAGE_LB_NORMAL_LEVEL_BUTTON, "GameResources/images/choose_level_level_normal.png"},
    {&IMAGE_LB_EASY_LEVEL_BUTTON, "GameResources/images/choose_level_level_easy.png"},
    {&IMAGE_LB_EASY_PIECE_SHADOW, "GameResources/images/choose_level_piece_shadow_easy.png"},
    {&IMAGE_LB_PIECE_SHADOW, "GameResources/images/choose_level_piece_shadow_normal_hard.png"},
    Cols(&IMAGE_LB_PIECE, "GameResources/images/choose_level_piece.png", 0, 9),
    {&IMAGE_LB_BULB, "GameResources/images/choose_level_computer_solved.png"},
    {&IMAGE_SWEEP_PLUPP, "GameResources/images/sweeps_button.png"},
    {&IMAGE_SWEEP_PLUPP_FILLED, "GameResources/images/sweeps_button_filled.png"},
};

ImageFile MapPieces()
{
    ImageFile f = Cols(&IMAGE_MAP_PIECES, "GameResources/images/map_pieces.png", 2, 9);
    f.linearOff = true;
    return f;
}

const ImageFile kGameBoardImages[] = {
    Jewels(&IMAGE_JEWELS, "GameResources/images/jewels.png", 2),
    Jewels(&IMAGE_JEWELS_BORDER_HORIZ, "GameResources/images/jewels_border_horiz.png", 2),
    Jewels(&IMAGE_JEWELS_BORDER_VERT, "GameResources/images/jewels_border_verti.png", 2),
    Jewels(&IMAGE_JEWELS_CORNERS_1, "GameResources/images/jewels_corners_1.png", 4),
    Jewels(&IMAGE_JEWELS_CORNERS_2, "GameResources/images/jewels_corners_2.png", 4),
    Jewels(&IMAGE_JEWELS_MIDDLE, "GameResources/images/jewels_middle.png", 2),
    {&IMAGE_JEWEL_BORDER_HORIZ_GLOW, "GameResources/images/jewels_border_horiz_g.png"},
    {&IMAGE_JEWEL_BORDER_VERT_GLOW, "GameResources/images/jewels_border_verti_g.png"},
    {&IMAGE_JEWEL_CORNER_1_GLOW, "GameResources/images/jewels_corners_1_g.png"},
    {&IMAGE_JEWEL_CORNER_2_GLOW, "GameResources/images/jewels_corners_2_g.png"},
    {&IMAGE_JEWEL_MIDDLE_GLOW, "GameResources/images/jewels_middle_g.png"},
    Cols(&IMAGE_STAR_PARTICLE, "GameResources/images/star_particle.png", 4),
    Cols(&IMAGE_GAME_TILES, "GameResources/images/game_tiles.png", 8, 6),
    Cols(&IMAGE_GAME_BUTTONS, "GameResources/images/buttons.png", 2, 4),
    {&IMAGE_PUZZLE, "GameResources/images/puzzle.png"},
    {&IMAGE_MOVES, "GameResources/images/moves.png"},
    {&IMAGE_RECORD, "GameResources/images/record.png"},
    MapPieces(),
    {&IMAGE_OBSTACLE, "GameResources/images/obstacle.png"},
    {&IMAGE_KELVANE, "GameResources/images/kelvane.png"},
    {&IMAGE_PUZZLE_COMPLETE, "GameResources/images/puzzle_complete.png"},
    {&IMAGE_SPLENDID_SOLUTION, "GameResources/images/splendid_solution.png"},
    {&IMAGE_SMART_SOLUTION, "GameResources/images/smart_solution.png"},
    {&IMAGE_COMPLETED_BY_COMPUTER, "GameResources/images/completed_by_computer.png"},
    {&IMAGE_COMPUTER_SOLVED, "GameResources/images/computer_solved.png"},
    {&IMAGE_BRONZE_STAR, "GameResources/images/bronzestar.png"},
    {&IMAGE_SILVER_STAR, "GameResources/images/silverstar.png"},
    {&IMAGE_GOLD_STAR, "GameResources/images/goldstar.png"},
    {&IMAGE_EASY, "GameResources/images/easy.png"},
    {&IMAGE_NORMAL, "GameResources/images/normal.png"},
    {&IMAGE_HARD, "GameResources/images/hard.png"},
    {&IMAGE_NEW_RECORD, "GameResources/images/new_record.png"},
    {&IMAGE_NO_NEW_RECORD, "GameResources/images/no_new_record.png"},
    {&IMAGE_RECORD_MOVES, "GameResources/images/record_moves.png"},
    {&IMAGE_GAME_MENU_HEADER, "GameResources/images/ingame_headline.png"},
    Cols(&IMAGE_REDO_BUTTON, "GameResources/images/redo_button.png", 2),
    {&IMAGE_HINT_COUNT, "GameResources/images/hint_count.png"},
    {&IMAGE_SOLVE_HEADER, "GameResources/images/dialog_solve_headline.png"},
    {&IMAGE_SOLVE_TEXT, "GameResources/images/dialog_solve_text.png"},
    {&IMAGE_SOLVE_BUTTON, "GameResources/images/dialog_solve_button.png"},
};

const ImageFile kMosaicImages[] = {
    {&IMAGE_GAME_BG, "GameResources/images/gamebg.png"},
    // The tutorial files count from 1, their globals from 0.
    {&IMAGE_TUTORIAL_0, "GameResources/images/tutorial1.png"},
    {&IMAGE_TUTORIAL_1, "GameResources/images/tutorial2.png"},
    {&IMAGE_TUTORIAL_2, "GameResources/images/tutorial3.png"},
    {&IMAGE_TUTORIAL_3, "GameResources/images/tutorial4.png"},
    {&IMAGE_TUTORIAL_4, "GameResources/images/tutorial5.png"},
    {&IMAGE_TUTORIAL_5, "GameResources/images/tutorial6.png"},
    {&IMAGE_GLOW_0, "GameResources/images/glow0.png"},
    {&IMAGE_GLOW_1, "GameResources/images/glow1.png"},
    {&IMAGE_GLOW_2, "GameResources/images/glow2.png"},
    {&IMAGE_GLOW_3, "GameResources/images/glow3.png"},
    {&IMAGE_GLOW_4, "GameResources/images/glow4.png"},
    {&IMAGE_GLOW_5, "GameResources/images/glow5.png"},
    {&IMAGE_GLOW_6, "GameResources/images/glow6.png"},
    {&IMAGE_GLOW_7, "GameResources/images/glow7.png"},
    {&IMAGE_GLOW_8, "GameResources/images/glow8.png"},
    {&IMAGE_GLOW_9, "GameResources/images/glow9.png"},
    {&IMAGE_GLOW_10, "GameResources/images/glow10.png"},
    {&IMAGE_GLOW_11, "GameResources/images/glow11.png"},
    {&IMAGE_GLOW_12, "GameResources/images/glow12.png"},
    {&IMAGE_GLOW_13, "GameResources/images/glow13.png"},
    {&IMAGE_GLOW_14, "GameResources/images/glow14.png"},
    {&IMAGE_GLOW_15, "GameResources/images/glow15.png"},
    {&IMAGE_GLOW_16, "GameResources/images/glow16.png"},
    {&IMAGE_GLOW_17, "GameResources/images/glow17.png"},
    {&IMAGE_GLOW_18, "GameResources/images/glow18.png"},
    {&IMAGE_GLOW_19, "GameResources/images/glow19.png"},
    {&IMAGE_GLOW_20, "GameResources/images/glow20.png"},
};

const ImageFile kOtherImages[] = {
    {&IMAGE_BG, "GameResources/images/background.png"},
    {&IMAGE_OPTIONS_HEADER, "GameResources/images/options_and_fun_facts_headline.png"},
    {&IMAGE_FS_HEADER, "GameResources/images/fun_stats_headline.png"},
    {&IMAGE_SETTINGS_HEADER, "GameResources/images/settings_headline.png"},
    {&IMAGE_CB_HEADER, "GameResources/images/credits_headline.png"},
    {&IMAGE_HELP_HEADER, "GameResources/images/help_headline.png"},
    {&IMAGE_RESET_SCORES_HEADER, "GameResources/images/dialog_reset_scores_headline.png"},
    {&IMAGE_HIGH_SCORES_BUTTON, "button_high_scores.png"},
    {&IMAGE_KELVANE_NEWS_BUTTON, "GameResources/images/button_kelvane_news.png"},
    {&IMAGE_PRIVACY_BUTTON, "GameResources/images/settings_button_privacy.png"},
};

ResourceSet sBase = Set(kBaseImages);
ResourceSet sButtons = Set(kButtonsImages);
ResourceSet sHelp = Set(kHelpImages);
ResourceSet sHighScores = Set(kHighScoresImages);
ResourceSet sCredits = Set(kCreditsImages);
ResourceSet sMainMenu = Set(kMainMenuImages);
ResourceSet sLevelBoard = Set(kLevelBoardImages);
ResourceSet sGameBoard = Set(kGameBoardImages);
ResourceSet sMosaic = Set(kMosaicImages);
ResourceSet sOther = Set(kOtherImages);

template <typename T>
void Free(T** global)
{
    delete *global;
    *global = nullptr;
}

void LoadImage(const ImageFile& f)
{
    // A reload over pictures that were never unloaded replaces them.
    Free(f.global);
    PCImage* image = new PCImage(f.file, 0, true);
    if (f.linearOff) image->SetLinearDraw(true);
    if (f.columns > 0) image->SetCols(f.columns, f.celBorder, false);
    if (f.rows > 0) image->SetRows(f.rows, false, false);
    *f.global = image;
}

void LoadFont(const FontFile& f)
{
    Free(f.global);
    ImageFont* font = new ImageFont(f.file, true);
    font->SetCharSpacing(f.charSpacing);
    if (f.hasOffset) font->SetDrawOffset(f.offsetX, f.offsetY);
    if (f.height != 0) font->SetHeight(f.height);
    *f.global = font;
}

// The counting shared by every set; files() loads the set, free() frees it.
template <typename LoadFiles>
void CountLoad(ResourceSet& set, bool reload, LoadFiles files)
{
    if (reload) {
        if (set.counter != 0) files();
        return;
    }
    const int before = set.counter++;
    if (before <= 0) files();
}

template <typename FreeFiles>
void CountDelete(ResourceSet& set, bool unload, FreeFiles free)
{
    if (unload) {
        if (set.counter != 0) free();
        return;
    }
    const int before = set.counter--;
    if (before > 1) return;
    set.counter = 0;
    free();
}

void LoadImages(const ResourceSet& set)
{
    for (int i = 0; i < set.imageCount; ++i) LoadImage(set.images[i]);
}

void FreeImages(const ResourceSet& set)
{
    for (int i = 0; i < set.imageCount; ++i) Free(set.images[i].global);
}

void LoadSet(ResourceSet& set, bool reload)
{
    CountLoad(set, reload, [&set]() { LoadImages(set); });
}

void DeleteSet(ResourceSet& set, bool unload)
{
    CountDelete(set, unload, [&set]() { FreeImages(set); });
}

}  // namespace

void LoadSyncSounds()
{
    char name[128];
    for (const SoundFile& s : kSounds) {
        if (*s.global) continue;  // sounds stay loaded for good
        std::snprintf(name, sizeof name, "GameResources/soundfx/%s", s.name);
        *s.global = SoundManager::LoadSound(name);
    }
}

void LoadResources(bool reload)
{
    CountLoad(sBase, reload, []() {
        LoadSyncSounds();
        platform::NoteStartupStep("sounds");
        for (const FontFile& f : kFonts) LoadFont(f);
        platform::NoteStartupStep("fonts");
        LoadImages(sBase);
    });
}

void DeleteResources(bool unload)
{
    CountDelete(sBase, unload, []() {
        for (const FontFile& f : kFonts) Free(f.global);
        Free(&FONT_NORMAL);
        FreeImages(sBase);
        // The options header goes with the base set too.
        Free(&IMAGE_OPTIONS_HEADER);
    });
}

bool ResourcesLoaded() { return sBase.counter > 0; }

void LoadButtonsResources(bool reload) { LoadSet(sButtons, reload); }

void DeleteButtonsResources(bool unload)
{
    std::printf("DELETE BUTTON RESOURCES\n");
    DeleteSet(sButtons, unload);
}

bool ButtonsResourcesLoaded() { return sButtons.counter > 0; }

void LoadHelpResources(bool reload) { LoadSet(sHelp, reload); }
void DeleteHelpResources(bool unload) { DeleteSet(sHelp, unload); }
bool HelpResourcesLoaded() { return sHelp.counter > 0; }

void LoadHighScoresResources(bool reload) { LoadSet(sHighScores, reload); }
void DeleteHighScoresResources(bool unload) { DeleteSet(sHighScores, unload); }
bool HighScoresResourcesLoaded() { return sHighScores.counter > 0; }

void LoadCreditsResources(bool reload) { LoadSet(sCredits, reload); }
void DeleteCreditsResources(bool unload) { DeleteSet(sCredits, unload); }
bool CreditsResourcesLoaded() { return sCredits.counter > 0; }

void LoadMainMenuResources(bool reload) { LoadSet(sMainMenu, reload); }
void DeleteMainMenuResources(bool unload) { DeleteSet(sMainMenu, unload); }
bool MainMenuResourcesLoaded() { return sMainMenu.counter > 0; }

void LoadLevelBoardResources(bool reload) { LoadSet(sLevelBoard, reload); }
void DeleteLevelBoardResources(bool unload) { DeleteSet(sLevelBoard, unload); }
bool LevelBoardResourcesLoaded() { return sLevelBoard.counter > 0; }

void LoadGameBoardResources(bool reload) { LoadSet(sGameBoard, reload); }
void DeleteGameBoardResources(bool unload) { DeleteSet(sGameBoard, unload); }
bool GameBoardResourcesLoaded() { return sGameBoard.counter > 0; }

void LoadMosaicGameBoardResources(bool reload) { LoadSet(sMosaic, reload); }
void DeleteMosaicGameBoardResources(bool unload) { DeleteSet(sMosaic, unload); }
bool MosaicGameBoardResourcesLoaded() { return sMosaic.counter > 0; }

void LoadOtherResources(bool reload) { LoadSet(sOther, reload); }
void DeleteOtherResources(bool unload) { DeleteSet(sOther, unload); }
bool OtherResourcesLoaded() { return sOther.counter > 0; }

namespace {

void DeleteEverySet(bool unload)
{
    DeleteResources(unload);
    DeleteMainMenuResources(unload);
    DeleteLevelBoardResources(unload);
    DeleteGameBoardResources(unload);
    DeleteMosaicGameBoardResources(unload);
    DeleteOtherResources(unload);
    DeleteHelpResources(unload);
    DeleteCreditsResources(unload);
    DeleteButtonsResources(unload);
    DeleteHighScoresResources(unload);
}

}  // namespace

void DeleteAllResources() { DeleteEverySet(false); }
void Unload() { DeleteEverySet(true); }

void Reload()
{
    LoadResources(true);
    LoadMainMenuResources(true);
    LoadLevelBoardResources(true);
    LoadGameBoardResources(true);
    LoadMosaicGameBoardResources(true);
    LoadOtherResources(true);
    LoadHelpResources(true);
    LoadCreditsResources(true);
    LoadButtonsResources(true);
    LoadHighScoresResources(true);
}
