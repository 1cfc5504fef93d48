#include "BitmapFonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "FontLib.h"
#include "Paint.h"

namespace {
// How each font looks and where its baseline sits. The game writes a line
// with its top at y + offsetY (the set-up's draw offset) and moves the pen by
// xadvance + charSpacing; the glyph metrics below undo the set-up so that the
// pen moves by the typeface's own advance and the baseline lands `baseline`
// units below the y the game passes.
struct FontDesign {
    const char* file;
    Face face;
    double size;
    int charSpacing, offsetX, offsetY, lineHeight;
    double baseline;  // relative to the y given to the text call
    bool tabularDigits;
    Rgba fillTop, fillBottom, outline;
    double outlineWidth;
};

const FontDesign kDesigns[4] = {
    // Big numbers: digits 29 high ending 4 above y (moves at y 228 sit just
    // above the star row that starts there).
    {"bank42", Face::Display, 42, -42, -7, -34, 42, -4, true, rgb(0xffffff), rgb(0xe4ddff), rgb(0x140a30), 2.4},
    // Small numbers: digits 24 high ending 2 above y.
    {"bank34", Face::Display, 34, -43, -10, -26, 34, -2, true, rgb(0xffffff), rgb(0xe4ddff), rgb(0x140a30), 2.0},
    // Names: Latin-1, the baseline 24 below the line top, height 28.
    {"bank_full_34", Face::Body, 26, -24, 0, 0, 28, 22, false, rgb(0xffffff), rgb(0xf0ecff), rgb(0x140a30), 1.4},
    // Headings.
    {"ff_head", Face::Display, 40, -4, 0, 0, 46, 36, false, rgb(0xfff6d0), rgb(0xf5c24e), rgb(0x3b1d08), 2.2},
};

const int kPad = 4;

bool present(int code)
{
    return (code >= 32 && code <= 126) || (code >= 160 && code <= 255);
}

std::string utf8Of(int code)
{
    std::string s;
    if (code < 0x80) {
        s += static_cast<char>(code);
    } else {
        s += static_cast<char>(0xC0 | (code >> 6));
        s += static_cast<char>(0x80 | (code & 0x3F));
    }
    return s;
}

struct Raster {
    std::unique_ptr<Canvas> image;
    int xoffset = 0, yoffset = 0, advance = 0;
};

Raster rasterise(const FontDesign& d, int code, Face face)
{
    // The number fonts write star counts as "X3": their X is the times sign.
    if (d.tabularDigits && code == 'X') code = 0xD7;
    cairo_scaled_font_t* sf = fontlib::scaledFont(face, d.size);
    std::string text = utf8Of(code);
    cairo_glyph_t* glyphs = nullptr;
    int n = 0;
    Raster r;
    cairo_scaled_font_text_to_glyphs(sf, 0, 0, text.c_str(), static_cast<int>(text.size()), &glyphs, &n, nullptr,
                                     nullptr, nullptr);
    cairo_text_extents_t e{};
    if (n > 0) cairo_scaled_font_glyph_extents(sf, glyphs, n, &e);
    r.advance = static_cast<int>(std::lround(e.x_advance));
    int pad = kPad + static_cast<int>(std::ceil(d.outlineWidth));
    int left = static_cast<int>(std::floor(e.x_bearing)), top = static_cast<int>(std::floor(e.y_bearing));
    int right = static_cast<int>(std::ceil(e.x_bearing + e.width)),
        bottom = static_cast<int>(std::ceil(e.y_bearing + e.height));
    if (e.width <= 0 || e.height <= 0) {
        r.image = std::make_unique<Canvas>(1, 1);
        r.xoffset = 0;
        r.yoffset = 0;
    } else {
        int w = right - left + 2 * pad, h = bottom - top + 2 * pad;
        r.image = std::make_unique<Canvas>(w, h);
        double ox = pad - left, oy = pad - top;
        Canvas& c = *r.image;
        cairo_t* cr = c.cr();
        auto path = [&](cairo_t* cx, double dx, double dy) {
            cairo_save(cx);
            cairo_translate(cx, ox + dx, oy + dy);
            cairo_set_scaled_font(cx, sf);
            cairo_glyph_path(cx, glyphs, n);
            cairo_restore(cx);
        };
        // Soft shadow, outline, then the fill.
        drawGlow(c, rgb(0x000000, 0.55), 1.6, [&](Canvas& l) {
            path(l.cr(), 0.6, 1.6);
            cairo_set_source_rgb(l.cr(), 0, 0, 0);
            cairo_set_line_width(l.cr(), d.outlineWidth * 2);
            cairo_set_line_join(l.cr(), CAIRO_LINE_JOIN_ROUND);
            cairo_fill_preserve(l.cr());
            cairo_stroke(l.cr());
        });
        path(cr, 0, 0);
        setSource(cr, d.outline);
        cairo_set_line_width(cr, d.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        verticalGradient(cr, oy - d.size * 0.72, oy, d.fillTop, d.fillBottom);
        cairo_fill(cr);
        // Where the drawn rectangle must land: its left edge at the ink minus
        // the padding (the set-up's offset cancelled), its top likewise.
        r.xoffset = left - pad - d.offsetX;
        r.yoffset = static_cast<int>(std::lround(d.baseline)) - d.offsetY + top - pad;
    }
    cairo_glyph_free(glyphs);
    cairo_scaled_font_destroy(sf);
    return r;
}
}  // namespace

std::unique_ptr<BitmapFont> buildFont(int index)
{
    const FontDesign& d = kDesigns[index];
    auto font = std::make_unique<BitmapFont>();
    font->name = std::string("GameResources/fonts/") + d.file;
    font->charSpacing = d.charSpacing;
    font->offsetX = d.offsetX;
    font->offsetY = d.offsetY;
    font->height = d.lineHeight;
    std::vector<std::pair<int, Raster>> rasters;
    FT_Face main = fontlib::ftFace(d.face);
    for (int code = 0; code < 256; ++code) {
        if (!present(code)) continue;
        Face face = (code == 32 || FT_Get_Char_Index(main, code) != 0) ? d.face : Face::Fallback;
        rasters.push_back({code, rasterise(d, code, face)});
    }
    // Digits share one advance so rolling counters do not wobble.
    if (d.tabularDigits) {
        int widest = 0;
        for (auto& [code, r] : rasters)
            if (code >= '0' && code <= '9') widest = std::max(widest, r.advance);
        for (auto& [code, r] : rasters)
            if (code >= '0' && code <= '9') {
                r.xoffset += (widest - r.advance) / 2;
                r.advance = widest;
            }
    }
    // Shelf packing, one transparent texel kept free at the origin.
    const int sheetW = d.size > 36 ? 1024 : 512;
    int x = 2, y = 2, shelf = 0;
    std::vector<std::pair<int, int>> places;
    for (auto& [code, r] : rasters) {
        int w = r.image->width(), h = r.image->height();
        if (x + w + 1 > sheetW) {
            x = 2;
            y += shelf + 1;
            shelf = 0;
        }
        places.push_back({x, y});
        x += w + 1;
        shelf = std::max(shelf, h);
    }
    int sheetH = y + shelf + 2;
    sheetH = (sheetH + 3) / 4 * 4;
    font->sheet = std::make_unique<Canvas>(sheetW, sheetH);
    for (size_t i = 0; i < rasters.size(); ++i) {
        auto& [code, r] = rasters[i];
        r.image->copyRegion(*font->sheet, 0, 0, r.image->width(), r.image->height(), places[i].first, places[i].second);
        Glyph& g = font->glyphs[code];
        g.x = places[i].first;
        g.y = places[i].second;
        g.width = r.image->width();
        g.height = r.image->height();
        g.xoffset = r.xoffset;
        g.yoffset = r.yoffset;
        g.xadvance = r.advance - d.charSpacing;
    }
    return font;
}

bool writeFont(const BitmapFont& f, const std::string& resourceDir)
{
    std::string base = resourceDir + "/" + f.name;
    if (!f.sheet->writePng(base + ".png")) return false;
    std::string leaf = f.name.substr(f.name.rfind('/') + 1);
    FILE* out = std::fopen((base + ".fnt").c_str(), "w");
    if (!out) return false;
    int count = 0;
    for (const Glyph& g : f.glyphs)
        if (g.xadvance > 0) ++count;
    std::fprintf(
        out,
        "info face=\"%s\" size=%d bold=1 italic=0 unicode=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n",
        leaf.c_str(), f.height);
    std::fprintf(out, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", f.height, f.height,
                 f.sheet->width(), f.sheet->height());
    std::fprintf(out, "page id=0 file=\"%s.png\"\n", leaf.c_str());
    std::fprintf(out, "chars count=%d\n", count);
    for (int code = 0; code < 256; ++code) {
        const Glyph& g = f.glyphs[code];
        if (g.xadvance <= 0) continue;
        std::fprintf(out, "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n",
                     code, g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.xadvance);
    }
    std::fprintf(out, "kernings count=0\n");
    bool ok = std::fclose(out) == 0;
    // The settings file repeats the set-up, so the font also reads right where
    // it is loaded without it.
    out = std::fopen((base + ".txt").c_str(), "w");
    if (!out) return false;
    std::fprintf(out, "charspacing %d\noffsetx %d\noffsety %d\nheight %d\n", f.charSpacing, f.offsetX, f.offsetY,
                 f.height);
    return std::fclose(out) == 0 && ok;
}

int bitmapTextWidth(const BitmapFont& f, const std::string& latin1)
{
    int w = 0;
    for (unsigned char ch : latin1)
        if (f.glyphs[ch].xadvance > 0) w += f.glyphs[ch].xadvance + f.charSpacing;
    return w;
}

void writeBitmapText(Canvas& c, const BitmapFont& f, const std::string& latin1, double x, double y, int align)
{
    double pen = x + f.offsetX, top = y + f.offsetY;
    if (align == 1) pen -= bitmapTextWidth(f, latin1);
    if (align == 0) pen -= bitmapTextWidth(f, latin1) * 0.5;
    for (unsigned char ch : latin1) {
        const Glyph& g = f.glyphs[ch];
        if (g.xadvance <= 0) continue;
        Canvas one(std::max(1, g.width), std::max(1, g.height));
        f.sheet->copyRegion(one, g.x, g.y, g.width, g.height, 0, 0);
        one.paintOnto(c, std::floor(pen + g.xoffset), std::floor(top + g.yoffset));
        pen += g.xadvance + f.charSpacing;
    }
}
