#pragma once

#include <cstdint>

// One step of a level's stored solution: where a piece's top-left
// bounding-box corner must go next.
struct SolutionStep {
    int32_t piece;
    int32_t cell;  // x + 8 * y

    bool operator==(const SolutionStep& o) const { return piece == o.piece && cell == o.cell; }
};
