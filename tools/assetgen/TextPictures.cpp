// Pictures of words: headlines, labels, captions and the credits.
#include <cmath>

#include "Families.h"

namespace {
TextStyle styleFor(TextKind kind, double size)
{
    switch (kind) {
        case TextKind::Headline:
            return headlineStyle(size);
        case TextKind::Caption:
        case TextKind::Topic:
            return captionStyle(size);
        // Every other kind, Person among them, gets the label style.
        default:
            return labelStyle(size);
    }
}

// The size tried before fitting to the width. Headlines grow with the picture's height, captions
// stop at 40 and the default at 30, while Topic and Person ignore the height. At h = 60 a headline
// and a caption both get 37.2 and a default label 30.
double naturalSize(TextKind kind, double h)
{
    switch (kind) {
        case TextKind::Headline:
            return h * 0.62;
        case TextKind::Caption:
            return std::min(40.0, h * 0.62);
        case TextKind::Topic:
            return 32;
        case TextKind::Person:
            return 27;
        default:
            return std::min(30.0, h * 0.62);
    }
}
}  // namespace

void drawWords(Canvas& c, const std::string& text, TextKind kind, Align align, double baseline)
{
    double w = c.width(), h = c.height();
    TextStyle s = styleFor(kind, naturalSize(kind, h));
    // Room at each side for the outline and part of the glow, which reach beyond the letters and
    // would be cut at the picture's edge.
    double margin = s.outlineWidth + s.glowRadius * 0.6 + 3;
    s.size = fitSize(s, text, w - 2 * margin);
    // The headline style is built anew for the fitted size, so that it belongs to the size really
    // drawn, and is then fitted once more against the same margin.
    if (kind == TextKind::Headline) s = headlineStyle(s.size), s.size = fitSize(s, text, w - 2 * margin);
    // A negative baseline asks for vertical centring, with the letters taken as 0.66 of the size
    // tall. For h = 60 and size 30 it is (60 + 19.8) / 2 = 39.9.
    if (baseline < 0) baseline = (h + s.size * 0.66) / 2;
    // x is the point the alignment refers to: the left edge, the right edge or the middle of the
    // text.
    double x = align == Align::Left ? margin : align == Align::Right ? w - margin : w / 2;
    drawText(c, text, x, baseline, s, align);
}

void drawDifficultyWord(Canvas& c, const std::string& word)
{
    // Written 24 units in, so it stands clear of the level number before it.
    TextStyle s = captionStyle(26);
    drawText(c, word, 24, 24, s, Align::Left);
}

void drawResetScoresText(Canvas& c)
{
    TextStyle s = labelStyle(26);
    s.face = Face::Body;
    drawTextBlock(c, "All stars, records and statistics will be erased.\nThis cannot be undone.", 10, 0, c.width() - 20,
                  c.height(), s, 36);
}

void drawSolveWarningText(Canvas& c)
{
    TextStyle s = labelStyle(26);
    s.face = Face::Body;
    drawTextBlock(c, "The computer solves it from the start:\nthe moves you have made are lost.", 10, 0, c.width() - 20,
                  c.height(), s, 36);
}

void drawCreditsDevelopedBy(Canvas& c)
{
    drawText(c, "Developed by", c.width() / 2.0, 42, captionStyle(30), Align::Centre);
    drawText(c, "the Facetfall contributors", c.width() / 2.0, 88, labelStyle(34), Align::Centre);
}

void drawMakerLogo(Canvas& c)
{
    // Four jewels in a square beside the team's name: the team's mark.
    double h = c.height(), cell = (h - 16) / 2, scale = cell / 96.0;
    const int colours[4] = {0, 2, 1, 3};
    // k % 2 picks the column and k / 2 the row. The scale relates the cell to a 96-unit board
    // cell: at h = 112 a cell is 48 and the scale 0.5.
    for (int k = 0; k < 4; ++k) drawJewelPiece(c, {{0, 0}}, colours[k], 8 + (k % 2) * cell, 8 + (k / 2) * cell, scale);
    TextStyle s = headlineStyle(54);
    // The words start just past the square of side h that holds the jewels, so they move along
    // when the height changes.
    drawText(c, "Facetfall", h + 4, h * 0.60, s, Align::Left);
    TextStyle t = captionStyle(22);
    t.tracking = 9;
    drawText(c, "TEAM", h + 10, h * 0.88, t, Align::Left);
}

void drawTitleLogo(Canvas& c, double x, double baseline, double width, LogoPart part)
{
    TextStyle s;
    s.face = Face::Display;
    s.size = 100;
    s.tracking = 2;
    // Everything below is measured in multiples of this fitted size, so the logo keeps its
    // proportions at any width. All parts share the fit, so Rim and Faces drawn with the same x,
    // baseline and width line up with each other.
    s.size = fitSize(s, "FACETFALL", width);
    double size = s.size;
    if (part == LogoPart::Rim) {
        // Only the rim: the glow rings the letters rather than whitening them.
        s.fill = {1, 1, 1, 0.35};
        s.outline = {1, 1, 1, 1};
        s.outlineWidth = size * 0.07;
        drawText(c, "FACETFALL", x, baseline, s, Align::Centre);
        return;
    }
    if (part == LogoPart::Faces) {
        s.fill = {1, 1, 1, 1};
        drawText(c, "FACETFALL", x, baseline, s, Align::Centre);
        return;
    }
    // Letters cut from gems: a cool gradient, facet lines, a gold rim.
    TextStyle back = s;
    // The layers are painted from back to front. This dark one has the widest outline, 0.075 of
    // the size against 0.04 for the gold, so a dark edge stays visible around the gold rim.
    back.outline = rgb(0x2a1400);
    back.outlineWidth = size * 0.075;
    back.fill = rgb(0x2a1400);
    back.shadow = rgb(0x000000, 0.7);
    back.shadowDy = size * 0.05;
    back.shadowBlur = size * 0.05;
    drawText(c, "FACETFALL", x, baseline, back, Align::Centre);
    TextStyle rim = s;
    rim.outline = theme::kGoldDark;
    rim.outlineWidth = size * 0.04;
    rim.gradient = true;
    rim.fill = theme::kGoldLight;
    rim.fillBottom = theme::kGoldDark;
    drawText(c, "FACETFALL", x, baseline, rim, Align::Centre);
    // The gem face inside each letter, clipped to the letters.
    Canvas face(c.width(), c.height());
    TextStyle inner = s;
    // Only the coverage of these letters matters: they are the mask for the gem colours, and the
    // white itself is replaced below.
    inner.fill = {1, 1, 1, 1};
    inner.outline = {0, 0, 0, 0};
    drawText(face, "FACETFALL", x, baseline, inner, Align::Centre);
    Canvas gem(c.width(), c.height());
    cairo_t* g = gem.cr();
    // The colours run across six times the size, centred on x, so they stay in place relative to
    // the word at any scale.
    cairo_pattern_t* p = cairo_pattern_create_linear(x - size * 3, 0, x + size * 3, 0);
    cairo_pattern_add_color_stop_rgb(p, 0.0, 0.25, 0.45, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.85, 0.25, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 0.65, 0.95, 0.25, 0.30);
    cairo_pattern_add_color_stop_rgb(p, 1.0, 1.0, 0.78, 0.15);
    cairo_set_source(g, p);
    cairo_paint(g);
    cairo_pattern_destroy(p);
    // Facets: light from the top, dark at the bottom, diagonal cut lines.
    verticalGradient(g, baseline - size * 0.72, baseline, rgb(0xffffff, 0.30), rgb(0x000020, 0.35));
    cairo_paint(g);
    cairo_set_line_width(g, 2);
    // The lines start well left of the word because each leans right by 0.8 of the size on its way
    // up. They go from x - 7.4 to x + 5.58 sizes along the bottom, spaced 0.22 apart.
    for (double k = -20; k < 40; ++k) {
        cairo_move_to(g, x - size * 3 + k * size * 0.22, baseline + 10);
        cairo_line_to(g, x - size * 3 + k * size * 0.22 + size * 0.8, baseline - size * 0.8);
    }
    cairo_set_source_rgba(g, 1, 1, 1, 0.16);
    cairo_stroke(g);
    // A lighter band over the top 0.2 of the letters' height range, like light caught on an upper
    // facet.
    cairo_rectangle(g, 0, baseline - size * 0.72, c.width(), size * 0.2);
    cairo_set_source_rgba(g, 1, 1, 1, 0.18);
    cairo_fill(g);
    cairo_t* fc = face.cr();
    // IN keeps the gem only where the letters have coverage and clears everything else on the
    // canvas. That is why it is done on a canvas of its own: on c it would wipe out the background
    // and the rim.
    cairo_set_operator(fc, CAIRO_OPERATOR_IN);
    cairo_set_source_surface(fc, gem.surface(), 0, 0);
    cairo_paint(fc);
    // Laid over the gold layer last, so the rim shows only outside the letters' faces.
    face.paintOnto(c, 0, 0);
}
