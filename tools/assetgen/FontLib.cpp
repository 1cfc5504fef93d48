/*
 * Resolves a fixed table of typefaces to font files and hands them out as FreeType faces, cairo
 * faces or sized cairo fonts. init() must succeed first: it fills the table that the accessors
 * merely index, without checking. The cairo faces are built on the FreeType ones, so shutdown()
 * releases only the former.
 */
#include "FontLib.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>

namespace {
struct Entry {
    const char* pattern;
    std::string file;
    FT_Face ft = nullptr;
    cairo_font_face_t* cairo = nullptr;
};

FT_Library gLibrary = nullptr;
// Indexed by the numeric value of Face, so the order must match that enum: Face::Body is 2 and
// picks Lato Bold. kFamilies runs parallel to it.
Entry gFaces[] = {
    {"League Spartan:style=Bold", {}}, {"League Spartan:style=Regular", {}},
    {"Lato:style=Bold", {}},           {"Lato:style=Regular", {}},
    {"Lato:style=Black", {}},          {"DejaVu Sans:style=Bold", {}},
};
const char* kFamilies[] = {"League Spartan", "League Spartan", "Lato", "Lato", "Lato", "DejaVu Sans"};

std::string findFile(const char* pattern, const char* family)
{
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        FcChar8* fam = nullptr;
        // Fontconfig answers with the closest font it has when the wanted one is absent, so a
        // match counts only if its family name contains the expected one. Otherwise the result
        // stays empty, which init() treats as not found. The path belongs to the match and is
        // copied before that is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
            std::string(reinterpret_cast<char*>(fam)).find(family) != std::string::npos)
            file = reinterpret_cast<char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}
}  // namespace

namespace fontlib {
bool init()
{
    if (!FcInit() || FT_Init_FreeType(&gLibrary) != 0) {
        std::fprintf(stderr, "assetgen: fontconfig or FreeType did not start\n");
        return false;
    }
    for (size_t i = 0; i < sizeof(gFaces) / sizeof(gFaces[0]); ++i) {
        Entry& e = gFaces[i];
        e.file = findFile(e.pattern, kFamilies[i]);
        if (e.file.empty() || FT_New_Face(gLibrary, e.file.c_str(), 0, &e.ft) != 0) {
            std::fprintf(stderr, "assetgen: typeface \"%s\" not found (install the fonts of scripts/setup)\n",
                         e.pattern);
            return false;
        }
        e.cairo = cairo_ft_font_face_create_for_ft_face(e.ft, 0);
    }
    return true;
}

void shutdown()
{
    for (Entry& e : gFaces) {
        if (e.cairo) cairo_font_face_destroy(e.cairo);
        e.cairo = nullptr;
        // cairo may still hold the FT face through cached fonts; the process ends
        // right after, so the faces are left to it.
    }
}

FT_Face ftFace(Face f)
{
    return gFaces[static_cast<int>(f)].ft;
}
cairo_font_face_t* cairoFace(Face f)
{
    return gFaces[static_cast<int>(f)].cairo;
}

cairo_scaled_font_t* scaledFont(Face f, double size)
{
    cairo_matrix_t m, id;
    // With an identity device matrix, the font matrix alone sets the scale: size 20 gives an em of
    // 20 pixels.
    cairo_matrix_init_scale(&m, size, size);
    cairo_matrix_init_identity(&id);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_scaled_font_t* sf = cairo_scaled_font_create(cairoFace(f), &m, &id, o);
    cairo_font_options_destroy(o);
    return sf;
}
const char* fileOf(Face f)
{
    // Points into the table's own string, so the caller must not free it.
    return gFaces[static_cast<int>(f)].file.c_str();
}
}  // namespace fontlib
