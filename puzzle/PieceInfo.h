#pragma once

#include <cstdint>

// A note the level file carries for a piece: one integer the game keeps
// without interpreting, with the piece's centre at load and whether the piece
// has stayed untouched since.
struct PieceInfo {
    int32_t piece;
    int32_t value;
    int32_t centreX, centreY;  // board pixels
    int32_t shown;             // 1 until the piece is first lifted

    bool operator==(const PieceInfo& o) const { return piece == o.piece && value == o.value; }
};
