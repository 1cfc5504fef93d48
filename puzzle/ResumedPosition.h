#pragma once

#include "base/LinkedList.h"
#include "puzzle/Cell.h"
#include "puzzle/UndoStep.h"

#include <cstddef>

// Whether a position read back from a saved game can have come from its
// level's start: every piece of the level is there once, of its colour and
// type, its cells in the number and shape the level gives it; the obstacles
// stand where they stood; and the undo steps, taken back from the most
// recent, each move a piece of the level onto free cells of the grid. False,
// with the reason written into why, when it does not hold.
bool ResumedPositionAddsUp(const Cell start[kGridWidth][kGridHeight], const Cell saved[kGridWidth][kGridHeight],
                           const LinkedList<UndoStep>& steps, char* why, size_t whySize);
