#pragma once

// Every picture, font and sound of the game is one global pointer, null while
// the set that owns it is not loaded. Screens refer to images through these
// globals; the sets that load and free them are in framework/ResourceSets.h.

class ImageFont;
class PCImage;
class SoundEffect;

// Fonts, loaded and freed with the base set: one global for each row of
// framework/Fonts.def.
#define FONT(global, file, spacing, offset, offsetX, offsetY, height) extern ImageFont* global;
#include "framework/Fonts.def"
#undef FONT
extern ImageFont* FONT_NORMAL;  // freed with the base set; nothing loads it

// Sounds, loaded with the base set and never freed: one global for each row
// of framework/Sounds.def.
#define SOUND(global, name) extern SoundEffect* global;
#include "framework/Sounds.def"
#undef SOUND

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
