#pragma once

// How jewels are drawn from cells: each cell's jewel (or obstacle), then the
// borders where it links to its left and upper neighbours, the inner corners
// where it links two ways, and the centre of every linked 2 x 2 block. The
// sprites overlap, so that linked cells read as one large jewel. Each pass
// goes over the cells from the bottom-right to the top-left.
//
// The same recipe draws the grid, the lifted piece and the pictures of the
// flying pieces, on the screen (Graphics) or into an image
// (BufferedGraphics): both offer DrawImage and DrawImageCel by cel index.

#include "framework/Resources.h"
#include "graphics/PCImage.h"
#include "puzzle/Cell.h"

namespace jewels {

using namespace jewelgeo;

// Before each border, inner corner and centre, the fades get to set the
// drawing colour; the plain recipe leaves it alone.
struct NoFades {
    template <class Canvas>
    void Border(Canvas*, const Cell&, int /*direction*/) const
    {}
    template <class Canvas>
    void Corner(Canvas*, const Cell&, int /*vertical*/, int /*horizontal*/) const
    {}
    template <class Canvas>
    void Centre(Canvas*, const Cell&) const
    {}
};

// cellAt(x, y) gives the cell at (x, y) of a cols x rows area, or null where
// there is nothing to draw (outside the area, empty); cell (x, y) is drawn
// at (baseX + 96x, baseY + 96y).
template <class Canvas, class CellAt, class Fades = NoFades>
void Draw(Canvas* g, int cols, int rows, CellAt cellAt, int baseX, int baseY, const Fades& fades = Fades())
{
    auto occupied = [&](int x, int y) -> const Cell* {
        const Cell* c = cellAt(x, y);
        return c && c->piece != 0 ? c : nullptr;
    };
    auto jewel = [&](int x, int y) -> const Cell* {
        const Cell* c = occupied(x, y);
        return c && c->colour >= 0 && c->colour < kJewelColours ? c : nullptr;
    };

    for (int y = rows - 1; y >= 0; --y) {
        for (int x = cols - 1; x >= 0; --x) {
            const Cell* c = occupied(x, y);
            if (!c) continue;
            int px = baseX + kCellSize * x, py = baseY + kCellSize * y;
            if (c->colour == kObstacleColour) {
                if (IMAGE_OBSTACLE) g->DrawImage(IMAGE_OBSTACLE, px + kObstacleInset, py + kObstacleInset);
            } else if (IMAGE_JEWELS && jewel(x, y)) {
                g->DrawImageCel(IMAGE_JEWELS, px, py, c->colour);
            }
        }
    }

    if (IMAGE_JEWELS_BORDER_HORIZ && IMAGE_JEWELS_BORDER_VERT) {
        int hw = IMAGE_JEWELS_BORDER_HORIZ->GetCelWidth(0) / 2;
        int hh = IMAGE_JEWELS_BORDER_VERT->GetCelHeight(0) / 2;
        for (int y = rows - 1; y >= 0; --y) {
            for (int x = cols - 1; x >= 0; --x) {
                const Cell* c = jewel(x, y);
                if (!c) continue;
                int px = baseX + kCellSize * x, py = baseY + kCellSize * y, colour = c->colour;
                if (c->link[kLeft]) {
                    fades.Border(g, *c, kLeft);
                    g->DrawImageCel(IMAGE_JEWELS_BORDER_HORIZ, px + JoinLeftX(hw, colour), py + kInset, colour);
                }
                if (c->link[kUp]) {
                    fades.Border(g, *c, kUp);
                    g->DrawImageCel(IMAGE_JEWELS_BORDER_VERT, px + kInset, py + JoinUpY(hh, colour), colour);
                }
            }
        }
    }

    if (IMAGE_JEWELS_CORNERS_1 && IMAGE_JEWELS_CORNERS_2) {
        int w2 = IMAGE_JEWELS_CORNERS_2->GetCelWidth(0);
        int w1 = IMAGE_JEWELS_CORNERS_1->GetCelWidth(0);
        int h1 = IMAGE_JEWELS_CORNERS_1->GetCelHeight(0);
        for (int y = rows - 1; y >= 0; --y) {
            for (int x = cols - 1; x >= 0; --x) {
                const Cell* c = jewel(x, y);
                if (!c) continue;
                int px = baseX + kCellSize * x, py = baseY + kCellSize * y, colour = c->colour;
                if (c->link[kUp]) {
                    if (c->link[kLeft]) {
                        fades.Corner(g, *c, kUp, kLeft);
                        g->DrawImageCel(IMAGE_JEWELS_CORNERS_2, px + kInset, py + kInset, 2 * colour + 1);
                    }
                    if (c->link[kRight]) {
                        fades.Corner(g, *c, kUp, kRight);
                        g->DrawImageCel(IMAGE_JEWELS_CORNERS_2, px + FarCorner(w2), py + kInset, 2 * colour);
                    }
                }
                if (c->link[kDown]) {
                    if (c->link[kLeft]) {
                        fades.Corner(g, *c, kDown, kLeft);
                        g->DrawImageCel(IMAGE_JEWELS_CORNERS_1, px + kInset, py + FarCorner(h1), 2 * colour + 1);
                    }
                    if (c->link[kRight]) {
                        fades.Corner(g, *c, kDown, kRight);
                        g->DrawImageCel(IMAGE_JEWELS_CORNERS_1, px + FarCorner(w1), py + FarCorner(h1), 2 * colour);
                    }
                }
            }
        }
    }

    if (IMAGE_JEWELS_MIDDLE) {
        for (int y = rows - 1; y >= 0; --y) {
            for (int x = cols - 1; x >= 0; --x) {
                const Cell* c = jewel(x, y);
                if (!c || !c->link[kRight] || !c->link[kDown]) continue;
                const Cell* right = jewel(x + 1, y);
                const Cell* below = jewel(x, y + 1);
                if (!right || !below || !right->link[kDown] || !below->link[kRight]) continue;
                fades.Centre(g, *c);
                g->DrawImageCel(IMAGE_JEWELS_MIDDLE, baseX + kCellSize * x + kMiddleOffset,
                                baseY + kCellSize * y + kMiddleOffset, c->colour);
            }
        }
    }
}

// The tint of each jewel colour for glows, shadows and sparkles.
struct Tint {
    int r, g, b;
};
inline Tint TintOf(int colour)
{
    static const Tint kTints[kJewelColours] = {{128, 128, 255}, {128, 255, 128}, {255, 128, 128},
                                               {255, 255, 128}, {255, 128, 255}, {255, 255, 255}};
    return colour >= 0 && colour < kJewelColours ? kTints[colour] : Tint{255, 255, 255};
}

}  // namespace jewels
