#pragma once

#include <cstdint>

// One straight slide of a piece that ended on another cell. The board's undo
// list holds them most recent first; a run is the longest sequence of steps of
// one piece at the front, and its oldest step holds the cell where it began.
struct UndoStep {
    int32_t piece;  // the piece that moved
    int32_t cell;   // cell index of its top-left bounding-box corner before the slide
    bool real;      // the step belongs to a piece (piece is not 0)
    int32_t extra;  // always 0; kept because saved games carry it

    bool operator==(const UndoStep& o) const { return piece == o.piece && cell == o.cell; }
};
