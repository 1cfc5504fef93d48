// The tutorial balloons. Each lies where its step puts it; the bubble keeps
// inside the area the player taps and its pointer ends where the balloon
// grows from, at the thing it talks about.
#include <algorithm>
#include <cmath>

#include "Families.h"
#include "PlayerTexts.h"

namespace {
// Where each balloon's words go; the words are in PlayerTexts.h.
struct Balloon {
    double x0, y0, x1, y1;  // the bubble inside the picture
    double tipX, tipY;      // pointer tip; negative: no pointer
    int colour;             // of the small jewel in its corner
};

const Balloon kBalloons[6] = {
    // At (381, 40), tapped from (465, 51): points right at the map.
    {86, 13, 416, 162, 438, 80, 0},
    // At (168, 72), tapped from (167, 87): points left onto the board.
    {26, 17, 412, 164, 6, 97, 1},
    // At (114, 395): points down right at the piece to move.
    {8, 8, 496, 112, 542, 134, 2},
    // At (331, 395), tapped from (416, 406): points right at the hint button.
    {87, 13, 492, 162, 517, 80, 3},
    // At (241, 241), tapped from (251, 251): over the middle of the board.
    {12, 12, 472, 174, -1, -1, 4},
    // At (381, 40), like the first: points right at the map.
    {86, 13, 416, 162, 438, 80, 3},
};

void bubblePath(cairo_t* cr, const Balloon& b)
{
    const double r = 18;
    roundedRect(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, r);
    if (b.tipX < 0) return;
    // A wedge from the nearest side to the tip.
    double cx = std::clamp(b.tipX, b.x0 + r + 14, b.x1 - r - 14);
    double cy = std::clamp(b.tipY, b.y0 + r + 14, b.y1 - r - 14);
    cairo_new_sub_path(cr);
    if (b.tipX > b.x1 - 2) {
        cairo_move_to(cr, b.x1 - 4, cy - 16);
        cairo_line_to(cr, b.tipX, b.tipY);
        cairo_line_to(cr, b.x1 - 4, cy + 16);
    } else if (b.tipX < b.x0 + 2) {
        cairo_move_to(cr, b.x0 + 4, cy - 16);
        cairo_line_to(cr, b.tipX, b.tipY);
        cairo_line_to(cr, b.x0 + 4, cy + 16);
    } else {
        cairo_move_to(cr, cx - 30, b.y1 - 4);
        cairo_line_to(cr, b.tipX, b.tipY);
        cairo_line_to(cr, cx + 4, b.y1 - 4);
    }
    cairo_close_path(cr);
}
}  // namespace

void drawTutorialBalloon(Canvas& c, int index)
{
    const Balloon& b = kBalloons[index];
    cairo_t* cr = c.cr();
    drawGlow(c, rgb(0x000000, 0.55), 5, [&](Canvas& l) {
        cairo_save(l.cr());
        cairo_translate(l.cr(), 2, 4);
        bubblePath(l.cr(), b);
        cairo_set_source_rgb(l.cr(), 0, 0, 0);
        cairo_fill(l.cr());
        cairo_restore(l.cr());
    });
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    bubblePath(cr, b);
    verticalGradient(cr, b.y0, b.y1, rgb(0xfffbef), rgb(0xf3e3bd));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    verticalGradient(cr, b.y0, b.y1, rgb(0xe8b64a), rgb(0xa86412));
    cairo_stroke(cr);
    // The wedge's seam with the bubble is painted over.
    roundedRect(cr, b.x0 + 1.5, b.y0 + 1.5, b.x1 - b.x0 - 3, b.y1 - b.y0 - 3, 17);
    verticalGradient(cr, b.y0, b.y1, rgb(0xfffbef), rgb(0xf3e3bd));
    cairo_fill(cr);
    // A small jewel in the corner; never the white one, which at this size
    // reads as a grey box.
    drawJewelPiece(c, {{0, 0}}, b.colour, b.x0 + 10, b.y0 + 10, 0.26);
    const texts::Balloon& words = texts::kTutorialBalloons[index];
    TextStyle s = bodyStyle(21);
    double textX = b.x0 + 44, textW = b.x1 - b.x0 - 60;
    double actionH = words.action ? 28 : 0;
    std::vector<std::string> lines = wrapText(s, words.text, textW);
    double lineH = 26, block = lines.size() * lineH + actionH;
    requireFits("a tutorial balloon", words.text, block, b.y1 - b.y0 - 12);
    double y = b.y0 + (b.y1 - b.y0 - block) / 2 + 19;
    for (const std::string& line : lines) {
        drawText(c, line, textX, y, s, Align::Left);
        y += lineH;
    }
    if (words.action) {
        TextStyle a = bodyStyle(18);
        a.face = Face::BodyBlack;
        a.fill = rgb(0xa0560c);
        drawText(c, words.action, b.x1 - 18, y + 4, a, Align::Right);
    }
}
