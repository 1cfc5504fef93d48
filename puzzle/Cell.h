#pragma once

#include "base/Grid.h"
#include "base/JewelGeometry.h"

#include <cstdint>

// A cell is 96 x 96 board pixels; the board's pixel origin lies at (27, 27)
// on the screen.
constexpr int kCellSize = jewelgeo::kCell;
constexpr int kBoardOriginX = 27;
constexpr int kBoardOriginY = 27;

// One position of the grid and what lies on it.
struct Cell {
    int32_t colour;             // jewel 0..5 or obstacle 6; 0 when empty
    int32_t piece;              // id of the covering piece, 0 = empty
    int32_t type;               // shape number of that piece
    uint8_t link[kDirections];  // 1 when the neighbour belongs to the same piece (after completion: a merged neighbour)
    float linkDelay[kDirections];  // steps before a border made by merging starts to fade
    float linkFade[kDirections];   // 0..1 progress of a merged border, 1 = joined
    float linkGlow[kDirections];   // the glow drawn with a merging border
    float centreGlow, centreFade;  // the same two for the centre of a 2 x 2 block
    uint8_t mark;                  // flood-fill mark used when a piece is lifted

    // The values of an empty cell: every cell a piece leaves goes back to them.
    void Reset()
    {
        colour = 0;
        piece = 0;
        type = 0;
        for (int d = 0; d < kDirections; ++d) {
            link[d] = 0;
            linkDelay[d] = 0;
            linkFade[d] = 1.0f;
            linkGlow[d] = 1.0f;
        }
        centreGlow = 0;
        centreFade = 0;
        mark = 0;
    }
};
