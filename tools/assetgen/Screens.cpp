// Full-screen pictures and large panels: backgrounds, title screen, board,
// dialog, help.
#include <cmath>

#include "Families.h"
#include "JewelGeometry.h"
#include "PlayerTexts.h"

using namespace jewelgeo;

namespace {
// A few loose pieces lying around the edges of the splash and the title
// screen. The title screen's buttons cover (65..345, 384..484),
// (301..659, 251..367) and (615..895, 384..484): no piece lies there.
void scatterPieces(Canvas& c, double alpha)
{
    struct Loose {
        int type, colour;
        double x, y, scale;
    };
    const Loose pieces[] = {{3, 0, -30, 470, 0.62},  {8, 2, 110, 560, 0.5}, {0, 3, 26, 318, 0.45},
                            {10, 1, 760, 500, 0.55}, {2, 4, 900, 420, 0.5}, {0, 5, 700, 590, 0.4}};
    Canvas layer(c.width(), c.height());
    for (const Loose& p : pieces) drawJewelPiece(layer, pieceCells(p.type), p.colour, p.x, p.y, p.scale);
    layer.paintOnto(c, 0, 0, alpha);
}

void drawGroundGlow(Canvas& c, double cy, double rx, Rgba col)
{
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, cy);
    cairo_scale(cr, 1, 0.25);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, col.a);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// A rounded box, filled, with a rim 2 wide.
void rimmedBox(cairo_t* cr, double x, double y, double w, double h, double r, Rgba fill, Rgba rim)
{
    roundedRect(cr, x, y, w, h, r);
    setSource(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setSource(cr, rim);
    cairo_stroke(cr);
}

constexpr double kLogoWidth = 790, kLogoBaseline = 232;
}  // namespace

void drawMenuBackground(Canvas& c)
{
    drawNightBackground(c, 11);
    drawGroundGlow(c, 640, 520, rgb(0x7a4dd8, 0.35));
}

void drawLevelBackground(Canvas& c)
{
    drawNightBackground(c, 23);
    cairo_t* cr = c.cr();
    // A band behind the difficulty buttons.
    rimmedBox(cr, 170, 8, 620, 94, 20, {0.05, 0.03, 0.16, 0.55}, {0.9, 0.72, 0.35, 0.5});
    drawGroundGlow(c, 640, 480, rgb(0x3563d6, 0.3));
}

void drawGameBackground(Canvas& c)
{
    drawNightBackground(c, 37);
    cairo_t* cr = c.cr();
    // The board: 8 x 6 cells of 96 from (27, 27) in a gold frame.
    const double bx = 27, by = 27, bw = 8 * kCell, bh = 6 * kCell;
    drawGlow(c, rgb(0x000000, 0.7), 12, [&](Canvas& l) {
        roundedRect(l.cr(), bx - 12, by - 8, bw + 24, bh + 26, 18);
        cairo_set_source_rgb(l.cr(), 0, 0, 0);
        cairo_fill(l.cr());
    });
    roundedRect(cr, bx - 13, by - 13, bw + 26, bh + 26, 18);
    verticalGradient(cr, by - 13, by + bh + 13, theme::kGoldLight, rgb(0x9a5a10));
    cairo_fill(cr);
    roundedRect(cr, bx - 8, by - 8, bw + 16, bh + 16, 13);
    verticalGradient(cr, by, by + bh, rgb(0x2b1f5c), rgb(0x150f35));
    cairo_fill(cr);
    // Each cell a shallow slot, so the grid reads even where no piece lies.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            double cx = bx + kCell * x, cy = by + kCell * y;
            roundedRect(cr, cx + 3, cy + 3, kCell - 6, kCell - 6, 8);
            verticalGradient(cr, cy, cy + kCell, rgb(0x0c0826), rgb(0x1d1648));
            cairo_fill(cr);
            roundedRect(cr, cx + 3.5, cy + 3.5, kCell - 7, kCell - 7, 8);
            cairo_set_line_width(cr, 1);
            cairo_set_source_rgba(cr, 0.6, 0.55, 1.0, 0.16);
            cairo_stroke(cr);
        }
    // The side panel: level, map, moves, record, and room for the buttons.
    drawPanel(c, 810, 6, 144, 330, 14);
    // A rule between the moves with their star row (stars down to y 266) and
    // the record (its label's letters from y 273).
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.9, 0.72, 0.35, 0.45);
    cairo_move_to(cr, 822, 269.25);
    cairo_line_to(cr, 942, 269.25);
    cairo_stroke(cr);
    // The map's frame around (818, 77)-(946, 173), kept above the "Moves"
    // label whose letters start at y 178.
    rimmedBox(cr, 815.5, 74.5, 133, 101, 4, {0.02, 0.01, 0.08, 0.85}, {0.9, 0.72, 0.35, 0.8});
    // Behind the three buttons.
    roundedRect(cr, 816, 338, 140, 294, 16);
    cairo_set_source_rgba(cr, 0.04, 0.02, 0.12, 0.45);
    cairo_fill(cr);
}

void drawMainMenu(Canvas& c)
{
    drawNightBackground(c, 5);
    drawGroundGlow(c, 640, 560, rgb(0x7a4dd8, 0.45));
    scatterPieces(c, 0.9);
    drawTitleLogo(c, 480, kLogoBaseline, kLogoWidth, LogoPart::Whole);
    TextStyle tag = captionStyle(26);
    tag.tracking = 3;
    drawText(c, "a sliding jewel puzzle", 480, 600, tag, Align::Centre);
}

void drawMainMenuGlow(Canvas& c)
{
    // The same letters as on the title screen, shifted by where the glow is
    // drawn, blurred into a halo.
    Canvas mask(c.width(), c.height());
    const double x = 480 - kLogoGlowX, baseline = kLogoBaseline - kLogoGlowY;
    drawTitleLogo(mask, x, baseline, kLogoWidth, LogoPart::Rim);
    mask.blur(12);
    // The menu adds the glow at up to full strength: over the letters' faces
    // only a quarter of it, so their colours stay and the halo pulses round
    // them instead of washing them white.
    Canvas faces(c.width(), c.height());
    drawTitleLogo(faces, x, baseline, kLogoWidth, LogoPart::Faces);
    faces.multiplyAlpha(0.75);
    cairo_t* m = mask.cr();
    cairo_save(m);
    cairo_set_operator(m, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(m, faces.surface(), 0, 0);
    cairo_paint(m);
    cairo_restore(m);
    mask.tintAlphaMask(rgb(0xffe9b0, 0.8));
    mask.paintOnto(c, 0, 0);
}

void drawSplash(Canvas& c)
{
    drawNightBackground(c, 3);
    drawGroundGlow(c, 420, 420, rgb(0x7a4dd8, 0.5));
    scatterPieces(c, 0.8);
    drawTitleLogo(c, 480, 330, 700, LogoPart::Whole);
    TextStyle tag = captionStyle(28);
    tag.tracking = 3;
    drawText(c, "a sliding jewel puzzle", 480, 400, tag, Align::Centre);
    drawText(c, "by the Facetfall contributors", 480, 590, labelStyle(22), Align::Centre);
}

void drawDialog(Canvas& c)
{
    drawPanel(c, 8, 8, c.width() - 16, c.height() - 20, 26);
}

void drawHelp(Canvas& c)
{
    drawPanel(c, 4, 4, c.width() - 8, c.height() - 12, 22);
    // Left: a small board where a blue piece slides onto its two markers.
    cairo_t* cr = c.cr();
    const double s = 0.52, ox = 34, oy = 36, cell = kCell * s;
    roundedRect(cr, ox - 6, oy - 6, cell * 5 + 12, cell * 5 + 12 - cell * 0, 10);
    cairo_set_source_rgba(cr, 0.03, 0.02, 0.1, 0.7);
    cairo_fill(cr);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            roundedRect(cr, ox + cell * x + 2, oy + cell * y + 2, cell - 4, cell - 4, 5);
            cairo_set_source_rgba(cr, 0.6, 0.55, 1.0, 0.10);
            cairo_fill(cr);
        }
    Canvas tiles(8 * kTile, 6 * kTile);
    drawTargetTiles(tiles);
    auto marker = [&](int x, int y, int colour) {
        Canvas one(kTile, kTile);
        tiles.copyRegion(one, 0, colour * kTile, kTile, kTile, 0, 0);
        cairo_save(cr);
        cairo_translate(cr, ox + cell * x + cell / 2 - kTile * s * 0.75, oy + cell * y + cell / 2 - kTile * s * 0.75);
        cairo_scale(cr, s * 1.5, s * 1.5);
        cairo_set_source_surface(cr, one.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    };
    marker(3, 3, 0);
    marker(4, 3, 0);
    marker(1, 1, 2);
    drawJewelPiece(c, pieceCells(1), 0, ox, oy + cell * 3, s);             // blue pair, to slide right
    drawJewelPiece(c, pieceCells(0), 2, ox + cell * 1, oy + cell * 1, s);  // red, already home
    drawObstacleAt(c, ox + cell * 2 + 9 * s, oy + cell * 2 + 9 * s, s);
    // The slide arrow.
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 0.9, 0.5, 0.95);
    double ay = oy + cell * 3.5;
    cairo_move_to(cr, ox + cell * 2.1, ay);
    cairo_line_to(cr, ox + cell * 2.7, ay);
    cairo_stroke(cr);
    cairo_move_to(cr, ox + cell * 2.92, ay);
    cairo_line_to(cr, ox + cell * 2.62, ay - 11);
    cairo_line_to(cr, ox + cell * 2.62, ay + 11);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Right: the rules.
    double tx = 330, tw = c.width() - tx - 30;
    TextStyle head = captionStyle(26);
    TextStyle body = labelStyle(19);
    body.face = Face::Body;
    body.outlineWidth = 1.5;
    double y = 48;
    for (const texts::Rule& r : texts::kHelpRules) {
        drawText(c, r.head, tx, y, head, Align::Left);
        y += 28;
        for (const std::string& line : wrapText(body, r.text, tw)) {
            drawText(c, line, tx, y, body, Align::Left);
            y += 24;
        }
        y += 14;
    }
    // The last baseline, with the descenders below it, inside the panel.
    requireFits("the help picture's rules", texts::kHelpRules[2].text, y - 14 - 24 + 8, c.height() - 16);
}

void drawCreditsFade(Canvas& c, bool top)
{
    // The menu background where the fade lies, fading out towards the scroll.
    Canvas bg(960, 640);
    drawMenuBackground(bg);
    int y0 = top ? 173 : 412;
    bg.copyRegion(c, 200, y0, c.width(), c.height(), 0, 0);
    for (int y = 0; y < c.height(); ++y) {
        double t = y / double(c.height() - 1);
        double a = top ? 1 - t : t;
        a = a * a * (3 - 2 * a);
        for (int x = 0; x < c.width(); ++x) {
            // Soften the left and right ends too, so the band has no hard edge.
            double ex = std::min(x, c.width() - 1 - x) / 40.0;
            double e = std::min(1.0, ex);
            Rgba p = c.pixel(x, y);
            p.a *= a * e;
            c.setPixel(x, y, p);
        }
    }
}
