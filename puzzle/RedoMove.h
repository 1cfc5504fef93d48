#pragma once

#include <cstdint>
#include <vector>

// One move an undo took back, kept so that a redo can make it again: the
// piece and the cells its corner rested on during the run, from the cell
// where the run began to the one where it ended.
struct RedoMove {
    int32_t piece;
    std::vector<int32_t> cells;
};
