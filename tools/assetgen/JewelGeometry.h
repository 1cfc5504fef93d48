#pragma once
// Sizes of the jewel sprites. Where the board puts each of them in a cell is
// in base/JewelGeometry.h; these sizes make the pieces close up without gaps
// there (see Jewels.cpp for how each is cut).
#include "base/JewelGeometry.h"

namespace jewelgeo {
constexpr int kGem = kCell - 2 * kInset;  // 82: one jewel's width
constexpr int kBevel = 14;                // width of the cut edge facets
constexpr int kBorderHalfW = 32;          // hw: half the side-by-side join
constexpr int kBorderHalfH = 32;          // hh: half the one-above-the-other join
constexpr int kCorner = 32;               // inner corner pieces
constexpr int kMiddle = 94;               // centre of a 2x2 block
constexpr int kTile = 36;                 // target marker
constexpr int kMenuButtonW = 314, kMenuButtonH = 110;
constexpr int kLogoGlowX = 48, kLogoGlowY = 47, kLogoGlowW = 864, kLogoGlowH = 240;
}  // namespace jewelgeo
