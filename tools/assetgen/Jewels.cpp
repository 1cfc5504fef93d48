// Jewels, obstacles and everything that shows a colour of the puzzle.
//
// A piece is drawn by the board from small sprites: one jewel per cell, joins
// between linked neighbours, inner corners and centres of 2x2 blocks, each
// drawn over the last. Every sprite here is cut from one ideal picture of a
// small piece (a "configuration"), rendered per pixel: the piece is the union
// of its cells shrunk by 7 on every side and joined across linked edges; its
// outer 14 units are cut facets, lit from the top left, and the inside is the
// flat table with the colour's own engraved pattern. Because every pixel of a
// sprite is the pixel the whole piece has there, the sprites close up exactly.
#include <algorithm>
#include <cmath>
#include <set>

#include "Families.h"
#include "JewelGeometry.h"
#include "base/Grid.h"

using namespace jewelgeo;

namespace {
// The jewel colours: blue, green, red, yellow, magenta, white.
const Rgba kBase[6] = {{0.18, 0.40, 1.00, 1}, {0.14, 0.78, 0.30, 1}, {0.94, 0.15, 0.19, 1},
                       {1.00, 0.79, 0.10, 1}, {0.84, 0.22, 0.90, 1}, {0.84, 0.88, 0.97, 1}};

struct Config {
    std::set<std::pair<int, int>> cells;
    bool occ(int i, int j) const { return cells.count({i, j}) > 0; }
};

// One axis of the lattice: the core of cell i, or the gap between i and i+1.
struct Seg {
    bool gap;
    int i;
    double lo, hi;
};
Seg core(int i)
{
    return {false, i, kCell * i + kInset + 0.0, kCell * i + kCell - kInset + 0.0};
}
Seg gapAfter(int i)
{
    return {true, i, kCell * i + kCell - kInset + 0.0, kCell * (i + 1) + kInset + 0.0};
}

Seg segAt(double x)
{
    int i = static_cast<int>(std::floor(x / kCell));
    double u = x - kCell * i;
    if (u < kInset) return gapAfter(i - 1);
    if (u >= kCell - kInset) return gapAfter(i);
    return core(i);
}

bool inside(const Config& c, const Seg& sx, const Seg& sy)
{
    if (!sx.gap && !sy.gap) return c.occ(sx.i, sy.i);
    if (sx.gap && !sy.gap) return c.occ(sx.i, sy.i) && c.occ(sx.i + 1, sy.i);
    if (!sx.gap && sy.gap) return c.occ(sx.i, sy.i) && c.occ(sx.i, sy.i + 1);
    return c.occ(sx.i, sy.i) && c.occ(sx.i + 1, sy.i) && c.occ(sx.i, sy.i + 1) && c.occ(sx.i + 1, sy.i + 1);
}

enum Dir { Up, Down, Left, Right, None };

// Chebyshev distance from (x, y) inside the piece to the outside, and which
// edge facet that nearest outside lies beyond.
double edgeDistance(const Config& c, double x, double y, Dir* dir)
{
    Seg px = segAt(x), py = segAt(y);
    double best = 1e9, bestSide = 1e9;
    *dir = None;
    // Only the lattice pieces of the neighbouring cells can be within a bevel.
    Seg xs[6], ys[6];
    for (int k = 0; k < 3; ++k) {
        xs[2 * k] = core(px.i - 1 + k);
        xs[2 * k + 1] = gapAfter(px.i - 1 + k);
        ys[2 * k] = core(py.i - 1 + k);
        ys[2 * k + 1] = gapAfter(py.i - 1 + k);
    }
    for (const Seg& sx : xs)
        for (const Seg& sy : ys) {
            if (inside(c, sx, sy)) continue;
            double dxl = sx.lo - x, dxr = x - sx.hi, dyu = sy.lo - y, dyd = y - sy.hi;
            double dx = std::max({dxl, dxr, 0.0}), dy = std::max({dyu, dyd, 0.0});
            double d = std::max(dx, dy), side = std::min(dx, dy);
            // On equal distance the outside straight across wins over one that
            // lies diagonally, or joins would show the mitres of lone cells.
            if (d < best || (d == best && side < bestSide)) {
                best = d;
                bestSide = side;
                if (dx >= dy)
                    *dir = (sx.hi <= x) ? Left : Right;
                else
                    *dir = (sy.hi <= y) ? Up : Down;
            }
        }
    return best;
}

double wrap(double v, double period)
{
    double r = std::fmod(v, period);
    return r < 0 ? r + period : r;
}

// Distance to the nearest engraved line of the colour's pattern (cell-local).
double patternDistance(int colour, double u, double v)
{
    auto diag = [](double w) {
        double m = wrap(w, 48);
        return std::min(m, 48 - m) / std::sqrt(2.0);
    };
    switch (colour) {
        case 0:
            return std::min(std::fabs(v - 35), std::fabs(v - 61));  // blue: level steps
        case 1:
            return std::min(std::fabs(u - 35), std::fabs(u - 61));  // green: upright steps
        case 2:
            return diag(u + v);  // red: rising diagonals
        case 3:
            return std::fabs(std::hypot(u - 48, v - 48) - 19);  // yellow: a ring
        case 4:
            return diag(u - v);  // magenta: falling diagonals
        default:
            return std::min(diag(u + v), diag(u - v));  // white: diamond lattice
    }
}

Rgba shadeJewel(int colour, double d, Dir dir, double x, double y)
{
    Rgba base = kBase[colour];
    double u = wrap(x, kCell), v = wrap(y, kCell);
    Rgba col;
    if (d < kBevel) {
        // Two rings of facets: a steep girdle outside, a flatter crown inside.
        bool girdle = d < 5;
        double t = d / kBevel;
        switch (dir) {
            case Up:
                col = girdle ? lighten(base, 0.66) : lighten(base, 0.34 + 0.12 * t);
                break;
            case Left:
                col = girdle ? lighten(base, 0.34) : lighten(base, 0.12 + 0.08 * t);
                break;
            case Right:
                col = girdle ? darken(base, 0.46) : darken(base, 0.24 - 0.06 * t);
                break;
            default:
                col = girdle ? darken(base, 0.62) : darken(base, 0.38 - 0.08 * t);
                break;
        }
        if (d >= 5 && d < 5.9 && (dir == Up || dir == Left)) col = lighten(col, 0.35);
        if (d < 1.0) col = darken(col, 0.55);
    } else {
        double wave = std::cos(2 * M_PI * (u - 34) / kCell) * std::cos(2 * M_PI * (v - 32) / kCell);
        col = wave > 0 ? lighten(base, 0.06 * wave) : darken(base, -0.06 * wave);
        // A bright rim where the table meets the facets, then a little depth.
        // (Kept within 4.5 units: every join sprite reaches that far past it.)
        if (d < kBevel + 1.3)
            col = (dir == Up || dir == Left) ? lighten(col, 0.45) : darken(col, 0.22);
        else if (d < kBevel + 4.5)
            col = darken(col, 0.16 * (kBevel + 4.5 - d) / 3.2);
        double p = patternDistance(colour, u, v);
        double line = std::clamp(1.3 - p, 0.0, 1.0);
        double halo = std::clamp(3.2 - p, 0.0, 1.0) * (1 - line);
        col = darken(col, 0.34 * line);
        col = lighten(col, 0.16 * halo);
        // A faint diagonal streak of reflected light across the table.
        double streak = std::cos(2 * M_PI * (u + v - 52) / kCell);
        if (streak > 0) col = lighten(col, 0.12 * std::pow(streak, 6));
    }
    // Gloss on the upper left of each cell.
    double gx = (u - 36) / 27, gy = (v - 30) / 17;
    double g = 1 - (gx * gx + gy * gy);
    if (g > 0) col = lighten(col, 0.30 * g * g);
    col.a = 1;
    return col;
}

// Renders the w x h region at (gx, gy) of a configuration into dst at (dx, dy).
void renderRegion(int colour, const Config& c, int gx, int gy, int w, int h, Canvas& dst, int dx, int dy)
{
    const int ss = 3;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sj = 0; sj < ss; ++sj)
                for (int si = 0; si < ss; ++si) {
                    double x = gx + i + (si + 0.5) / ss, y = gy + j + (sj + 0.5) / ss;
                    if (!inside(c, segAt(x), segAt(y))) continue;
                    Dir dir;
                    double d = edgeDistance(c, x, y, &dir);
                    Rgba s = shadeJewel(colour, d, dir, x, y);
                    r += s.r;
                    g += s.g;
                    b += s.b;
                    a += 1;
                }
            if (a > 0) dst.setPixel(dx + i, dy + j, {r / a, g / a, b / a, a / (ss * ss)});
        }
}

Config config(std::initializer_list<std::pair<int, int>> cells)
{
    Config c;
    c.cells.insert(cells.begin(), cells.end());
    return c;
}

// The sprite sheets, drawn once and shared by the files and the pictures that
// show whole pieces.
struct Sheets {
    Canvas jewels{2 * (kCell + 4), 3 * (kCell + 4)};
    Canvas horiz{2 * (2 * kBorderHalfW + 4), 3 * (kGem + 4)};
    Canvas vert{2 * (kGem + 4), 3 * (2 * kBorderHalfH + 4)};
    Canvas corners1{4 * (kCorner + 4), 3 * (kCorner + 4)};
    Canvas corners2{4 * (kCorner + 4), 3 * (kCorner + 4)};
    Canvas middle{2 * (kMiddle + 4), 3 * (kMiddle + 4)};

    Sheets()
    {
        const Config single = config({{0, 0}});
        const Config across = config({{0, 0}, {1, 0}});
        const Config down = config({{0, 0}, {0, 1}});
        const Config block = config({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        for (int c = 0; c < 6; ++c) {
            int col2 = c % 2, row2 = c / 2;
            renderRegion(c, single, 0, 0, kCell, kCell, jewels, col2 * (kCell + 4) + 2, row2 * (kCell + 4) + 2);
            // The board draws yellow's side joins 3 further right and the up joins
            // of blue and red 2 lower; each sprite is cut where it will land.
            int hx = kCell + JoinLeftX(kBorderHalfW, c);
            renderRegion(c, across, hx, kInset, 2 * kBorderHalfW, kGem, horiz, col2 * (2 * kBorderHalfW + 4) + 2,
                         row2 * (kGem + 4) + 2);
            int vy = kCell + JoinUpY(kBorderHalfH, c);
            renderRegion(c, down, kInset, vy, kGem, 2 * kBorderHalfH, vert, col2 * (kGem + 4) + 2,
                         row2 * (2 * kBorderHalfH + 4) + 2);
            // Inner corners: cel 2c is the right-hand corner, 2c + 1 the left-hand one.
            auto cel = [&](Canvas& sheet, int index, const Config& cf, int gx, int gy) {
                renderRegion(c, cf, gx, gy, kCorner, kCorner, sheet, (index % 4) * (kCorner + 4) + 2,
                             (index / 4) * (kCorner + 4) + 2);
            };
            const int far = FarCorner(kCorner);
            cel(corners2, 2 * c + 1, config({{1, 0}, {0, 1}, {1, 1}}), kCell + kInset, kCell + kInset);  // up + left
            cel(corners2, 2 * c, config({{0, 0}, {0, 1}, {1, 1}}), far, kCell + kInset);                 // up + right
            cel(corners1, 2 * c + 1, config({{0, 0}, {1, 0}, {1, 1}}), kCell + kInset, far);             // down + left
            cel(corners1, 2 * c, config({{0, 0}, {1, 0}, {0, 1}}), far, far);                            // down + right
            renderRegion(c, block, kMiddleOffset, kMiddleOffset, kMiddle, kMiddle, middle, col2 * (kMiddle + 4) + 2,
                         row2 * (kMiddle + 4) + 2);
        }
    }
};

Sheets& sheets()
{
    static Sheets s;
    return s;
}

void copySheet(Canvas& from, Canvas& to)
{
    from.copyRegion(to, 0, 0, from.width(), from.height(), 0, 0);
}
}  // namespace

void drawJewels(Canvas& c)
{
    copySheet(sheets().jewels, c);
}
void drawJewelBordersHoriz(Canvas& c)
{
    copySheet(sheets().horiz, c);
}
void drawJewelBordersVert(Canvas& c)
{
    copySheet(sheets().vert, c);
}
void drawJewelCorners(Canvas& c, bool bottom)
{
    copySheet(bottom ? sheets().corners1 : sheets().corners2, c);
}
void drawJewelMiddles(Canvas& c)
{
    copySheet(sheets().middle, c);
}

CellList pieceCells(int type)
{
    CellList cells;
    if (type < 0 || type >= kPieceTypeCount) return cells;
    for (int y = 0; y < 3 && kPieceShapeRows[type][y]; ++y)
        for (int x = 0; kPieceShapeRows[type][y][x]; ++x)
            if (kPieceShapeRows[type][y][x] == '#') cells.push_back({x, y});
    return cells;
}

// The board's recipe, on a canvas: jewels, joins, inner corners, centres.
void drawJewelPiece(Canvas& dst, const CellList& cells, int colour, double x, double y, double scale)
{
    std::set<std::pair<int, int>> s(cells.begin(), cells.end());
    auto has = [&](int i, int j) { return s.count({i, j}) > 0; };
    int maxX = 0, maxY = 0;
    for (auto [i, j] : cells) {
        maxX = std::max(maxX, i);
        maxY = std::max(maxY, j);
    }
    Canvas piece(kCell * (maxX + 1) + 8, kCell * (maxY + 1) + 8);
    const int o = 4;  // room for the joins' overhang
    Sheets& sh = sheets();
    int c = colour;
    auto blit = [&](Canvas& sheet, int cellW, int cellH, int index, int cols, int px, int py) {
        Canvas tmp(cellW, cellH);
        sheet.copyRegion(tmp, (index % cols) * (cellW + 4) + 2, (index / cols) * (cellH + 4) + 2, cellW, cellH, 0, 0);
        tmp.paintOnto(piece, px + o, py + o);
    };
    std::vector<std::pair<int, int>> order(cells.rbegin(), cells.rend());
    std::sort(order.begin(), order.end(),
              [](auto a, auto b) { return a.second != b.second ? a.second > b.second : a.first > b.first; });
    for (auto [i, j] : order) blit(sh.jewels, kCell, kCell, c, 2, kCell * i, kCell * j);
    for (auto [i, j] : order) {
        if (has(i - 1, j))
            blit(sh.horiz, 2 * kBorderHalfW, kGem, c, 2, kCell * i + JoinLeftX(kBorderHalfW, c), kCell * j + kInset);
        if (has(i, j - 1))
            blit(sh.vert, kGem, 2 * kBorderHalfH, c, 2, kCell * i + kInset, kCell * j + JoinUpY(kBorderHalfH, c));
    }
    for (auto [i, j] : order) {
        if (has(i, j - 1)) {
            if (has(i - 1, j))
                blit(sh.corners2, kCorner, kCorner, 2 * c + 1, 4, kCell * i + kInset, kCell * j + kInset);
            if (has(i + 1, j))
                blit(sh.corners2, kCorner, kCorner, 2 * c, 4, kCell * i + FarCorner(kCorner), kCell * j + kInset);
        }
        if (has(i, j + 1)) {
            if (has(i - 1, j))
                blit(sh.corners1, kCorner, kCorner, 2 * c + 1, 4, kCell * i + kInset, kCell * j + FarCorner(kCorner));
            if (has(i + 1, j))
                blit(sh.corners1, kCorner, kCorner, 2 * c, 4, kCell * i + FarCorner(kCorner),
                     kCell * j + FarCorner(kCorner));
        }
    }
    for (auto [i, j] : order)
        if (has(i + 1, j) && has(i, j + 1) && has(i + 1, j + 1))
            blit(sh.middle, kMiddle, kMiddle, c, 2, kCell * i + 49, kCell * j + 49);
    cairo_t* cr = dst.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, piece.surface(), -o, -o);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// ---- Glows -----------------------------------------------------------------

void drawSeamGlow(Canvas& c, Seam s)
{
    int w = c.width(), h = c.height();
    // Bright along the joining seam, soft everywhere the join covers.
    Canvas layer(w, h);
    cairo_t* cr = layer.cr();
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    switch (s) {
        case Seam::Horizontal: {
            double seam = kBorderHalfW + 7;
            cairo_rectangle(cr, seam - 5, 14, 10, h - 28);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_rectangle(cr, 14, 16, w - 28, h - 32);
            cairo_fill(cr);
            break;
        }
        case Seam::Vertical: {
            double seam = kBorderHalfH + 4;
            cairo_rectangle(cr, 14, seam - 5, w - 28, 10);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_rectangle(cr, 16, 14, w - 32, h - 28);
            cairo_fill(cr);
            break;
        }
        case Seam::Corner:
        case Seam::Middle: {
            double cx = w / 2.0, cy = h / 2.0;
            cairo_arc(cr, cx, cy, std::min(w, h) * 0.3, 0, 2 * M_PI);
            cairo_fill(cr);
            if (s == Seam::Middle) {
                cairo_rectangle(cr, cx - 5, 12, 10, h - 24);
                cairo_rectangle(cr, 12, cy - 5, w - 24, 10);
                cairo_fill(cr);
            }
            break;
        }
    }
    layer.blur(7);
    layer.paintOnto(c, 0, 0);
}

void drawPieceGlow(Canvas& c, int type)
{
    // The piece's own outline, grown a little and blurred: drawn 6 up-left of
    // the piece's corner it hugs the jewels.
    CellList cells = pieceCells(type);
    std::set<std::pair<int, int>> s(cells.begin(), cells.end());
    Canvas mask(c.width(), c.height());
    cairo_t* cr = mask.cr();
    const double off = 6, grow = 3;
    for (auto [i, j] : cells) {
        double x0 = off + kCell * i + kInset - grow, y0 = off + kCell * j + kInset - grow;
        double x1 = off + kCell * (i + 1) - kInset + grow, y1 = off + kCell * (j + 1) - kInset + grow;
        if (s.count({i - 1, j})) x0 = off + kCell * i;
        if (s.count({i + 1, j})) x1 = off + kCell * (i + 1);
        if (s.count({i, j - 1})) y0 = off + kCell * j;
        if (s.count({i, j + 1})) y1 = off + kCell * (j + 1);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    // Fill the small notches at 2x2 centres and at inner corners' gaps.
    for (auto [i, j] : cells)
        if (s.count({i + 1, j}) && s.count({i, j + 1}) && s.count({i + 1, j + 1})) {
            cairo_rectangle(cr, off + kCell * (i + 1) - 10, off + kCell * (j + 1) - 10, 20, 20);
            cairo_fill(cr);
        }
    Canvas ring(c.width(), c.height());
    mask.paintOnto(ring, 0, 0);
    ring.blur(5);
    // Brighter near the outline than inside: the blurred mask minus a fraction
    // of the sharp one.
    Canvas inner(c.width(), c.height());
    mask.paintOnto(inner, 0, 0);
    inner.blur(12);
    cairo_t* rc = ring.cr();
    cairo_set_operator(rc, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(rc, inner.surface(), 0, 0);
    cairo_paint_with_alpha(rc, 0.45);
    ring.paintOnto(c, 0, 0);
}

// ---- Obstacles ---------------------------------------------------------------

namespace {
double valueNoise(double x, double y, unsigned seed)
{
    auto h = [seed](int i, int j) {
        unsigned v = static_cast<unsigned>(i) * 374761393u + static_cast<unsigned>(j) * 668265263u + seed * 2246822519u;
        v = (v ^ (v >> 13)) * 1274126177u;
        return ((v ^ (v >> 16)) & 0xFFFF) / 65535.0;
    };
    int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    double fx = x - i, fy = y - j;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = h(i, j) + (h(i + 1, j) - h(i, j)) * fx;
    double b = h(i, j + 1) + (h(i + 1, j + 1) - h(i, j + 1)) * fx;
    return a + (b - a) * fy;
}

double stoneNoise(double x, double y)
{
    return 0.5 * valueNoise(x / 9, y / 9, 1) + 0.3 * valueNoise(x / 4, y / 4, 2) +
           0.2 * valueNoise(x / 1.6, y / 1.6, 3);
}

void drawStone(Canvas& c, double x0, double y0, double size)
{
    const double bevel = size * 0.13;
    int n = static_cast<int>(std::ceil(size));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            double x = i + 0.5, y = j + 0.5;
            double dl = x, dr = size - x, du = y, dd = size - y;
            // Chipped corners: cut diagonally.
            double chip = size * 0.12;
            if (x + y < chip || (size - x) + y < chip || x + (size - y) < chip || (size - x) + (size - y) < chip)
                continue;
            double d = std::min({dl, dr, du, dd});
            double n1 = stoneNoise(i * 96.0 / size, j * 96.0 / size);
            Rgba base = mix(rgb(0x5d5a63), rgb(0x8d8894), n1);
            Rgba col = base;
            if (d < bevel) {
                if (d == du)
                    col = lighten(base, 0.28);
                else if (d == dl)
                    col = lighten(base, 0.12);
                else if (d == dr)
                    col = darken(base, 0.28);
                else
                    col = darken(base, 0.45);
                if (d < 1.0) col = darken(col, 0.5);
            } else if (d < bevel + 1.2) {
                col = darken(base, 0.15);
            }
            c.setPixel(static_cast<int>(x0) + i, static_cast<int>(y0) + j, col);
        }
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_scale(cr, size / 78.0, size / 78.0);
    // Cracks.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double crack[][2] = {{20, 12}, {27, 25}, {24, 33}, {34, 44}, {33, 53}};
    const double crack2[][2] = {{66, 44}, {55, 47}, {49, 58}, {52, 66}};
    for (int pass = 0; pass < 2; ++pass) {
        cairo_set_line_width(cr, pass == 0 ? 2.4 : 1.1);
        if (pass == 0)
            cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        else
            cairo_set_source_rgba(cr, 0.12, 0.1, 0.14, 0.85);
        double shift = pass == 0 ? 0.9 : 0;
        cairo_move_to(cr, crack[0][0] + shift, crack[0][1] + shift);
        for (auto& p : crack) cairo_line_to(cr, p[0] + shift, p[1] + shift);
        cairo_move_to(cr, crack2[0][0] + shift, crack2[0][1] + shift);
        for (auto& p : crack2) cairo_line_to(cr, p[0] + shift, p[1] + shift);
        cairo_stroke(cr);
    }
    // Four iron studs: this one does not move.
    const double studs[4][2] = {{19, 19}, {59, 19}, {19, 59}, {59, 59}};
    for (auto& s : studs) {
        cairo_arc(cr, s[0] + 0.8, s[1] + 1.2, 4.6, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_fill(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(s[0] - 1.5, s[1] - 1.5, 0.5, s[0], s[1], 4.5);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.92, 0.92, 0.95);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.30, 0.30, 0.35);
        cairo_arc(cr, s[0], s[1], 4.2, 0, 2 * M_PI);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}
}  // namespace

void drawObstacle(Canvas& c)
{
    drawStone(c, 0, 0, c.width());
}

void drawObstacleAt(Canvas& dst, double x, double y, double scale)
{
    Canvas stone(78, 78);
    drawStone(stone, 0, 0, 78);
    cairo_t* cr = dst.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, stone.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// ---- Small colour squares: map, thumbnails, target markers -------------------

namespace {
// Small-scale form of each colour's pattern (period 4, so squares drawn 8
// apart to join them line up): true where the pattern darkens the square.
bool smallPattern(int colour, int x, int y)
{
    switch (colour) {
        case 0:
            return y % 4 == 1;  // level lines
        case 1:
            return x % 4 == 1;  // upright lines
        case 2:
            return (x + y) % 4 == 0;  // rising diagonals
        case 3:
            return x % 4 == 1 && y % 4 == 1;  // dots
        case 4:
            return ((x - y) % 4 + 4) % 4 == 0;  // falling diagonals
        default:
            return (x + y) % 4 == 0 || ((x - y) % 4 + 4) % 4 == 0;  // both diagonals
    }
}

void drawColourSquare(Canvas& c, int colour, int x0, int y0, int size)
{
    Rgba base = kBase[colour];
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i) {
            Rgba col = base;
            if (j == 0 || i == 0) col = lighten(base, 0.35);
            if (j == size - 1 || i == size - 1) col = darken(base, 0.35);
            bool edge = i == 0 || j == 0 || i == size - 1 || j == size - 1;
            if (!edge && smallPattern(colour, x0 + i, y0 + j)) col = darken(base, colour == 5 ? 0.30 : 0.38);
            c.setPixel(x0 + i, y0 + j, col);
        }
}
}  // namespace

void drawMapPieces(Canvas& c)
{
    for (int col = 0; col < 2; ++col) {
        int x = col * 16;
        // Row 0: a marked cell outside the stored solution: a pale square.
        for (int j = 1; j < 15; ++j)
            for (int i = 1; i < 15; ++i) c.setPixel(x + i, j, (i == 1 || j == 1) ? rgb(0xd8d4ee) : rgb(0xa8a2c8));
        for (int colour = 0; colour < 6; ++colour) drawColourSquare(c, colour, x + 1, 16 * (colour + 1) + 1, 14);
        // Row 7: an empty cell of the map, a dim recess.
        for (int j = 1; j < 15; ++j)
            for (int i = 1; i < 15; ++i) c.setPixel(x + i, 16 * 7 + j, rgb(0x0c0a24, (i == 1 || j == 1) ? 0.75 : 0.55));
        // Row 8: an obstacle's place, 14x14 in the corner (drawn one unit in).
        Canvas stone(14, 14);
        drawStone(stone, 0, 0, 14);
        stone.paintOnto(c, x, 16 * 8);
    }
}

void drawThumbnailPieces(Canvas& c)
{
    for (int colour = 0; colour < 6; ++colour) drawColourSquare(c, colour, 0, 14 * (colour + 1), 14);
    Canvas stone(14, 14);
    drawStone(stone, 0, 0, 14);
    stone.paintOnto(c, 0, 14 * 8);
}

void drawThumbnailShadow(Canvas& c)
{
    // The picture lies up-left of its cell by the margin; the shadow falls down
    // and right of the cell only, so a neighbour drawn later is never darkened.
    double m = (c.width() - 14) / 2.0;
    Canvas layer(c.width(), c.height());
    cairo_rectangle(layer.cr(), m + 2, m + 2, 14, 14);
    cairo_set_source_rgba(layer.cr(), 0, 0, 0.05, 1);
    cairo_fill(layer.cr());
    layer.blur(1.6);
    layer.multiplyAlpha(0.75);
    cairo_t* lc = layer.cr();
    // Nothing of the shadow over the cell's left or top neighbours.
    cairo_set_operator(lc, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(lc, 0, 0, m, c.height());
    cairo_rectangle(lc, 0, 0, c.width(), m);
    cairo_fill(lc);
    layer.paintOnto(c, 0, 0);
}

void drawTargetTiles(Canvas& c)
{
    const int t = kTile;
    for (int colour = 0; colour < 6; ++colour)
        for (int variant = 0; variant < 8; ++variant) {
            double x0 = variant * t, y0 = colour * t;
            Rgba base = kBase[colour];
            cairo_t* cr = c.cr();
            cairo_save(cr);
            cairo_translate(cr, x0 + t / 2.0, y0 + t / 2.0);
            // A recessed socket in the colour, its pattern inside, slightly turned
            // by variant so a field of markers looks hand-set.
            cairo_rotate(cr, (variant - 3.5) * 0.022);
            double r = t * 0.40;
            roundedRect(cr, -r, -r, 2 * r, 2 * r, 5);
            cairo_set_source_rgba(cr, 0.03, 0.02, 0.10, 0.55);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 3);
            setSource(cr, lighten(base, 0.10 + 0.03 * (variant % 3)));
            cairo_stroke(cr);
            roundedRect(cr, -r + 3.5, -r + 3.5, 2 * r - 7, 2 * r - 7, 3);
            cairo_clip(cr);
            cairo_set_line_width(cr, 2.2);
            setSource(cr, Rgba{base.r, base.g, base.b, 0.9});
            auto lines = [&](double ax, double ay, double bx, double by, double step) {
                for (double k = -3; k <= 3; ++k) {
                    cairo_move_to(cr, -20 * ax + k * step * bx, -20 * ay + k * step * by);
                    cairo_line_to(cr, 20 * ax + k * step * bx, 20 * ay + k * step * by);
                }
                cairo_stroke(cr);
            };
            switch (colour) {
                case 0:
                    lines(1, 0, 0, 1, 6.5);
                    break;
                case 1:
                    lines(0, 1, 1, 0, 6.5);
                    break;
                case 2:
                    lines(0.707, -0.707, 0.707, 0.707, 6.5);
                    break;
                case 3:
                    cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
                    cairo_stroke(cr);
                    cairo_arc(cr, 0, 0, 2.2, 0, 2 * M_PI);
                    cairo_fill(cr);
                    break;
                case 4:
                    lines(0.707, 0.707, 0.707, -0.707, 6.5);
                    break;
                default:
                    lines(0.707, -0.707, 0.707, 0.707, 7.5);
                    lines(0.707, 0.707, 0.707, -0.707, 7.5);
                    break;
            }
            cairo_restore(cr);
            // A tiny glint whose place changes with the variant.
            double gx = x0 + 9 + (variant * 5) % 17, gy = y0 + 8 + (variant * 3) % 7;
            cairo_arc(cr, gx, gy, 1.3, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
            cairo_fill(cr);
        }
}
