#pragma once
// Drawing helpers shared by every family of pictures, so that title screen,
// board, panels, buttons and text pictures share one look: deep indigo night,
// glassy panels with a gold rim, gem-cut buttons, gold headlines.
#include <string>
#include <vector>

#include "Canvas.h"
#include "FontLib.h"

namespace theme {
extern const Rgba kNightTop, kNightBottom;  // backgrounds
extern const Rgba kGoldLight, kGoldDark;
extern const Rgba kTextDark;
}  // namespace theme

struct TextStyle {
    Face face = Face::Display;
    double size = 32;
    Rgba fill{1, 1, 1, 1};
    Rgba fillBottom{1, 1, 1, 1};  // vertical gradient from fill (top) to this
    bool gradient = false;
    Rgba outline{0, 0, 0, 0};
    double outlineWidth = 0;
    Rgba shadow{0, 0, 0, 0};
    double shadowDx = 0, shadowDy = 0, shadowBlur = 0;
    Rgba glow{0, 0, 0, 0};
    double glowRadius = 0;
    double tracking = 0;  // extra space between letters
};

// Ready-made styles of the game.
TextStyle headlineStyle(double size);  // gold, outlined, glowing
TextStyle labelStyle(double size);     // white with a dark outline
TextStyle captionStyle(double size);   // light gold captions
TextStyle bodyStyle(double size);      // dark sentences on light balloons
TextStyle buttonStyle(double size);    // white on buttons

enum class Align { Left, Centre, Right };

double textWidth(const TextStyle& s, const std::string& utf8);
// Draws one line with its baseline at y; x is the left edge, centre or right
// edge by align.
void drawText(Canvas& c, const std::string& utf8, double x, double y, const TextStyle& s, Align align = Align::Left);
// Largest size (down to minSize) at which the text fits in maxWidth.
double fitSize(TextStyle s, const std::string& utf8, double maxWidth, double minSize = 8);
// Word wrap on spaces and '\n'.
std::vector<std::string> wrapText(const TextStyle& s, const std::string& utf8, double maxWidth);
// Ends the generation with a message when words laid out in a box need more
// room than it has (used and room in the same units, pixels of the box), so
// that a longer text never ships cut off or spilling over its picture.
void requireFits(const char* box, const char* words, double used, double room);
// Lines centred (or left) in a box, vertically centred; returns the block height.
double drawTextBlock(Canvas& c, const std::string& utf8, double x, double y, double w, double h, const TextStyle& s,
                     double lineHeight, Align align = Align::Centre);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void verticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation = 0);

// A glassy dark panel with a gold rim.
void drawPanel(Canvas& c, double x, double y, double w, double h, double radius);
// The night background with faint facets, shared by every menu screen.
void drawNightBackground(Canvas& c, unsigned seed);
// A soft glow (blurred copy) of whatever is drawn by paint, in colour tint.
template <typename F>
void drawGlow(Canvas& c, Rgba tint, double radius, F paint)
{
    Canvas layer(c.width(), c.height());
    paint(layer);
    layer.blur(radius);
    layer.tintAlphaMask(tint);
    layer.paintOnto(c, 0, 0);
}

enum class Metal { Bronze, Silver, Gold };
// A faceted star medal of the given metal, centred.
void drawStar(Canvas& c, double cx, double cy, double r, Metal m);

// Small deterministic random generator for textures.
class Rng {
public:
    explicit Rng(unsigned seed) : mState(seed * 2654435761u + 1) {}
    unsigned next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return mState;
    }
    double uniform() { return (next() & 0xFFFFFF) / double(0x1000000); }
    double range(double a, double b) { return a + (b - a) * uniform(); }

private:
    unsigned mState;
};
