#pragma once

// Every picture, font and sound of the game is one global pointer, null while
// the set that owns it is not loaded. Screens refer to images through these
// globals; the sets that load and free them are in framework/ResourceSets.h.

class ImageFont;
class PCImage;
class SoundEffect;

// Fonts, loaded and freed with the base set.
extern ImageFont* FONT_BIG;
extern ImageFont* FONT_SMALL;
extern ImageFont* FONT_FULL;
extern ImageFont* FONT_HEADER;
extern ImageFont* FONT_NORMAL;  // freed with the base set; nothing loads it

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

// Pictures: one global for each row of framework/Pictures.def.
#define PICTURE(set, global, file, columns, rows, cut) extern PCImage* global;
#include "framework/Pictures.def"
#undef PICTURE

// The numbered pictures by number, for code that walks them.
constexpr int kTutorialImageCount = 6;
constexpr int kGlowImageCount = 21;
// The global's address, so the caller sees it load and unload; null outside
// the range.
PCImage** TutorialImage(int n);
PCImage** GlowImage(int n);

