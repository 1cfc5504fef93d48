// Sparkles, star particles, page dots, stars and bulbs.
#include <cmath>

#include "Families.h"

// Frame f has t = f / 8, so life peaks at 1 in frame 4, where the long rays reach cel / 2, just to
// the cel's edge. At both ends the halo and the centre dot vanish, but the rays keep a quarter of
// their length and 0.3 of their opacity, so those frames are not empty. The cels are width / 9
// wide and equally high.
void drawGlintFrames(Canvas& c)
{
    // Nine frames: a four-pointed sparkle that flares up, turns a little and
    // fades, with a soft halo. White, so the game can tint it.
    int frames = 9, cel = c.width() / frames;
    for (int f = 0; f < frames; ++f) {
        double t = f / double(frames - 1);
        double life = std::sin(t * M_PI);  // 0 -> 1 -> 0
        double size = cel * 0.5 * (0.25 + 0.75 * life);
        double cx = f * cel + cel / 2.0, cy = cel / 2.0;
        cairo_t* cr = c.cr();
        cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, size * 0.75);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 1, 0.55 * life);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 1, 0);
        cairo_set_source(cr, halo);
        cairo_arc(cr, cx, cy, size * 0.75, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(halo);
        for (int ray = 0; ray < 2; ++ray) {
            // Turns by 0.6 radians over the nine frames. The second set of rays is 45 degrees off
            // the first, shorter and fainter.
            double angle = t * 0.6 + ray * M_PI / 4;
            double len = ray == 0 ? size : size * 0.55;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, angle);
            for (int k = 0; k < 4; ++k) {
                // The quarter turns add up. Cairo fixes points in place as they are added, so the
                // four petals collect in one path and the single fill below does not double the
                // opacity where they meet.
                cairo_rotate(cr, M_PI / 2);
                cairo_move_to(cr, 0, -len);
                cairo_curve_to(cr, len * 0.06, -len * 0.2, len * 0.2, -len * 0.06, len * 0.001, 0);
                cairo_curve_to(cr, -len * 0.2, -len * 0.06, -len * 0.06, -len * 0.2, 0, -len);
            }
            cairo_set_source_rgba(cr, 1, 1, 1, (ray == 0 ? 0.95 : 0.6) * (0.3 + 0.7 * life));
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // The floor of 0.8 keeps the dot from shrinking to nothing on small cels.
        cairo_arc(cr, cx, cy, std::max(0.8, size * 0.09), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, life);
        cairo_fill(cr);
    }
}

// Draws four white shapes in a row of square cels, so the canvas should be four times as wide as
// high. A shape is first drawn on its own layer, because its blurred copy has to lie underneath
// the sharp one.
void drawStarParticles(Canvas& c)
{
    int cel = c.height();
    for (int k = 0; k < 4; ++k) {
        double cx = k * cel + cel / 2.0, cy = cel / 2.0;
        Canvas layer(c.width(), c.height());
        cairo_t* lc = layer.cr();
        switch (k) {
            case 0:
                starPath(lc, cx, cy, cel * 0.42, cel * 0.18, 5);
                break;
            case 1:
                starPath(lc, cx, cy, cel * 0.45, cel * 0.10, 4);
                break;
            case 2:
                starPath(lc, cx, cy, cel * 0.40, cel * 0.22, 6, 0.3);
                break;
            default:
                // A tall diamond, 0.84 of the cel high and 0.44 wide.
                cairo_move_to(lc, cx, cy - cel * 0.42);
                cairo_line_to(lc, cx + cel * 0.22, cy);
                cairo_line_to(lc, cx, cy + cel * 0.42);
                cairo_line_to(lc, cx - cel * 0.22, cy);
                cairo_close_path(lc);
                break;
        }
        cairo_set_source_rgba(lc, 1, 1, 1, 1);
        cairo_fill(lc);
        Canvas glow(c.width(), c.height());
        // Blurs a copy and leaves the layer sharp for the last paint.
        layer.paintOnto(glow, 0, 0);
        glow.blur(3);
        glow.paintOnto(c, 0, 0, 0.8);
        layer.paintOnto(c, 0, 0);
    }
}

// Both states share centre and radius, so switching does not move the dot. The radius of 0.26 of
// the width leaves nearly a quarter of the width free on both sides for the glow.
void drawSweepDot(Canvas& c, bool filled)
{
    cairo_t* cr = c.cr();
    double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() * 0.26;
    if (filled) {
        drawGlow(c, rgb(0xffd56b, 0.9), 4, [&](Canvas& l) {
            cairo_arc(l.cr(), cx, cy, r, 0, 2 * M_PI);
            cairo_set_source_rgb(l.cr(), 1, 1, 1);
            cairo_fill(l.cr());
        });
        // The light end of the gradient sits up and to the left of the centre, which makes the
        // disc look round. Its offset of about 0.46 r keeps it inside the outer circle.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, 0.5, cx, cy, r);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.98, 0.85);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.90, 0.60, 0.12);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.05, 0.03, 0.15, 0.75);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgba(cr, 0.9, 0.75, 0.4, 0.8);
        cairo_stroke(cr);
    }
}

// From 80 wide on, a soft glow fills the background and the radius is taken as 0.40 of the width
// instead of 0.46 of the shorter side. A canvas 100 square gets r = 40 with the star's centre at y
// = 52, a canvas 40 square gets r = 18.4 without a glow. The small drop offsets the star's box,
// which lies above its centre point.
void drawStarPicture(Canvas& c, Metal m)
{
    double r = std::min(c.width(), c.height()) * 0.46;
    if (c.width() >= 80) {
        // Big result stars get rays behind them.
        cairo_t* cr = c.cr();
        double cx = c.width() / 2.0, cy = c.height() / 2.0;
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, c.width() / 2.0);
        Rgba tint = m == Metal::Gold ? rgb(0xffe27a) : m == Metal::Silver ? rgb(0xe8f0ff) : rgb(0xffb477);
        cairo_pattern_add_color_stop_rgba(p, 0, tint.r, tint.g, tint.b, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, tint.r, tint.g, tint.b, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        r = c.width() * 0.40;
    }
    drawStar(c, c.width() / 2.0, c.height() / 2.0 + r * 0.05, r, m);
}

void drawRowStar(Canvas& c, Metal m)
{
    // The star's tips start 18.5 units in from the left edge: the level
    // number's last advance and its outline reach 16 under the picture. On the
    // board the number past the gold threshold starts right at the picture's
    // right edge, so the star ends 4 before it. Its middle stands 21 below the
    // top, level with the digits written beside it; the rest of the square
    // stays empty.
    const double radius = 15.5, left = 18.5, middleY = 21;
    const double halfWidth = radius * std::sin(2 * M_PI / 5);
    // The star's box is centred 0.095 r above its centre point.
    drawStar(c, left + halfWidth + 1, middleY + radius * 0.095, radius, m);
}

void drawBulbPicture(Canvas& c)
{
    // A light bulb: the computer found the way. Scales with the canvas.
    double s = std::min(c.width(), c.height()) / 120.0;
    double cx = c.width() / 2.0, cy = c.height() / 2.0 - 8 * s;
    cairo_t* cr = c.cr();
    // Only pictures over 60 on the shorter side get the halo. It is painted before the scaling
    // below, so its radius carries the factor s itself.
    if (s > 0.5) {
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 60 * s);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.55, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.55, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // From here on coordinates and line widths are in units of a 120 square picture, with the
    // origin 8 units above the canvas's middle.
    cairo_scale(cr, s, s);
    // Glass.
    cairo_move_to(cr, -16, 26);
    cairo_curve_to(cr, -18, 10, -38, 2, -38, -18);
    cairo_curve_to(cr, -38, -40, -20, -52, 0, -52);
    cairo_curve_to(cr, 20, -52, 38, -40, 38, -18);
    cairo_curve_to(cr, 38, 2, 18, 10, 16, 26);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(-10, -28, 4, 0, -18, 44);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 0.92);
    cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.78, 0.18);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so it can be released once it has been
    // set and used.
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.45, 0.25, 0.02);
    cairo_stroke(cr);
    // Filament.
    cairo_move_to(cr, -9, 20);
    cairo_line_to(cr, -9, -6);
    cairo_curve_to(cr, -9, -16, 9, -16, 9, -6);
    cairo_line_to(cr, 9, 20);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.85, 0.45, 0.05);
    cairo_stroke(cr);
    // Screw base.
    for (int k = 0; k < 3; ++k) {
        // Three bands 8 high at steps of 9 leave a gap of 1, which their dark outlines cover. The
        // middle band is slightly lighter.
        roundedRect(cr, -17, 28 + k * 9, 34, 8, 3);
        cairo_set_source_rgb(cr, 0.55 + 0.1 * (k % 2), 0.58 + 0.1 * (k % 2), 0.66 + 0.1 * (k % 2));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgb(cr, 0.18, 0.18, 0.24);
        cairo_stroke(cr);
    }
    // Shine.
    cairo_move_to(cr, -24, -22);
    cairo_curve_to(cr, -24, -34, -14, -42, -4, -42);
    cairo_set_line_width(cr, 5);
    // Set this late, the round cap affects only the shine; the restore below then drops it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}
