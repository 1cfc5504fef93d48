/*
 * Expands the font, sound and picture tables into the definitions behind the header's extern
 * pointers, and finds the numbered pictures by index. The lookups hand out the address of a
 * global, not its current value, so a result stays usable while the picture is loaded, freed and
 * loaded again.
 */
#include "framework/Resources.h"

// Every global starts null; the resource sets fill and empty them.
#define FONT(global, file, spacing, offset, offsetX, offsetY, height) ImageFont* global = nullptr;
#include "framework/Fonts.def"
#undef FONT
ImageFont* FONT_NORMAL = nullptr;

#define SOUND(global, name) SoundEffect* global = nullptr;
#include "framework/Sounds.def"
#undef SOUND

#define PICTURE(set, global, file, columns, rows, cut) PCImage* global = nullptr;
#include "framework/Pictures.def"
#undef PICTURE

namespace {

PCImage** const kTutorialImages[kTutorialImageCount] = {
    &IMAGE_TUTORIAL_0, &IMAGE_TUTORIAL_1, &IMAGE_TUTORIAL_2, &IMAGE_TUTORIAL_3, &IMAGE_TUTORIAL_4, &IMAGE_TUTORIAL_5,
};

PCImage** const kGlowImages[kGlowImageCount] = {
    &IMAGE_GLOW_0,  &IMAGE_GLOW_1,  &IMAGE_GLOW_2,  &IMAGE_GLOW_3,  &IMAGE_GLOW_4,  &IMAGE_GLOW_5,  &IMAGE_GLOW_6,
    &IMAGE_GLOW_7,  &IMAGE_GLOW_8,  &IMAGE_GLOW_9,  &IMAGE_GLOW_10, &IMAGE_GLOW_11, &IMAGE_GLOW_12, &IMAGE_GLOW_13,
    &IMAGE_GLOW_14, &IMAGE_GLOW_15, &IMAGE_GLOW_16, &IMAGE_GLOW_17, &IMAGE_GLOW_18, &IMAGE_GLOW_19, &IMAGE_GLOW_20,
};

}  // namespace

PCImage** TutorialImage(int n)
{
    // For example, 5 gives &IMAGE_TUTORIAL_5, while -1 and 6 give null. A non-null result can
    // still lead to a null picture.
    return n >= 0 && n < kTutorialImageCount ? kTutorialImages[n] : nullptr;
}

PCImage** GlowImage(int n)
{
    return n >= 0 && n < kGlowImageCount ? kGlowImages[n] : nullptr;
}
