// The board builds every piece from the jewel sprites: one jewel per cell,
// joins between linked neighbours, inner corners and the centres of 2x2
// blocks, each at its fixed offset. These checks put the decoded files
// together exactly that way and look for gaps and overhangs.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "ResourceFiles.h"

namespace {
const std::string kImages = std::string(FACETFALL_RESOURCE_DIR) + "/GameResources/images/";

// The 21 shapes, rows from the top.
const char* kShapes[21] = {"#",           "##",      "#/#",      "#./##",    "##/.#",    "##/#.",    ".#/##",
                           "##/##",       "###",     "#/#/#",    "###/.#.",  ".#/##/.#", ".#./###",  "#./##/#.",
                           ".#./###/.#.", "###/###", "##/##/##", "#./##/.#", ".##/##.",  ".#/##/#.", "##./.##"};

std::set<std::pair<int, int>> cellsOf(int type)
{
    std::set<std::pair<int, int>> cells;
    int x = 0, y = 0;
    for (const char* p = kShapes[type]; *p; ++p) {
        if (*p == '/') {
            ++y, x = 0;
            continue;
        }
        if (*p == '#') cells.insert({x, y});
        ++x;
    }
    return cells;
}

struct Sheet {
    Picture pic;
    int cols, rows;
    int celW() const { return pic.width / cols; }
    int celH() const { return pic.height / rows; }
};

Sheet load(const char* name, int cols, int rows)
{
    return {loadPicture(kImages + name), cols, rows};
}

// "Over" compositing into a float canvas (premultiplied colour and coverage).
struct Canvas {
    int w, h;
    std::vector<float> a, r, g, b;
    Canvas(int w_, int h_)
        : w(w_),
          h(h_),
          a(size_t(w_) * h_, 0.f),
          r(size_t(w_) * h_, 0.f),
          g(size_t(w_) * h_, 0.f),
          b(size_t(w_) * h_, 0.f)
    {}
    float at(int x, int y) const { return a[static_cast<size_t>(y) * w + x]; }
    // Straight colour 0..255 of a covered pixel.
    float red(int x, int y) const { return r[size_t(y) * w + x] / std::max(1e-6f, at(x, y)) * 255; }
    float green(int x, int y) const { return g[size_t(y) * w + x] / std::max(1e-6f, at(x, y)) * 255; }
    float blue(int x, int y) const { return b[size_t(y) * w + x] / std::max(1e-6f, at(x, y)) * 255; }
    // A cel with the 2-texel border left out, its top-left at (x, y).
    void cel(const Sheet& s, int index, int x, int y)
    {
        int col = index % s.cols, row = index / s.cols;
        int sw = s.celW() - 4, sh = s.celH() - 4;
        for (int j = 0; j < sh; ++j)
            for (int i = 0; i < sw; ++i) {
                int dx = x + i, dy = y + j;
                if (dx < 0 || dy < 0 || dx >= w || dy >= h) continue;
                Rgba8 p = s.pic.at(col * s.celW() + 2 + i, row * s.celH() + 2 + j);
                float src = p.a / 255.f;
                size_t k = static_cast<size_t>(dy) * w + dx;
                a[k] = src + a[k] * (1 - src);
                r[k] = p.r / 255.f * src + r[k] * (1 - src);
                g[k] = p.g / 255.f * src + g[k] * (1 - src);
                b[k] = p.b / 255.f * src + b[k] * (1 - src);
            }
    }
};

// Is the board point inside the jewel of a piece: cells shrunk by 7, joined
// across linked edges and across the centre of 2x2 blocks.
bool inJewel(const std::set<std::pair<int, int>>& cells, int x, int y)
{
    auto has = [&](int i, int j) { return cells.count({i, j}) > 0; };
    auto seg = [](int v, int* cell, int* part) {  // part: 0 core, 1 gap after the cell
        int i = (v >= 0) ? v / 96 : -1, u = v - 96 * i;
        if (u < 7) {
            *cell = i - 1;
            *part = 1;
        } else if (u >= 89) {
            *cell = i;
            *part = 1;
        } else {
            *cell = i;
            *part = 0;
        }
    };
    int ci, pi, cj, pj;
    seg(x, &ci, &pi);
    seg(y, &cj, &pj);
    if (!pi && !pj) return has(ci, cj);
    if (pi && !pj) return has(ci, cj) && has(ci + 1, cj);
    if (!pi && pj) return has(ci, cj) && has(ci, cj + 1);
    return has(ci, cj) && has(ci + 1, cj) && has(ci, cj + 1) && has(ci + 1, cj + 1);
}

class Jewels : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
    static void TearDownTestSuite() { IMG_Quit(); }
};
}  // namespace

TEST_F(Jewels, EveryShapeClosesUpInEveryColour)
{
    Sheet jewels = load("jewels.png", 2, 3), horiz = load("jewels_border_horiz.png", 2, 3),
          vert = load("jewels_border_verti.png", 2, 3), corners1 = load("jewels_corners_1.png", 4, 3),
          corners2 = load("jewels_corners_2.png", 4, 3), middle = load("jewels_middle.png", 2, 3);
    for (const Sheet* s : {&jewels, &horiz, &vert, &corners1, &corners2, &middle}) ASSERT_TRUE(s->pic.ok());
    const int hw = (horiz.celW() - 4) / 2, hh = (vert.celH() - 4) / 2;
    const int w1 = corners1.celW() - 4, h1 = corners1.celH() - 4, w2 = corners2.celW() - 4;
    const int o = 8;  // canvas margin
    for (int type = 0; type < 21; ++type) {
        auto cells = cellsOf(type);
        auto has = [&](int i, int j) { return cells.count({i, j}) > 0; };
        for (int c = 0; c < 6; ++c) {
            Canvas k(3 * 96 + 2 * o, 3 * 96 + 2 * o);
            // The board's passes, each from the bottom-right cell to the top-left.
            for (int pass = 0; pass < 4; ++pass)
                for (int j = 2; j >= 0; --j)
                    for (int i = 2; i >= 0; --i) {
                        if (!has(i, j)) continue;
                        int x = o + 96 * i, y = o + 96 * j;
                        if (pass == 0) k.cel(jewels, c, x, y);
                        if (pass == 1) {
                            if (has(i - 1, j)) k.cel(horiz, c, x - hw + 3 + (c == 3 ? 3 : 0), y + 7);
                            if (has(i, j - 1))
                                k.cel(vert, c, x + 7, y - hh + ((c == 1 || c == 3 || c == 4 || c == 5) ? 4 : 6));
                        }
                        if (pass == 2) {
                            if (has(i, j - 1)) {
                                if (has(i - 1, j)) k.cel(corners2, 2 * c + 1, x + 7, y + 7);
                                if (has(i + 1, j)) k.cel(corners2, 2 * c, x + 97 - w2, y + 7);
                            }
                            if (has(i, j + 1)) {
                                if (has(i - 1, j)) k.cel(corners1, 2 * c + 1, x + 7, y + 97 - h1);
                                if (has(i + 1, j)) k.cel(corners1, 2 * c, x + 97 - w1, y + 97 - h1);
                            }
                        }
                        if (pass == 3 && has(i + 1, j) && has(i, j + 1) && has(i + 1, j + 1))
                            k.cel(middle, c, x + 49, y + 49);
                    }
            int holes = 0, overhang = 0, seams = 0;
            for (int y = 0; y < k.h; ++y)
                for (int x = 0; x < k.w; ++x) {
                    bool in = inJewel(cells, x - o, y - o);
                    if (in && k.at(x, y) < 0.99f) ++holes;
                    if (!in && k.at(x, y) > 0.01f) ++overhang;
                    // The flat middle of every cell must look exactly like the middle
                    // of a lone jewel: the joins carry the same picture, in place.
                    int u = (x - o) % 96, v = (y - o) % 96;
                    if (in && x >= o && y >= o && u >= 27 && u < 69 && v >= 27 && v < 69) {
                        Rgba8 lone = jewels.pic.at((c % 2) * jewels.celW() + 2 + u, (c / 2) * jewels.celH() + 2 + v);
                        if (std::abs(k.red(x, y) - lone.r) > 3 || std::abs(k.green(x, y) - lone.g) > 3 ||
                            std::abs(k.blue(x, y) - lone.b) > 3)
                            ++seams;
                    }
                }
            EXPECT_EQ(holes, 0) << "type " << type << " colour " << c;
            EXPECT_EQ(overhang, 0) << "type " << type << " colour " << c;
            EXPECT_EQ(seams, 0) << "type " << type << " colour " << c;
        }
    }
}

TEST_F(Jewels, GlowsHaveTheShapeOfTheirPiece)
{
    for (int type = 0; type < 21; ++type) {
        auto cells = cellsOf(type);
        Picture glow = loadPicture(kImages + "glow" + std::to_string(type) + ".png");
        ASSERT_TRUE(glow.ok()) << type;
        int cw = 0, ch = 0;
        for (auto [x, y] : cells) cw = std::max(cw, x + 1), ch = std::max(ch, y + 1);
        ASSERT_EQ(glow.width, 96 * cw + 12) << type;
        ASSERT_EQ(glow.height, 96 * ch + 12) << type;
        // Drawn 6 up-left of the piece's corner: cell centres at 6 + 96 i + 48.
        for (int j = 0; j < ch; ++j)
            for (int i = 0; i < cw; ++i) {
                int a = glow.at(6 + 96 * i + 48, 6 + 96 * j + 48).a;
                if (cells.count({i, j}))
                    EXPECT_GT(a, 60) << "type " << type << " cell " << i << "," << j;
                else
                    EXPECT_LT(a, 20) << "type " << type << " empty cell " << i << "," << j;
            }
    }
}

TEST_F(Jewels, ColoursDifferInPatternNotOnlyInHue)
{
    // Grey-scale copies of the six one-cell jewels must still differ clearly,
    // so the colours can be told apart without seeing hue.
    Sheet jewels = load("jewels.png", 2, 3);
    ASSERT_TRUE(jewels.pic.ok());
    auto grey = [&](int c, int x, int y) {
        Rgba8 p = jewels.pic.at((c % 2) * 100 + 2 + x, (c / 2) * 100 + 2 + y);
        return 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
    };
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) {
            // Compare the normalised texture of the table (the inner 40 x 40).
            double ma = 0, mb = 0;
            for (int y = 28; y < 68; ++y)
                for (int x = 28; x < 68; ++x) ma += grey(a, x, y), mb += grey(b, x, y);
            ma /= 1600, mb /= 1600;
            double diff = 0;
            for (int y = 28; y < 68; ++y)
                for (int x = 28; x < 68; ++x) diff += std::abs((grey(a, x, y) - ma) - (grey(b, x, y) - mb));
            EXPECT_GT(diff / 1600, 3.0) << "colours " << a << " and " << b << " look alike in grey";
        }
}
