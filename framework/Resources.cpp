#include "framework/Resources.h"

// Every global starts null; the resource sets fill and empty them.
ImageFont* FONT_BIG = nullptr;
ImageFont* FONT_SMALL = nullptr;
ImageFont* FONT_FULL = nullptr;
ImageFont* FONT_HEADER = nullptr;
ImageFont* FONT_NORMAL = nullptr;
PCImage* IMAGE_GLINT = nullptr;
PCImage* IMAGE_SMALL_GLINT = nullptr;
PCImage* IMAGE_FS_SOLVED = nullptr;
PCImage* IMAGE_FS_UNDOS = nullptr;
PCImage* IMAGE_FS_TIME = nullptr;
PCImage* IMAGE_FS_BRONZE_STARS = nullptr;
PCImage* IMAGE_FS_SILVER_STARS = nullptr;
PCImage* IMAGE_FS_GOLD_STARS = nullptr;
PCImage* IMAGE_FS_HINTS = nullptr;
PCImage* IMAGE_FS_MOVES = nullptr;
PCImage* IMAGE_FS_BRONZE_STAR = nullptr;
PCImage* IMAGE_FS_SILVER_STAR = nullptr;
PCImage* IMAGE_FS_GOLD_STAR = nullptr;
PCImage* IMAGE_FS_TOTAL_SCORE = nullptr;
PCImage* IMAGE_CHECKBOX = nullptr;
PCImage* IMAGE_CHECKBOX_CHECKED = nullptr;
PCImage* IMAGE_UNDOS_TEXT = nullptr;
PCImage* IMAGE_SOUNDS_TEXT = nullptr;
PCImage* IMAGE_SHADOWS_TEXT = nullptr;
PCImage* IMAGE_DIALOG = nullptr;
PCImage* IMAGE_RESET_SCORES = nullptr;
PCImage* IMAGE_LB_BRONZE_STAR = nullptr;
PCImage* IMAGE_LB_SILVER_STAR = nullptr;
PCImage* IMAGE_LB_GOLD_STAR = nullptr;
SoundEffect* SOUND_BUTTON_DOWN = nullptr;
SoundEffect* SOUND_NEW_RECORD_1 = nullptr;
SoundEffect* SOUND_NEW_RECORD_2 = nullptr;
SoundEffect* SOUND_GLINT_1 = nullptr;
SoundEffect* SOUND_GLINT_2 = nullptr;
SoundEffect* SOUND_GLINT_3 = nullptr;
SoundEffect* SOUND_GLINT_4 = nullptr;
SoundEffect* SOUND_GLINT_5 = nullptr;
SoundEffect* SOUND_GLINT_6 = nullptr;
SoundEffect* SOUND_CHECKBOX_ON = nullptr;
SoundEffect* SOUND_CHECKBOX_OFF = nullptr;
SoundEffect* SOUND_DIALOG_ASK = nullptr;
SoundEffect* SOUND_FLYING_PIECES = nullptr;
SoundEffect* SOUND_FLYING_PIECES_GLINT = nullptr;
SoundEffect* SOUND_FLYING_PIECES_SWOOSH = nullptr;
SoundEffect* SOUND_HINT_1 = nullptr;
SoundEffect* SOUND_HINT_2 = nullptr;
SoundEffect* SOUND_HINT_3 = nullptr;
SoundEffect* SOUND_LEVEL_COMPLETE = nullptr;
SoundEffect* SOUND_PICK_UP_PIECE_1 = nullptr;
SoundEffect* SOUND_PICK_UP_PIECE_2 = nullptr;
SoundEffect* SOUND_PIECE_MOVE_1 = nullptr;
SoundEffect* SOUND_PIECE_MOVE_2 = nullptr;
SoundEffect* SOUND_PUT_PIECE_1 = nullptr;
SoundEffect* SOUND_PUT_PIECE_2 = nullptr;
SoundEffect* SOUND_PUT_PIECE_3 = nullptr;
SoundEffect* SOUND_PUT_PIECE_4 = nullptr;
SoundEffect* SOUND_RADIO_BUTTON = nullptr;
SoundEffect* SOUND_TUTORIAL = nullptr;
SoundEffect* SOUND_WOOD_BUTTON_DOWN = nullptr;
PCImage* IMAGE_BUTTONS_1 = nullptr;
PCImage* IMAGE_BUTTONS_2 = nullptr;
PCImage* IMAGE_HELP = nullptr;
PCImage* IMAGE_HS_HEADER = nullptr;
PCImage* IMAGE_HS_TEXTBOX = nullptr;
PCImage* IMAGE_HS_PLAYER_NAME = nullptr;
PCImage* IMAGE_HS_YOUR_HIGH_SCORE = nullptr;
PCImage* IMAGE_HS_SUBMIT_BUTTON = nullptr;
PCImage* IMAGE_HS_VIEW_BUTTON = nullptr;
PCImage* IMAGE_CB_TOP_FADE = nullptr;
PCImage* IMAGE_CB_BOTTOM_FADE = nullptr;
PCImage* IMAGE_CB_LEVEL_DESIGN = nullptr;
PCImage* IMAGE_CB_AUDIO = nullptr;
PCImage* IMAGE_CB_GRAPHICS = nullptr;
PCImage* IMAGE_CB_PROGRAMMER = nullptr;
PCImage* IMAGE_CB_CONCEPT = nullptr;
PCImage* IMAGE_CB_QUALITY = nullptr;
PCImage* IMAGE_CB_PERSON_1 = nullptr;
PCImage* IMAGE_CB_PERSON_2 = nullptr;
PCImage* IMAGE_CB_PERSON_3 = nullptr;
PCImage* IMAGE_CB_PERSON_4 = nullptr;
PCImage* IMAGE_CB_PERSON_5 = nullptr;
PCImage* IMAGE_CB_PERSON_6 = nullptr;
PCImage* IMAGE_CB_PERSON_7 = nullptr;
PCImage* IMAGE_CB_KELVANE = nullptr;
PCImage* IMAGE_MAIN_MENU = nullptr;
PCImage* IMAGE_MM_MORE_GAMES_BUTTON = nullptr;
PCImage* IMAGE_MM_MORE_GAMES_BUTTON_PRESSED = nullptr;
PCImage* IMAGE_MM_OPTIONS_BUTTON = nullptr;
PCImage* IMAGE_MM_OPTIONS_BUTTON_PRESSED = nullptr;
PCImage* IMAGE_MM_PLAY_BUTTON = nullptr;
PCImage* IMAGE_MM_PLAY_BUTTON_PRESSED = nullptr;
PCImage* IMAGE_MM_FACETFALL_GLOW = nullptr;
PCImage* IMAGE_LB_BG = nullptr;
PCImage* IMAGE_LB_MAIN_MENU_BUTTON = nullptr;
PCImage* IMAGE_LB_MAIN_MENU_BUTTON_PRESSED = nullptr;
PCImage* IMAGE_LB_SCROLL_BUTTONS = nullptr;
PCImage* IMAGE_LB_DIFFICULTY_BUTTONS = nullptr;
PCImage* IMAGE_LB_HARD_LEVEL_BUTTON = nullptr;
PCImage* IMAGE_LB_NORMAL_LEVEL_BUTTON = nullptr;
PCImage* IMAGE_LB_EASY_LEVEL_BUTTON = nullptr;
PCImage* IMAGE_LB_EASY_PIECE_SHADOW = nullptr;
PCImage* IMAGE_LB_PIECE_SHADOW = nullptr;
PCImage* IMAGE_LB_PIECE = nullptr;
PCImage* IMAGE_LB_BULB = nullptr;
PCImage* IMAGE_SWEEP_PLUPP = nullptr;
PCImage* IMAGE_SWEEP_PLUPP_FILLED = nullptr;
PCImage* IMAGE_JEWELS = nullptr;
PCImage* IMAGE_JEWELS_BORDER_HORIZ = nullptr;
PCImage* IMAGE_JEWELS_BORDER_VERT = nullptr;
PCImage* IMAGE_JEWELS_CORNERS_1 = nullptr;
PCImage* IMAGE_JEWELS_CORNERS_2 = nullptr;
PCImage* IMAGE_JEWELS_MIDDLE = nullptr;
PCImage* IMAGE_JEWEL_BORDER_HORIZ_GLOW = nullptr;
PCImage* IMAGE_JEWEL_BORDER_VERT_GLOW = nullptr;
PCImage* IMAGE_JEWEL_CORNER_1_GLOW = nullptr;
PCImage* IMAGE_JEWEL_CORNER_2_GLOW = nullptr;
PCImage* IMAGE_JEWEL_MIDDLE_GLOW = nullptr;
PCImage* IMAGE_STAR_PARTICLE = nullptr;
PCImage* IMAGE_GAME_TILES = nullptr;
PCImage* IMAGE_GAME_BUTTONS = nullptr;
PCImage* IMAGE_PUZZLE = nullptr;
PCImage* IMAGE_MOVES = nullptr;
PCImage* IMAGE_RECORD = nullptr;
PCImage* IMAGE_MAP_PIECES = nullptr;
PCImage* IMAGE_OBSTACLE = nullptr;
PCImage* IMAGE_KELVANE = nullptr;
PCImage* IMAGE_PUZZLE_COMPLETE = nullptr;
PCImage* IMAGE_SPLENDID_SOLUTION = nullptr;
PCImage* IMAGE_SMART_SOLUTION = nullptr;
PCImage* IMAGE_COMPLETED_BY_COMPUTER = nullptr;
PCImage* IMAGE_COMPUTER_SOLVED = nullptr;
PCImage* IMAGE_BRONZE_STAR = nullptr;
PCImage* IMAGE_SILVER_STAR = nullptr;
PCImage* IMAGE_GOLD_STAR = nullptr;
PCImage* IMAGE_EASY = nullptr;
PCImage* IMAGE_NORMAL = nullptr;
PCImage* IMAGE_HARD = nullptr;
PCImage* IMAGE_NEW_RECORD = nullptr;
PCImage* IMAGE_NO_NEW_RECORD = nullptr;
PCImage* IMAGE_RECORD_MOVES = nullptr;
PCImage* IMAGE_GAME_MENU_HEADER = nullptr;
PCImage* IMAGE_REDO_BUTTON = nullptr;
PCImage* IMAGE_HINT_COUNT = nullptr;
PCImage* IMAGE_SOLVE_HEADER = nullptr;
PCImage* IMAGE_SOLVE_TEXT = nullptr;
PCImage* IMAGE_SOLVE_BUTTON = nullptr;
PCImage* IMAGE_GAME_BG = nullptr;
PCImage* IMAGE_TUTORIAL_0 = nullptr;
PCImage* IMAGE_TUTORIAL_1 = nullptr;
PCImage* IMAGE_TUTORIAL_2 = nullptr;
PCImage* IMAGE_TUTORIAL_3 = nullptr;
PCImage* IMAGE_TUTORIAL_4 = nullptr;
PCImage* IMAGE_TUTORIAL_5 = nullptr;
PCImage* IMAGE_GLOW_0 = nullptr;
PCImage* IMAGE_GLOW_1 = nullptr;
PCImage* IMAGE_GLOW_2 = nullptr;
PCImage* IMAGE_GLOW_3 = nullptr;
PCImage* IMAGE_GLOW_4 = nullptr;
PCImage* IMAGE_GLOW_5 = nullptr;
PCImage* IMAGE_GLOW_6 = nullptr;
PCImage* IMAGE_GLOW_7 = nullptr;
PCImage* IMAGE_GLOW_8 = nullptr;
PCImage* IMAGE_GLOW_9 = nullptr;
PCImage* IMAGE_GLOW_10 = nullptr;
PCImage* IMAGE_GLOW_11 = nullptr;
PCImage* IMAGE_GLOW_12 = nullptr;
PCImage* IMAGE_GLOW_13 = nullptr;
PCImage* IMAGE_GLOW_14 = nullptr;
PCImage* IMAGE_GLOW_15 = nullptr;
PCImage* IMAGE_GLOW_16 = nullptr;
PCImage* IMAGE_GLOW_17 = nullptr;
PCImage* IMAGE_GLOW_18 = nullptr;
PCImage* IMAGE_GLOW_19 = nullptr;
PCImage* IMAGE_GLOW_20 = nullptr;
PCImage* IMAGE_BG = nullptr;
PCImage* IMAGE_OPTIONS_HEADER = nullptr;
PCImage* IMAGE_FS_HEADER = nullptr;
PCImage* IMAGE_SETTINGS_HEADER = nullptr;
PCImage* IMAGE_CB_HEADER = nullptr;
PCImage* IMAGE_HELP_HEADER = nullptr;
PCImage* IMAGE_RESET_SCORES_HEADER = nullptr;
PCImage* IMAGE_HIGH_SCORES_BUTTON = nullptr;
PCImage* IMAGE_KELVANE_NEWS_BUTTON = nullptr;
PCImage* IMAGE_PRIVACY_BUTTON = nullptr;

namespace {

PCImage** const kTutorialImages[kTutorialImageCount] = {
    &IMAGE_TUTORIAL_0, &IMAGE_TUTORIAL_1, &IMAGE_TUTORIAL_2,
    &IMAGE_TUTORIAL_3, &IMAGE_TUTORIAL_4, &IMAGE_TUTORIAL_5,
};

PCImage** const kGlowImages[kGlowImageCount] = {
    &IMAGE_GLOW_0,  &IMAGE_GLOW_1,  &IMAGE_GLOW_2,  &IMAGE_GLOW_3,  &IMAGE_GLOW_4,
    &IMAGE_GLOW_5,  &IMAGE_GLOW_6,  &IMAGE_GLOW_7,  &IMAGE_GLOW_8,  &IMAGE_GLOW_9,
    &IMAGE_GLOW_10, &IMAGE_GLOW_11, &IMAGE_GLOW_12, &IMAGE_GLOW_13, &IMAGE_GLOW_14,
    &IMAGE_GLOW_15, &IMAGE_GLOW_16, &IMAGE_GLOW_17, &IMAGE_GLOW_18, &IMAGE_GLOW_19,
    &IMAGE_GLOW_20,
};

}  // namespace

PCImage** TutorialImage(int n)
{
    return n >= 0 && n < kTutorialImageCount ? kTutorialImages[n] : nullptr;
}

PCImage** GlowImage(int n)
{
    return n >= 0 && n < kGlowImageCount ? kGlowImages[n] : nullptr;
}
