#pragma once

#include <cstdint>

class PCImage;

// One piece (or obstacle cell) flying in or out when a level starts,
// restarts or ends: it waits for its delay, then moves between far away
// (progress 1: large and transparent) and its place on the board (0).
struct PieceEffect {
    int32_t piece;   // after renumbering, a merged group is one piece
    float delay;     // steps before it starts moving
    float progress;  // 1 far, 0 on its place
    int32_t x, y;    // board pixels of its bounding box's top-left corner
    bool soundDone;  // its whoosh has been considered
    PCImage* image;  // the piece drawn into its own picture; null for an obstacle. Owned

    bool operator==(const PieceEffect& o) const { return piece == o.piece && image == o.image && x == o.x && y == o.y; }
};
