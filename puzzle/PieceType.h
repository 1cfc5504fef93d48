#pragma once

#include "base/Grid.h"

#include <cstdint>

class PCImage;

// The 21 piece shapes. Types 0..6 are small pieces and 7..20 large ones for
// the choice of pick-up and put-down sounds.
constexpr int kLastSmallPieceType = 6;
constexpr int kPieceBox = 4;  // every shape fits a 4 x 4 box anchored at its top-left corner

inline bool IsLargePieceType(int type)
{
    return type > kLastSmallPieceType;
}

// One entry of the piece catalogue.
struct PieceType {
    int32_t shape[kPieceBox][kPieceBox];          // [x][y], 1 = part of the shape
    uint8_t neighbours[kPieceBox][kPieceBox][4];  // per shape cell: up, down, left, right occupied too
    PCImage** glow;                               // the glow image global of this shape, drawn as its shadow
};
