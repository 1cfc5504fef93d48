#include "framework/Resources.h"

// Every global starts null; the resource sets fill and empty them.
ImageFont* FONT_BIG = nullptr;
ImageFont* FONT_SMALL = nullptr;
ImageFont* FONT_FULL = nullptr;
ImageFont* FONT_HEADER = nullptr;
ImageFont* FONT_NORMAL = nullptr;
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

#define PICTURE(set, global, file, columns, rows, cut) PCImage* global = nullptr;
#include "framework/Pictures.def"
#undef PICTURE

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
