// Every button picture: gem-cut faces with a gold rim and a readable label.
#include <cmath>

#include "Families.h"
#include "JewelGeometry.h"

namespace {
// Hue::Grey has no case of its own and takes the default grey, which is how drawDifficultyButtons
// gets its unchosen faces. A hue added without a case would come out grey too.
Rgba hueColour(Hue h)
{
    switch (h) {
        case Hue::Teal:
            return rgb(0x1b9fb5);
        case Hue::Gold:
            return rgb(0xe09a16);
        case Hue::Violet:
            return rgb(0x7a4dd8);
        case Hue::Green:
            return rgb(0x2aa84a);
        case Hue::Blue:
            return rgb(0x3563d6);
        case Hue::Red:
            return rgb(0xd13f3a);
        default:
            return rgb(0x6a6780);
    }
}

// A rectangle with cut corners: the outline of a step-cut stone.
void cutRect(cairo_t* cr, double x, double y, double w, double h, double cut)
{
    // Only adds the path; the caller sets a source and fills. The corners are cut at 45 degrees,
    // so cut must not exceed half the shorter side, or the edges cross. With w = 100 and cut = 16
    // the top edge runs from x + 16 to x + 84.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + cut, y);
    cairo_line_to(cr, x + w - cut, y);
    cairo_line_to(cr, x + w, y + cut);
    cairo_line_to(cr, x + w, y + h - cut);
    cairo_line_to(cr, x + w - cut, y + h);
    cairo_line_to(cr, x + cut, y + h);
    cairo_line_to(cr, x, y + h - cut);
    cairo_line_to(cr, x, y + cut);
    cairo_close_path(cr);
}

// Weighs the channels into one grey (the weights add up to 1), then compresses and lifts it with a
// little extra blue. Black becomes 0.05, 0.05, 0.08 and white 0.85, 0.85, 0.93, so results stay in
// range. Alpha is kept.
Rgba desaturate(Rgba c)
{
    double g = 0.3 * c.r + 0.55 * c.g + 0.15 * c.b;
    return {g * 0.8 + 0.05, g * 0.8 + 0.05, g * 0.85 + 0.08, c.a};
}

// The given size is only the starting point: fitSize replaces it with the one found for maxW,
// using the same style that is then drawn. Normal and pressed labels look alike; only Disabled
// changes the colours.
void drawLabel(Canvas& c, const std::string& label, double cx, double baseline, double maxW, double size,
               ButtonLook look)
{
    TextStyle s = buttonStyle(size);
    s.size = fitSize(s, label, maxW);
    if (look == ButtonLook::Disabled) {
        s.fill = rgb(0xb8b6c4);
        s.fillBottom = rgb(0x9896a8);
        s.outline = rgb(0x2a2838, 0.9);
    }
    drawText(c, label, cx, baseline, s, Align::Centre);
}

// Simple vector icons for the board's buttons, centred at (cx, cy).
void drawIcon(cairo_t* cr, int icon, double cx, double cy, double s, Rgba col)
{
    // Save and restore keep the shift, scale, round caps and joins out of the caller's later
    // drawing. Line widths are set under the scale, so s enlarges the strokes along with the
    // shape.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Draws the shape twice: a dark stroke 7.5 wide, then the colour 4 wide on top, which leaves
    // 1.75 units of dark edge on both sides. Filled parts get their edge from an extra stroke in
    // the first pass only.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            cairo_set_source_rgba(cr, 0.05, 0.04, 0.15, 0.9);
        else
            setSource(cr, col);
        double lw = pass == 0 ? 7.5 : 4;
        cairo_set_line_width(cr, lw);
        switch (icon) {
            case 0:  // undo: an arrow curling back to the left
                // Runs from about 142 degrees through the bottom, the right side and the top to
                // -108 degrees. It ends near (-1.8, -5.6), just right of the arrowhead's straight
                // side at x = -4.
                cairo_arc_negative(cr, 1, 3, 9, 0.5 * M_PI + 0.9, -0.6 * M_PI);
                cairo_stroke(cr);
                cairo_move_to(cr, -12, -9);
                cairo_line_to(cr, -4, -13);
                cairo_line_to(cr, -4, -3);
                cairo_close_path(cr);
                if (pass == 0) cairo_stroke_preserve(cr);
                cairo_fill(cr);
                break;
            case 1:  // hint: a small bulb
                // The arc goes over the top from 144 to 396 degrees and leaves the bottom open;
                // the lines to y = 8 close it into the neck.
                cairo_arc(cr, 0, -3, 9, 0.8 * M_PI, 2.2 * M_PI);
                cairo_line_to(cr, 4, 8);
                cairo_line_to(cr, -4, 8);
                cairo_close_path(cr);
                if (pass == 0) cairo_stroke_preserve(cr);
                cairo_fill(cr);
                cairo_move_to(cr, -4, 13);
                cairo_line_to(cr, 4, 13);
                cairo_stroke(cr);
                break;
            case 2:  // menu: three bars
                for (int k = -1; k <= 1; ++k) {
                    // The bars are 7 apart, so their 7.5 wide dark strokes merge. One stroke call
                    // covers the three, so the translucent overlaps are not darkened twice.
                    cairo_move_to(cr, -11, k * 7);
                    cairo_line_to(cr, 11, k * 7);
                }
                cairo_stroke(cr);
                break;
            default:  // back: an arrow to the left
                cairo_move_to(cr, 11, 0);
                cairo_line_to(cr, -9, 0);
                cairo_move_to(cr, -2, -8);
                cairo_line_to(cr, -10, 0);
                cairo_line_to(cr, -2, 8);
                cairo_stroke(cr);
                break;
        }
    }
    cairo_restore(cr);
}
}  // namespace

// Paints from back to front: shadow, rim, body, facets, table, gloss; a changed order would hide
// the finer layers. The rim ends 2 above y + h, while the shadow's shape reaches 2 below it even
// before it is softened, so callers must leave a margin at the foot.
void drawButtonFace(Canvas& c, double x, double y, double w, double h, Hue hue, ButtonLook look)
{
    cairo_t* cr = c.cr();
    Rgba base = hueColour(hue);
    if (look == ButtonLook::Disabled) base = desaturate(base);
    if (look == ButtonLook::Pressed) base = darken(base, 0.18);
    // The corner cut grows with the height until it is capped at 16, from about h = 73. A face 60
    // high gets 13.2.
    double cut = std::min(h * 0.22, 16.0);
    if (look != ButtonLook::Pressed)
        drawGlow(c, rgb(0x000000, 0.55), 4, [&](Canvas& l) {
            cutRect(l.cr(), x + 1, y + 4, w - 2, h - 2, cut);
            cairo_set_source_rgb(l.cr(), 0, 0, 0);
            cairo_fill(l.cr());
        });
    // Rim.
    cutRect(cr, x, y, w, h - 2, cut);
    Rgba rimTop = look == ButtonLook::Disabled ? rgb(0xcfcbd8) : theme::kGoldLight;
    Rgba rimBottom = look == ButtonLook::Disabled ? rgb(0x6d6a7c) : rgb(0xa86412);
    verticalGradient(cr, y, y + h, rimTop, rimBottom);
    cairo_fill(cr);
    // Body: a table with cut facets around it.
    double b = 3.5, f = std::min(9.0, h * 0.14);
    // b is the width of rim left showing and f the depth of the facets. At h = 60, f is 8.4 and
    // cut - f is 4.8. That difference stays positive for a positive height, since 0.22 h exceeds
    // 0.14 h and the cap of 16 exceeds 9; the inner corners below rely on it.
    double ix = x + b, iy = y + b, iw = w - 2 * b, ih = h - 2 - 2 * b;
    cutRect(cr, ix, iy, iw, ih, cut - 1.5);
    verticalGradient(cr, iy, iy + ih, lighten(base, 0.32), darken(base, 0.38));
    cairo_fill(cr);
    // Facets: top light, bottom dark.
    double tx = ix + f, ty = iy + f, tw = iw - 2 * f, th = ih - 2 * f;
    // A trapezium between the body's top edge, inside its cut corners, and the table's top edge.
    // The translucent white lets the body's gradient show through, and a pressed face gets 0.12 of
    // it instead of 0.30, which dulls the lit edge.
    cairo_move_to(cr, ix + cut - 1.5, iy);
    cairo_line_to(cr, ix + iw - cut + 1.5, iy);
    cairo_line_to(cr, tx + tw - (cut - f) * 0.6, ty);
    cairo_line_to(cr, tx + (cut - f) * 0.6, ty);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, look == ButtonLook::Pressed ? 0.12 : 0.30);
    cairo_fill(cr);
    cairo_move_to(cr, ix + cut - 1.5, iy + ih);
    cairo_line_to(cr, ix + iw - cut + 1.5, iy + ih);
    cairo_line_to(cr, tx + tw - (cut - f) * 0.6, ty + th);
    cairo_line_to(cr, tx + (cut - f) * 0.6, ty + th);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0, 0, 0.05, 0.28);
    cairo_fill(cr);
    // Table.
    cutRect(cr, tx, ty, tw, th, std::max(2.0, (cut - f) * 0.6));
    verticalGradient(cr, ty, ty + th, lighten(base, look == ButtonLook::Pressed ? 0.05 : 0.16), darken(base, 0.12));
    cairo_fill(cr);
    // Gloss over the upper half of the table.
    if (look != ButtonLook::Pressed) {
        // Inset by 2 at the sides and 1 at the top, so a thin line of the table stays visible
        // around the gloss. The floor of 2 keeps the corners cut on faces under 50 high, where
        // (cut - f) * 0.5 would drop below it.
        cutRect(cr, tx + 2, ty + 1, tw - 4, th * 0.45, std::max(2.0, (cut - f) * 0.5));
        verticalGradient(cr, ty, ty + th * 0.45, rgb(0xffffff, 0.30), rgb(0xffffff, 0.04));
        cairo_fill(cr);
    }
}

// The side and bottom margins are inset, the top one 0.6 of it, which leaves more room for the
// shadow below. With h = 100 and inset = 10 the face starts at 6 and is 84 high; the label starts
// at size 33.6 with its baseline at 6 + 42 + 12.6 = 60.6.
void drawBigButton(Canvas& c, const std::string& label, bool pressed, Hue hue, double inset)
{
    double w = c.width(), h = c.height();
    // Pressed buttons are drawn 4 lower-right by the game; the face itself
    // only darkens.
    drawButtonFace(c, inset, inset * 0.6, w - 2 * inset, h - inset * 1.6, hue,
                   pressed ? ButtonLook::Pressed : ButtonLook::Normal);
    double faceH = h - inset * 1.6;
    drawLabel(c, label, w / 2, inset * 0.6 + faceH / 2 + faceH * 0.15, w - 2 * inset - 36, faceH * 0.40,
              pressed ? ButtonLook::Pressed : ButtonLook::Normal);
}

// Lays the cels out three to a row in table order: cel i goes to column i % 3, row i / 3, so Retry
// (7) lands in column 1, row 2. Reordering a table therefore moves the pictures. Sheet 1 has
// twelve cels; other sheet numbers draw the six of sheet2.
void drawMenuButtonSheet(Canvas& c, int sheet)
{
    using namespace jewelgeo;
    struct Cel {
        const char* label;
        Hue hue;
        ButtonLook look;
        double artX, artW;  // where the face sits inside the cel
    };
    const double fx = 12, fw = kMenuButtonW - 24;
    const Cel sheet1[12] = {
        {"Statistics", Hue::Teal, ButtonLook::Normal, fx, fw},  {"Settings", Hue::Teal, ButtonLook::Normal, fx, fw},
        {"Credits", Hue::Teal, ButtonLook::Normal, fx, fw},     {"Next", Hue::Green, ButtonLook::Normal, fx, fw},
        {"Help", Hue::Teal, ButtonLook::Normal, fx, fw},        {"Tutorial", Hue::Violet, ButtonLook::Normal, fx, fw},
        {"Back", Hue::Violet, ButtonLook::Normal, fx, fw},      {"Retry", Hue::Gold, ButtonLook::Normal, fx, fw},
        {"Reset scores", Hue::Red, ButtonLook::Normal, fx, fw}, {"Levels", Hue::Blue, ButtonLook::Normal, fx, fw},
        {"Solve", Hue::Gold, ButtonLook::Normal, fx, fw},       {"Restart", Hue::Blue, ButtonLook::Normal, fx, fw},
    };
    // The reset dialog places its two buttons 60 and 12 right of the halves'
    // centres; their faces sit at the left of the cel so they stand symmetric.
    const Cel sheet2[6] = {
        {"Options", Hue::Teal, ButtonLook::Normal, fx, fw},   {"Resume", Hue::Green, ButtonLook::Normal, fx, fw},
        {"Restart", Hue::Blue, ButtonLook::Disabled, fx, fw}, {"Solve", Hue::Gold, ButtonLook::Disabled, fx, fw},
        {"Reset", Hue::Red, ButtonLook::Normal, 1, 240},      {"Cancel", Hue::Teal, ButtonLook::Normal, 1, 240},
    };
    const Cel* cels = sheet == 1 ? sheet1 : sheet2;
    int count = sheet == 1 ? 12 : 6;
    for (int i = 0; i < count; ++i) {
        double x = (i % 3) * kMenuButtonW, y = (i / 3) * kMenuButtonH;
        const Cel& cel = cels[i];
        double fh = kMenuButtonH - 14;
        // A canvas of its own clips the cel's shadow at the cel's edge, so nothing spills into the
        // neighbours.
        Canvas one(kMenuButtonW, kMenuButtonH);
        drawButtonFace(one, cel.artX, 6, cel.artW, fh, cel.hue, cel.look);
        // drawLabel takes a baseline, so the text is dropped 13 below the middle of the face to
        // look centred. The 40 taken off the width leaves 20 free on both sides.
        drawLabel(one, cel.label, cel.artX + cel.artW / 2, 6 + fh / 2 + 13, cel.artW - 40, 38, cel.look);
        one.paintOnto(c, x, y);
    }
}

// Four rows by two columns, normal on the left and pressed on the right, with one layout for both.
// The cel size is a whole-number division, so a canvas not divisible by 2 across and 4 down would
// keep an unpainted strip.
void drawGameButtons(Canvas& c)
{
    const char* labels[4] = {"Undo", "Hint", "Menu", "Back"};
    const Hue hues[4] = {Hue::Blue, Hue::Gold, Hue::Violet, Hue::Violet};
    int cw = c.width() / 2, ch = c.height() / 4;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) {
            ButtonLook look = col == 0 ? ButtonLook::Normal : ButtonLook::Pressed;
            Canvas one(cw, ch);
            drawButtonFace(one, 6, 4, cw - 12, ch - 10, hues[row], look);
            // The row number serves as the icon number, and row 3 reaches drawIcon's default
            // arrow. The icon's middle at 30 and the label's baseline at 70 are fixed, so they do
            // not follow a change of the cel height.
            drawIcon(one.cr(), row == 3 ? 3 : row, cw / 2.0, 30, 1.1, rgb(0xffffff));
            drawLabel(one, labels[row], cw / 2.0, 70, cw - 24, 24, look);
            one.paintOnto(c, col * cw, row * ch);
        }
}

void drawRedoButton(Canvas& c)
{
    // The undo button's arrow turned the other way, on a small face of its hue.
    int cw = c.width() / 2, ch = c.height();
    for (int col = 0; col < 2; ++col) {
        ButtonLook look = col == 0 ? ButtonLook::Normal : ButtonLook::Pressed;
        Canvas one(cw, ch);
        drawButtonFace(one, 4, 3, cw - 8, ch - 8, Hue::Blue, look);
        cairo_t* cr = one.cr();
        cairo_save(cr);
        // The rim spans y 3 to ch - 7, and this point is its middle, ch / 2 - 2. The shift must
        // come before the flip: the other way round the flip would mirror the shift too and put
        // the arrow left of the cel. The icon is then drawn at the origin so it turns about its
        // own middle.
        cairo_translate(cr, cw / 2.0, (ch - 6) / 2.0 + 1);
        cairo_scale(cr, -1, 1);
        drawIcon(cr, 0, 0, 0, 1.0, rgb(0xffffff));
        cairo_restore(cr);
        one.paintOnto(c, col * cw, 0);
    }
}

// Sizes come from the width alone, so the canvas should be square, and wider than 12 for the inner
// disc to have a radius. Discs of r - 3 and r - 6 leave a gold rim 3 wide.
void drawHintCountBadge(Canvas& c)
{
    // A gold-rimmed dark disc that the board writes the number into.
    double w = c.width(), r = w / 2;
    cairo_t* cr = c.cr();
    drawGlow(c, rgb(0x000000, 0.6), 3, [&](Canvas& l) {
        cairo_arc(l.cr(), r, r + 2, r - 4, 0, 2 * M_PI);
        cairo_set_source_rgb(l.cr(), 0, 0, 0);
        cairo_fill(l.cr());
    });
    cairo_arc(cr, r, r, r - 3, 0, 2 * M_PI);
    verticalGradient(cr, 0, w, theme::kGoldLight, rgb(0xa86412));
    cairo_fill(cr);
    cairo_arc(cr, r, r, r - 6, 0, 2 * M_PI);
    verticalGradient(cr, 0, w, rgb(0x3a2a78), rgb(0x140c34));
    cairo_fill(cr);
}

// On a canvas kMenuButtonH high this gives the same face and label position as the Reset and
// Cancel cels of drawMenuButtonSheet. The numbers are repeated here, so change both together. The
// face needs at least 241 of width.
void drawDialogButton(Canvas& c, const std::string& label, Hue hue)
{
    // As the reset dialog's cels: the face at the left of a menu-button cel.
    const double artX = 1, artW = 240, fh = c.height() - 14;
    drawButtonFace(c, artX, 6, artW, fh, hue, ButtonLook::Normal);
    drawLabel(c, label, artX + artW / 2, 6 + fh / 2 + 13, artW - 40, 38, ButtonLook::Normal);
}

void drawScrollButtons(Canvas& c)
{
    int cw = c.width() / 3, ch = c.height() / 2;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            ButtonLook look = col == 0 ? ButtonLook::Normal : col == 1 ? ButtonLook::Pressed : ButtonLook::Disabled;
            Canvas one(cw, ch);
            drawButtonFace(one, 3, 3, cw - 6, ch - 8, Hue::Violet, look);
            cairo_t* cr = one.cr();
            // dir makes both arrows from one triangle: row 0 has its tip at cx - 10 and its base
            // at cx + 7, row 1 the reverse. cy is the middle of the rim, which spans 3 to ch - 7.
            double cx = cw / 2.0, cy = (ch - 4) / 2.0, dir = row == 0 ? -1 : 1;
            cairo_move_to(cr, cx + dir * 10, cy);
            cairo_line_to(cr, cx - dir * 7, cy - 13);
            cairo_line_to(cr, cx - dir * 7, cy + 13);
            cairo_close_path(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 4);
            cairo_set_source_rgba(cr, 0.05, 0.03, 0.15, 0.9);
            // The path is kept for the fill, which then hides the inner half of this stroke and
            // leaves 2 of dark edge outside.
            cairo_stroke_preserve(cr);
            if (look == ButtonLook::Disabled)
                cairo_set_source_rgb(cr, 0.72, 0.70, 0.78);
            else
                cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
            one.paintOnto(c, col * cw, row * ch);
        }
}

// The columns mean unchosen and chosen here, not normal and pressed, so both use
// ButtonLook::Normal. Labels go straight to drawText at size 28 without drawLabel's fitting, so a
// longer word has to be checked against the width.
void drawDifficultyButtons(Canvas& c)
{
    const char* labels[3] = {"Easy", "Normal", "Hard"};
    const Hue hues[3] = {Hue::Green, Hue::Blue, Hue::Red};
    int cw = c.width() / 2, ch = c.height() / 3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            Canvas one(cw, ch);
            bool chosen = col == 1;
            // The halo goes down before the face, which covers its middle and leaves only the
            // spread around the edge.
            if (chosen)
                drawGlow(one, rgb(0xffe08a, 0.8), 5, [&](Canvas& l) {
                    roundedRect(l.cr(), 6, 5, cw - 12, ch - 12, 10);
                    cairo_set_source_rgb(l.cr(), 1, 1, 1);
                    cairo_fill(l.cr());
                });
            drawButtonFace(one, 6, 5, cw - 12, ch - 12, chosen ? hues[row] : Hue::Grey, ButtonLook::Normal);
            TextStyle s = buttonStyle(28);
            if (!chosen) {
                s.fill = rgb(0xd6d3e4);
                s.fillBottom = rgb(0xb0adc4);
            }
            drawText(one, labels[row], cw / 2.0, ch / 2.0 + 7, s, Align::Centre);
            one.paintOnto(c, col * cw, row * ch);
        }
}

// The box is drawn the same way in both states and the tick is laid on top, so switching does not
// shift it. The tick's points scale with the canvas; the line widths and corner radius do not.
void drawCheckbox(Canvas& c, bool checked)
{
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    roundedRect(cr, 3, 3, w - 6, h - 6, 8);
    verticalGradient(cr, 3, h - 3, rgb(0x0d0a26), rgb(0x2b2160));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    verticalGradient(cr, 0, h, theme::kGoldLight, theme::kGoldDark);
    cairo_stroke(cr);
    if (checked) {
        // A tick 7 wide for the glow, then a crisp one 6 wide over it. Path and line settings are
        // given twice because the glow is drawn on the canvas passed to the callback.
        drawGlow(c, rgb(0x7dffa0, 0.9), 3, [&](Canvas& l) {
            cairo_t* lc = l.cr();
            cairo_move_to(lc, w * 0.24, h * 0.52);
            cairo_line_to(lc, w * 0.43, h * 0.72);
            cairo_line_to(lc, w * 0.78, h * 0.27);
            cairo_set_line_width(lc, 7);
            cairo_set_line_cap(lc, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(lc, CAIRO_LINE_JOIN_ROUND);
            cairo_set_source_rgb(lc, 1, 1, 1);
            cairo_stroke(lc);
        });
        cairo_move_to(cr, w * 0.24, h * 0.52);
        cairo_line_to(cr, w * 0.43, h * 0.72);
        cairo_line_to(cr, w * 0.78, h * 0.27);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 6);
        cairo_set_source_rgb(cr, 0.55, 1.0, 0.62);
        cairo_stroke(cr);
    }
}

// Layers shadow, coloured frame, dark panel 5 inside it, recess and caption strip at fixed
// coordinates, so the picture does not scale with the canvas. Difficulty 0 is green, 1 blue, other
// values red. These repeat hueColour's values for the Easy, Normal and Hard buttons, so a change
// there must be made here as well.
void drawLevelButton(Canvas& c, int difficulty)
{
    // The visible tile covers (21, 21)-(199, 165); the level picture lies over
    // it at (29, 29) with its cells centred on (110, 79) and the caption below.
    Rgba base = difficulty == 0 ? rgb(0x2aa84a) : difficulty == 1 ? rgb(0x3563d6) : rgb(0xd13f3a);
    cairo_t* cr = c.cr();
    double x = 21, y = 21, w = 178, h = 144;
    drawGlow(c, rgb(0x000000, 0.6), 5, [&](Canvas& l) {
        roundedRect(l.cr(), x + 1, y + 5, w - 2, h - 2, 14);
        cairo_set_source_rgb(l.cr(), 0, 0, 0);
        cairo_fill(l.cr());
    });
    roundedRect(cr, x, y, w, h, 14);
    verticalGradient(cr, y, y + h, lighten(base, 0.35), darken(base, 0.35));
    cairo_fill(cr);
    roundedRect(cr, x + 5, y + 5, w - 10, h - 10, 10);
    verticalGradient(cr, y, y + h, rgb(0x130e35), rgb(0x2a215e));
    cairo_fill(cr);
    // The board's recess for the thumbnail: 8 x 6 cells of 14 around (110, 79),
    // its foot under the caption strip.
    roundedRect(cr, 110 - 60, 79 - 46, 120, 86, 5);
    // The cells take x 54 to 166 and start at y 37, so the recess leaves 4 free at the left, right
    // and top. It ends at 119, 3 below the strip's top edge.
    cairo_set_source_rgba(cr, 0.02, 0.01, 0.08, 0.55);
    cairo_fill(cr);
    // The caption strip, centred on the level number's digits (y 120..144:
    // written at 117 in the picture laid at 29, 29), with or without a star.
    roundedRect(cr, x + 10, 116, w - 20, 32, 8);
    // The strip spans y 116 to 148, so its middle, 132, is also that of the digits. It is
    // translucent and has to follow the recess to lie over its foot.
    setSource(cr, Rgba{base.r, base.g, base.b, 0.45});
    cairo_fill(cr);
}

// Vertical positions are taken from the width too, so the canvas should be square. At w = 50 the
// gold disc has radius 21 and the red one 18, which leaves a rim of 3.
void drawCloseButton(Canvas& c)
{
    double w = c.width();
    cairo_t* cr = c.cr();
    drawGlow(c, rgb(0x000000, 0.6), 4, [&](Canvas& l) {
        cairo_arc(l.cr(), w / 2 + 1, w / 2 + 3, w * 0.40, 0, 2 * M_PI);
        cairo_set_source_rgb(l.cr(), 0, 0, 0);
        cairo_fill(l.cr());
    });
    cairo_arc(cr, w / 2, w / 2, w * 0.42, 0, 2 * M_PI);
    verticalGradient(cr, 0, w, theme::kGoldLight, theme::kGoldDark);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, w / 2, w * 0.36, 0, 2 * M_PI);
    verticalGradient(cr, 0, w, rgb(0xf06a5a), rgb(0x8e1c16));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Dark strokes 9 wide go first, then white ones of 5.5, leaving 1.75 of dark edge. Both arms
    // are in one path, so the translucent dark colour is not laid twice where they cross.
    for (int pass = 0; pass < 2; ++pass) {
        double d = w * 0.15;
        cairo_move_to(cr, w / 2 - d, w / 2 - d);
        cairo_line_to(cr, w / 2 + d, w / 2 + d);
        cairo_move_to(cr, w / 2 + d, w / 2 - d);
        cairo_line_to(cr, w / 2 - d, w / 2 + d);
        cairo_set_line_width(cr, pass == 0 ? 9 : 5.5);
        if (pass == 0)
            cairo_set_source_rgba(cr, 0.25, 0.02, 0.02, 0.8);
        else
            cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    }
}

// The box stretches with the canvas, while the corners, rim width and pen mark keep their size.
// The mark is placed from the right edge and takes x from w - 31 to w - 14.
void drawTextbox(Canvas& c)
{
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    roundedRect(cr, 2, 2, w - 4, h - 4, 10);
    verticalGradient(cr, 0, h, rgb(0x090720), rgb(0x221a50));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    verticalGradient(cr, 0, h, theme::kGoldLight, theme::kGoldDark);
    cairo_stroke(cr);
    // A pen mark at the right edge, where names stop.
    cairo_move_to(cr, w - 22, h / 2 - 9);
    cairo_line_to(cr, w - 14, h / 2 - 1);
    cairo_line_to(cr, w - 25, h / 2 + 10);
    cairo_line_to(cr, w - 31, h / 2 + 12);
    cairo_line_to(cr, w - 29, h / 2 + 6);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 0.85, 0.45, 0.7);
    cairo_fill(cr);
}
