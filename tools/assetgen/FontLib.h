#pragma once
// The typefaces of the game, found through fontconfig among Debian's font
// packages and opened with FreeType. Every picture with words and every bitmap
// font uses one of these.
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

enum class Face {
    Display,       // League Spartan Bold: headlines, buttons, numbers
    DisplayLight,  // League Spartan Regular
    Body,          // Lato Bold: sentences, names
    BodyRegular,   // Lato Regular
    BodyBlack,     // Lato Black
    Fallback,      // DejaVu Sans Bold: characters the others lack
};

namespace fontlib {
bool init();  // false (with a message) when a typeface cannot be found
void shutdown();
FT_Face ftFace(Face f);
cairo_font_face_t* cairoFace(Face f);
// The face at size pixels, unhinted and grey-antialiased, as every picture
// and bitmap font draws its letters; the caller destroys it.
cairo_scaled_font_t* scaledFont(Face f, double size);
const char* fileOf(Face f);
}  // namespace fontlib
