#pragma once
// Geometry of the jewel sprites. The board draws a jewel cell at (96x, 96y),
// the join to the left neighbour at (96x - hw + 3, 96y + 7), the join to the
// neighbour above at (96x + 7, 96y - hh + 4), inner corners at (96x + 7) or
// (96x + 97 - w) and centres at (96x + 49, 96y + 49); these sizes make the
// pieces close up without gaps (see Jewels.cpp for how each is cut).
namespace jewelgeo {
constexpr int kCell = 96;
constexpr int kInset = 7;                  // gap between a jewel and its cell edge
constexpr int kGem = kCell - 2 * kInset;   // 82: one jewel's width
constexpr int kBevel = 14;                 // width of the cut edge facets
constexpr int kBorderHalfW = 32;           // hw: half the side-by-side join
constexpr int kBorderHalfH = 32;           // hh: half the one-above-the-other join
constexpr int kCorner = 32;                // inner corner pieces
constexpr int kMiddle = 94;                // centre of a 2x2 block
constexpr int kTile = 36;                  // target marker
constexpr int kMenuButtonW = 314, kMenuButtonH = 110;
constexpr int kLogoGlowX = 48, kLogoGlowY = 47, kLogoGlowW = 864, kLogoGlowH = 240;
}  // namespace jewelgeo
