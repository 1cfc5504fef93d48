/*
 * Draws text, panels, backgrounds and stars through cairo onto a Canvas. A style maker fills a
 * TextStyle; layoutText turns that and a string into placed glyphs, and measuring, fitting,
 * wrapping and drawing all go through it, so a measured width is the width drawn, outline apart.
 * Glows and shadows are painted by drawGlow on a layer of their own and must come before the sharp
 * shape that lies on them. roundedRect and starPath only add a path, and verticalGradient only
 * sets the source, so the caller still has to fill or stroke.
 */
#include "Paint.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace theme {
const Rgba kNightTop = rgb(0x1d1645);
const Rgba kNightBottom = rgb(0x0a0820);
const Rgba kGoldLight = rgb(0xfff1b8);
const Rgba kGoldDark = rgb(0xe39a2a);
const Rgba kTextDark = rgb(0x2b1d4d);
}  // namespace theme

// The measures grow with size to keep the look at every scale. The outline has a floor of 2
// pixels: size 20 would give 1.8 and gets 2, size 50 gets 4.5.
TextStyle headlineStyle(double size)
{
    TextStyle s;
    s.face = Face::Display;
    s.size = size;
    s.gradient = true;
    s.fill = theme::kGoldLight;
    s.fillBottom = theme::kGoldDark;
    s.outline = rgb(0x3b1d08);
    s.outlineWidth = std::max(2.0, size * 0.09);
    s.shadow = rgb(0x000000, 0.55);
    s.shadowDx = size * 0.04;
    s.shadowDy = size * 0.07;
    s.shadowBlur = size * 0.08;
    s.glow = rgb(0xffd36b, 0.45);
    s.glowRadius = size * 0.22;
    return s;
}

// captionStyle and buttonStyle start from this style, so a change here reaches both. shadowDx
// stays 0, so the shadow falls straight down.
TextStyle labelStyle(double size)
{
    TextStyle s;
    s.face = Face::Display;
    s.size = size;
    s.fill = rgb(0xffffff);
    s.fillBottom = rgb(0xd8d2ff);
    s.gradient = true;
    s.outline = rgb(0x160c33);
    s.outlineWidth = std::max(1.5, size * 0.08);
    s.shadow = rgb(0x000000, 0.5);
    s.shadowDy = size * 0.06;
    s.shadowBlur = size * 0.06;
    return s;
}

TextStyle captionStyle(double size)
{
    TextStyle s = labelStyle(size);
    s.fill = rgb(0xfff6d8);
    s.fillBottom = rgb(0xf2c766);
    return s;
}

// Gradient, outline, shadow and glow keep their defaults, so drawText paints one flat fill and
// fillBottom has no effect.
TextStyle bodyStyle(double size)
{
    TextStyle s;
    s.face = Face::Body;
    s.size = size;
    s.fill = theme::kTextDark;
    s.fillBottom = theme::kTextDark;
    return s;
}

TextStyle buttonStyle(double size)
{
    TextStyle s = labelStyle(size);
    s.outline = rgb(0x0b1a3a, 0.9);
    return s;
}

namespace {
cairo_scaled_font_t* scaledFont(const TextStyle& s)
{
    return fontlib::scaledFont(s.face, s.size);
}

// Positions count from an origin at 0, 0, and width is the advance without the outline, so one
// layout can be drawn at several offsets.
struct Layout {
    std::vector<cairo_glyph_t> glyphs;
    double width = 0;
};

// If cairo cannot convert the text, for instance because it is not valid UTF-8, the layout stays
// empty with width 0 and nothing is drawn.
Layout layoutText(const TextStyle& s, const std::string& utf8)
{
    Layout l;
    cairo_scaled_font_t* f = scaledFont(s);
    cairo_glyph_t* glyphs = nullptr;
    int n = 0;
    if (cairo_scaled_font_text_to_glyphs(f, 0, 0, utf8.c_str(), static_cast<int>(utf8.size()), &glyphs, &n, nullptr,
                                         nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < n; ++i) {
            cairo_glyph_t g = glyphs[i];
            g.x += s.tracking * i;
            l.glyphs.push_back(g);
        }
        cairo_text_extents_t ext;
        cairo_scaled_font_text_extents(f, utf8.c_str(), &ext);
        // Tracking lies between glyphs only: with 5 glyphs and tracking 2 the last glyph moves by
        // 8 and the width grows by 8, not 10.
        l.width = ext.x_advance + s.tracking * (n > 0 ? n - 1 : 0);
        cairo_glyph_free(glyphs);
    }
    cairo_scaled_font_destroy(f);
    return l;
}

void glyphPath(cairo_t* cr, const TextStyle& s, const Layout& l, double x, double y)
{
    cairo_save(cr);
    cairo_set_font_face(cr, fontlib::cairoFace(s.face));
    cairo_set_font_size(cr, s.size);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    cairo_translate(cr, x, y);
    cairo_glyph_path(cr, l.glyphs.data(), static_cast<int>(l.glyphs.size()));
    // The current path is not part of the saved state, so the glyph outlines survive this while
    // the font and the translation are undone.
    cairo_restore(cr);
}
}  // namespace

double textWidth(const TextStyle& s, const std::string& utf8)
{
    return layoutText(s, utf8).width;
}

// Paints from back to front: glow, shadow, outline, fill. Alignment uses the advance width, so an
// outline sticks out past x by its own width.
void drawText(Canvas& c, const std::string& utf8, double x, double y, const TextStyle& s, Align align)
{
    Layout l = layoutText(s, utf8);
    if (align == Align::Centre) x -= l.width / 2;
    if (align == Align::Right) x -= l.width;
    cairo_t* cr = c.cr();
    auto solid = [&](Canvas& layer, double dx, double dy, double grow) {
        cairo_t* lc = layer.cr();
        cairo_new_path(lc);
        glyphPath(lc, s, l, x + dx, y + dy);
        cairo_set_source_rgba(lc, 1, 1, 1, 1);
        cairo_fill_preserve(lc);
        if (grow > 0) {
            cairo_set_line_width(lc, grow * 2);
            cairo_set_line_join(lc, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(lc);
        }
        cairo_new_path(lc);
    };
    if (s.glow.a > 0 && s.glowRadius > 0)
        drawGlow(c, s.glow, s.glowRadius,
                 [&](Canvas& layer) { solid(layer, 0, 0, s.outlineWidth + s.glowRadius * 0.3); });
    // A style with a shadow but no blur still gets a radius of 0.6.
    if (s.shadow.a > 0)
        drawGlow(c, s.shadow, std::max(0.6, s.shadowBlur),
                 [&](Canvas& layer) { solid(layer, s.shadowDx, s.shadowDy, s.outlineWidth); });
    cairo_new_path(cr);
    glyphPath(cr, s, l, x, y);
    if (s.outlineWidth > 0) {
        setSource(cr, s.outline);
        // A stroke is centred on the glyph edge, so it needs twice the width; the fill below then
        // covers the inner half.
        cairo_set_line_width(cr, s.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    if (s.gradient) {
        // The gradient spans roughly the height of capitals: size 40 on baseline 100 runs from 70
        // to 102. Parts beyond that keep the end colours.
        verticalGradient(cr, y - s.size * 0.75, y + s.size * 0.05, s.fill, s.fillBottom);
    } else {
        setSource(cr, s.fill);
    }
    cairo_fill(cr);
}

// Shrinks in steps of 0.5 and counts the outline on both sides. outlineWidth keeps the value of
// the starting size, so the result errs on the small side. Once minSize stops the loop the text
// may still be too wide, which requireFits can catch.
double fitSize(TextStyle s, const std::string& utf8, double maxWidth, double minSize)
{
    while (s.size > minSize && textWidth(s, utf8) + 2 * s.outlineWidth > maxWidth) s.size -= 0.5;
    return s.size;
}

// Adds words to a line until the next one would pass maxWidth. A single word wider than that gets
// a line of its own and is not split. An empty text gives one empty line, and "a\n\nb" gives three
// lines with a blank one between.
std::vector<std::string> wrapText(const TextStyle& s, const std::string& utf8, double maxWidth)
{
    std::vector<std::string> lines;
    std::string para;
    auto flushPara = [&](const std::string& p) {
        std::string line, word;
        size_t i = 0;
        // Runs one step past the last character so that the end of the paragraph closes its last
        // word as a space would. Comparing bytes is enough, because no byte inside a longer UTF-8
        // character equals a space.
        while (i <= p.size()) {
            if (i == p.size() || p[i] == ' ') {
                std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && textWidth(s, candidate) > maxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                word.clear();
            } else {
                word += p[i];
            }
            ++i;
        }
        lines.push_back(line);
    };
    size_t start = 0;
    while (true) {
        size_t nl = utf8.find('\n', start);
        flushPara(utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// An exact fit passes. The message rounds to whole pixels, so 100.4 against 100 prints the same
// number twice.
void requireFits(const char* box, const char* words, double used, double room)
{
    if (used <= room) return;
    std::fprintf(stderr, "assetgen: the words of %s need %.0f px where it has %.0f: \"%s\"\n", box, used, room, words);
    std::exit(1);
}

double drawTextBlock(Canvas& c, const std::string& utf8, double x, double y, double w, double h, const TextStyle& s,
                     double lineHeight, Align align)
{
    std::vector<std::string> lines = wrapText(s, utf8, w);
    double block = lineHeight * lines.size();
    // Centres the block, then drops from the middle of the first line to its baseline by 0.35 of
    // the size. With y 0, h 100, two lines of 30 and size 20, the baselines are 42 and 72. A block
    // taller than h overhangs equally above and below, so compare the returned height.
    double baseline = y + (h - block) / 2 + lineHeight * 0.5 + s.size * 0.35;
    for (const std::string& line : lines) {
        double lx = align == Align::Centre ? x + w / 2 : align == Align::Right ? x + w : x;
        drawText(c, line, lx, baseline, s, align);
        baseline += lineHeight;
    }
    return block;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // The radius is capped at half the shorter side, so a bar 10 high with r 20 gets round ends of
    // 5.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path, cairo would draw a line from the current point to the first arc. The
    // straight sides come from cairo joining each arc to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so ours can go at once.
    cairo_pattern_destroy(p);
}

void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, half a point apart: 36 degrees for 5 points. The quarter
        // turn back puts the first tip straight up, as y grows downwards.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? rOuter : rInner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The rim is centred on the box edge and reaches 1.5 pixels outside it, and the shadow spreads
// further, so leave room around the panel. The insets need w above 12 and h above 10.
void drawPanel(Canvas& c, double x, double y, double w, double h, double radius)
{
    cairo_t* cr = c.cr();
    drawGlow(c, rgb(0x000000, 0.6), 10, [&](Canvas& l) {
        roundedRect(l.cr(), x + 2, y + 6, w - 4, h - 4, radius);
        cairo_set_source_rgb(l.cr(), 0, 0, 0);
        cairo_fill(l.cr());
    });
    roundedRect(cr, x, y, w, h, radius);
    verticalGradient(cr, y, y + h, rgb(0x3a2d7a, 0.94), rgb(0x1c1542, 0.94));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    verticalGradient(cr, y, y + h, theme::kGoldLight, theme::kGoldDark);
    cairo_stroke(cr);
    roundedRect(cr, x + 5, y + 5, w - 10, h - 10, std::max(2.0, radius - 4));
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
    cairo_stroke(cr);
    // A soft sheen over the top third.
    roundedRect(cr, x + 6, y + 6, w - 12, h * 0.35, std::max(2.0, radius - 5));
    verticalGradient(cr, y + 6, y + 6 + h * 0.35, rgb(0xffffff, 0.10), rgb(0xffffff, 0.0));
    cairo_fill(cr);
}

void drawNightBackground(Canvas& c, unsigned seed)
{
    cairo_t* cr = c.cr();
    int w = c.width(), h = c.height();
    verticalGradient(cr, 0, h, theme::kNightTop, theme::kNightBottom);
    cairo_paint(cr);
    // A wide violet light from the top centre.
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.5, h * 0.18, 0, w * 0.5, h * 0.18, w * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.42, 0.28, 0.72, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.42, 0.28, 0.72, 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Faint facets: large translucent triangles, like light on cut crystal.
    Rng rng(seed);
    for (int i = 0; i < 70; ++i) {
        double x = rng.range(-60, w + 60), y = rng.range(-60, h + 60), s = rng.range(40, 150);
        double a = rng.range(0, 2 * M_PI);
        cairo_move_to(cr, x + s * std::cos(a), y + s * std::sin(a));
        cairo_line_to(cr, x + s * std::cos(a + 2.2), y + s * std::sin(a + 2.2));
        cairo_line_to(cr, x + s * 0.7 * std::cos(a + 4.1), y + s * 0.7 * std::sin(a + 4.1));
        cairo_close_path(cr);
        bool light = rng.uniform() < 0.5;
        cairo_set_source_rgba(cr, light ? 0.7 : 0.0, light ? 0.6 : 0.0, light ? 1.0 : 0.05, rng.range(0.015, 0.05));
        cairo_fill(cr);
    }
    // Tiny stars.
    for (int i = 0; i < 140; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h), r = rng.range(0.4, 1.3);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.95, 1, rng.range(0.15, 0.6));
        cairo_fill(cr);
    }
    // Vignette.
    p = cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.35, w / 2.0, h / 2.0, w * 0.72);
    // Clear out to 0.35 of the height, then darker towards 0.72 of the width. At 800 by 600 that
    // is 210 to 576 pixels, so a corner, 500 from the centre, gets about 0.44 black.
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0.02, 0.55);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void drawStar(Canvas& c, double cx, double cy, double r, Metal m)
{
    Rgba light, mid, dark, rim;
    switch (m) {
        case Metal::Bronze:
            light = rgb(0xffd0a0);
            mid = rgb(0xd08040);
            dark = rgb(0x7a3f14);
            rim = rgb(0x3d1c06);
            break;
        case Metal::Silver:
            light = rgb(0xffffff);
            mid = rgb(0xc4cbd8);
            dark = rgb(0x6f7a8e);
            rim = rgb(0x262c3a);
            break;
        // Gold also serves any value without a case of its own.
        default:
            light = rgb(0xfffbd0);
            mid = rgb(0xf7c531);
            dark = rgb(0xb06d06);
            rim = rgb(0x4a2a00);
            break;
    }
    cairo_t* cr = c.cr();
    double inner = r * 0.47;
    drawGlow(c, rgb(0x000000, 0.5), std::max(1.0, r * 0.12), [&](Canvas& l) {
        starPath(l.cr(), cx + r * 0.04, cy + r * 0.08, r, inner, 5);
        cairo_set_source_rgb(l.cr(), 0, 0, 0);
        cairo_fill(l.cr());
    });
    // Stroked before the facets, which cover its inner half; for r 40 the line is 4 wide and 2 of
    // it shows.
    starPath(cr, cx, cy, r, inner, 5);
    setSource(cr, rim);
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Ten facets: each arm split into a lit and a shaded half.
    for (int i = 0; i < 10; ++i) {
        // These angles must match starPath with 5 points and no rotation, or the facets leave the
        // rim.
        double a0 = -M_PI / 2 + i * M_PI / 5, a1 = -M_PI / 2 + (i + 1) * M_PI / 5;
        double r0 = (i % 2 == 0) ? r : inner, r1 = (i % 2 == 0) ? inner : r;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r0 * std::cos(a0), cy + r0 * std::sin(a0));
        cairo_line_to(cr, cx + r1 * std::cos(a1), cy + r1 * std::sin(a1));
        cairo_close_path(cr);
        double mid_a = (a0 + a1) / 2;
        double lightness = 0.5 + 0.5 * std::cos(mid_a - (-M_PI * 0.75));  // lit from the top left
        // Runs from dark through mid at 0.5 to light. The top arm's left half gets a lightness of
        // about 0.95 and its right half about 0.73, which makes the ridge between them visible.
        Rgba col = lightness > 0.5 ? mix(mid, light, (lightness - 0.5) * 2) : mix(dark, mid, lightness * 2);
        setSource(cr, col);
        cairo_fill(cr);
    }
    // A small glint.
    cairo_arc(cr, cx - r * 0.22, cy - r * 0.25, r * 0.1, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_fill(cr);
}
