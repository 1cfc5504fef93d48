#pragma once

// Every picture, font and sound of the game is one global pointer, null while
// the set that owns it is not loaded. Screens refer to images through these
// globals; the sets that load and free them are in framework/ResourceSets.h.

class ImageFont;
class PCImage;
class SoundEffect;

// Base set: fonts and the small pictures every screen shares.
extern ImageFont* FONT_BIG;
extern ImageFont* FONT_SMALL;
extern ImageFont* FONT_FULL;
extern ImageFont* FONT_HEADER;
extern ImageFont* FONT_NORMAL;  // freed with the base set; nothing loads it
extern PCImage* IMAGE_GLINT;
extern PCImage* IMAGE_SMALL_GLINT;
extern PCImage* IMAGE_FS_SOLVED;
extern PCImage* IMAGE_FS_UNDOS;
extern PCImage* IMAGE_FS_TIME;
extern PCImage* IMAGE_FS_BRONZE_STARS;
extern PCImage* IMAGE_FS_SILVER_STARS;
extern PCImage* IMAGE_FS_GOLD_STARS;
extern PCImage* IMAGE_FS_HINTS;
extern PCImage* IMAGE_FS_MOVES;
extern PCImage* IMAGE_FS_BRONZE_STAR;
extern PCImage* IMAGE_FS_SILVER_STAR;
extern PCImage* IMAGE_FS_GOLD_STAR;
extern PCImage* IMAGE_FS_TOTAL_SCORE;
extern PCImage* IMAGE_CHECKBOX;
extern PCImage* IMAGE_CHECKBOX_CHECKED;
extern PCImage* IMAGE_UNDOS_TEXT;
extern PCImage* IMAGE_SOUNDS_TEXT;
extern PCImage* IMAGE_SHADOWS_TEXT;
extern PCImage* IMAGE_DIALOG;
extern PCImage* IMAGE_RESET_SCORES;
extern PCImage* IMAGE_LB_BRONZE_STAR;
extern PCImage* IMAGE_LB_SILVER_STAR;
extern PCImage* IMAGE_LB_GOLD_STAR;

// Sounds, loaded with the base set and never freed.
extern SoundEffect* SOUND_BUTTON_DOWN;
extern SoundEffect* SOUND_NEW_RECORD_1;
extern SoundEffect* SOUND_NEW_RECORD_2;
extern SoundEffect* SOUND_GLINT_1;
extern SoundEffect* SOUND_GLINT_2;
extern SoundEffect* SOUND_GLINT_3;
extern SoundEffect* SOUND_GLINT_4;
extern SoundEffect* SOUND_GLINT_5;
extern SoundEffect* SOUND_GLINT_6;
extern SoundEffect* SOUND_CHECKBOX_ON;
extern SoundEffect* SOUND_CHECKBOX_OFF;
extern SoundEffect* SOUND_DIALOG_ASK;
extern SoundEffect* SOUND_FLYING_PIECES;
extern SoundEffect* SOUND_FLYING_PIECES_GLINT;
extern SoundEffect* SOUND_FLYING_PIECES_SWOOSH;
extern SoundEffect* SOUND_HINT_1;
extern SoundEffect* SOUND_HINT_2;
extern SoundEffect* SOUND_HINT_3;
extern SoundEffect* SOUND_LEVEL_COMPLETE;
extern SoundEffect* SOUND_PICK_UP_PIECE_1;
extern SoundEffect* SOUND_PICK_UP_PIECE_2;
extern SoundEffect* SOUND_PIECE_MOVE_1;
extern SoundEffect* SOUND_PIECE_MOVE_2;
extern SoundEffect* SOUND_PUT_PIECE_1;
extern SoundEffect* SOUND_PUT_PIECE_2;
extern SoundEffect* SOUND_PUT_PIECE_3;
extern SoundEffect* SOUND_PUT_PIECE_4;
extern SoundEffect* SOUND_RADIO_BUTTON;
extern SoundEffect* SOUND_TUTORIAL;
extern SoundEffect* SOUND_WOOD_BUTTON_DOWN;

// Buttons set.
extern PCImage* IMAGE_BUTTONS_1;
extern PCImage* IMAGE_BUTTONS_2;

// Help set.
extern PCImage* IMAGE_HELP;

// High-score set.
extern PCImage* IMAGE_HS_HEADER;
extern PCImage* IMAGE_HS_TEXTBOX;
extern PCImage* IMAGE_HS_PLAYER_NAME;
extern PCImage* IMAGE_HS_YOUR_HIGH_SCORE;
extern PCImage* IMAGE_HS_SUBMIT_BUTTON;
extern PCImage* IMAGE_HS_VIEW_BUTTON;

// Credits set.
extern PCImage* IMAGE_CB_TOP_FADE;
extern PCImage* IMAGE_CB_BOTTOM_FADE;
extern PCImage* IMAGE_CB_LEVEL_DESIGN;
extern PCImage* IMAGE_CB_AUDIO;
extern PCImage* IMAGE_CB_GRAPHICS;
extern PCImage* IMAGE_CB_PROGRAMMER;
extern PCImage* IMAGE_CB_CONCEPT;
extern PCImage* IMAGE_CB_QUALITY;
extern PCImage* IMAGE_CB_PERSON_1;
extern PCImage* IMAGE_CB_PERSON_2;
extern PCImage* IMAGE_CB_PERSON_3;
extern PCImage* IMAGE_CB_PERSON_4;
extern PCImage* IMAGE_CB_PERSON_5;
extern PCImage* IMAGE_CB_PERSON_6;
extern PCImage* IMAGE_CB_PERSON_7;
extern PCImage* IMAGE_CB_KELVANE;

// Main-menu set.
extern PCImage* IMAGE_MAIN_MENU;
extern PCImage* IMAGE_MM_MORE_GAMES_BUTTON;
extern PCImage* IMAGE_MM_MORE_GAMES_BUTTON_PRESSED;
extern PCImage* IMAGE_MM_OPTIONS_BUTTON;
extern PCImage* IMAGE_MM_OPTIONS_BUTTON_PRESSED;
extern PCImage* IMAGE_MM_PLAY_BUTTON;
extern PCImage* IMAGE_MM_PLAY_BUTTON_PRESSED;
extern PCImage* IMAGE_MM_FACETFALL_GLOW;

// Level-board set.
extern PCImage* IMAGE_LB_BG;
extern PCImage* IMAGE_LB_MAIN_MENU_BUTTON;
extern PCImage* IMAGE_LB_MAIN_MENU_BUTTON_PRESSED;
extern PCImage* IMAGE_LB_SCROLL_BUTTONS;
extern PCImage* IMAGE_LB_DIFFICULTY_BUTTONS;
extern PCImage* IMAGE_LB_HARD_LEVEL_BUTTON;
extern PCImage* IMAGE_LB_NORMAL_LEVEL_BUTTON;
extern PCImage* IMAGE_LB_EASY_LEVEL_BUTTON;
extern PCImage* IMAGE_LB_EASY_PIECE_SHADOW;
extern PCImage* IMAGE_LB_PIECE_SHADOW;
extern PCImage* IMAGE_LB_PIECE;
extern PCImage* IMAGE_LB_BULB;
extern PCImage* IMAGE_SWEEP_PLUPP;
extern PCImage* IMAGE_SWEEP_PLUPP_FILLED;

// Game-board set.
extern PCImage* IMAGE_JEWELS;
extern PCImage* IMAGE_JEWELS_BORDER_HORIZ;
extern PCImage* IMAGE_JEWELS_BORDER_VERT;
extern PCImage* IMAGE_JEWELS_CORNERS_1;
extern PCImage* IMAGE_JEWELS_CORNERS_2;
extern PCImage* IMAGE_JEWELS_MIDDLE;
extern PCImage* IMAGE_JEWEL_BORDER_HORIZ_GLOW;
extern PCImage* IMAGE_JEWEL_BORDER_VERT_GLOW;
extern PCImage* IMAGE_JEWEL_CORNER_1_GLOW;
extern PCImage* IMAGE_JEWEL_CORNER_2_GLOW;
extern PCImage* IMAGE_JEWEL_MIDDLE_GLOW;
extern PCImage* IMAGE_STAR_PARTICLE;
extern PCImage* IMAGE_GAME_TILES;
extern PCImage* IMAGE_GAME_BUTTONS;
extern PCImage* IMAGE_PUZZLE;
extern PCImage* IMAGE_MOVES;
extern PCImage* IMAGE_RECORD;
extern PCImage* IMAGE_MAP_PIECES;
extern PCImage* IMAGE_OBSTACLE;
extern PCImage* IMAGE_KELVANE;
extern PCImage* IMAGE_PUZZLE_COMPLETE;
extern PCImage* IMAGE_SPLENDID_SOLUTION;
extern PCImage* IMAGE_SMART_SOLUTION;
extern PCImage* IMAGE_COMPLETED_BY_COMPUTER;
extern PCImage* IMAGE_COMPUTER_SOLVED;
extern PCImage* IMAGE_BRONZE_STAR;
extern PCImage* IMAGE_SILVER_STAR;
extern PCImage* IMAGE_GOLD_STAR;
extern PCImage* IMAGE_EASY;
extern PCImage* IMAGE_NORMAL;
extern PCImage* IMAGE_HARD;
extern PCImage* IMAGE_NEW_RECORD;
extern PCImage* IMAGE_NO_NEW_RECORD;
extern PCImage* IMAGE_RECORD_MOVES;
extern PCImage* IMAGE_GAME_MENU_HEADER;
extern PCImage* IMAGE_REDO_BUTTON;
extern PCImage* IMAGE_HINT_COUNT;
extern PCImage* IMAGE_SOLVE_HEADER;
extern PCImage* IMAGE_SOLVE_TEXT;
extern PCImage* IMAGE_SOLVE_BUTTON;

// Mosaic game-board set: the background, six tutorial pictures and 21 glows.
extern PCImage* IMAGE_GAME_BG;
extern PCImage* IMAGE_TUTORIAL_0;
extern PCImage* IMAGE_TUTORIAL_1;
extern PCImage* IMAGE_TUTORIAL_2;
extern PCImage* IMAGE_TUTORIAL_3;
extern PCImage* IMAGE_TUTORIAL_4;
extern PCImage* IMAGE_TUTORIAL_5;
extern PCImage* IMAGE_GLOW_0;
extern PCImage* IMAGE_GLOW_1;
extern PCImage* IMAGE_GLOW_2;
extern PCImage* IMAGE_GLOW_3;
extern PCImage* IMAGE_GLOW_4;
extern PCImage* IMAGE_GLOW_5;
extern PCImage* IMAGE_GLOW_6;
extern PCImage* IMAGE_GLOW_7;
extern PCImage* IMAGE_GLOW_8;
extern PCImage* IMAGE_GLOW_9;
extern PCImage* IMAGE_GLOW_10;
extern PCImage* IMAGE_GLOW_11;
extern PCImage* IMAGE_GLOW_12;
extern PCImage* IMAGE_GLOW_13;
extern PCImage* IMAGE_GLOW_14;
extern PCImage* IMAGE_GLOW_15;
extern PCImage* IMAGE_GLOW_16;
extern PCImage* IMAGE_GLOW_17;
extern PCImage* IMAGE_GLOW_18;
extern PCImage* IMAGE_GLOW_19;
extern PCImage* IMAGE_GLOW_20;

// The numbered pictures by number, for code that walks them.
constexpr int kTutorialImageCount = 6;
constexpr int kGlowImageCount = 21;
// The global's address, so the caller sees it load and unload; null outside
// the range.
PCImage** TutorialImage(int n);
PCImage** GlowImage(int n);

// Other set: the options family of screens.
extern PCImage* IMAGE_BG;
extern PCImage* IMAGE_OPTIONS_HEADER;
extern PCImage* IMAGE_FS_HEADER;
extern PCImage* IMAGE_SETTINGS_HEADER;
extern PCImage* IMAGE_CB_HEADER;
extern PCImage* IMAGE_HELP_HEADER;
extern PCImage* IMAGE_RESET_SCORES_HEADER;
extern PCImage* IMAGE_HIGH_SCORES_BUTTON;
extern PCImage* IMAGE_KELVANE_NEWS_BUTTON;
extern PCImage* IMAGE_PRIVACY_BUTTON;
