#pragma once

#include "puzzle/Cell.h"

#include <cstddef>
#include <cstdint>

// Whether a level's start can be played to a fair result: every target is
// one the board can meet (a jewel colour, or the place of an obstacle that
// stands there), no colour is asked of more cells than its pieces have
// jewels, every cell asking for a colour is one a piece of that colour could
// cover clear of the obstacles, and the start does not meet every target
// already. A damaged level file that fails this would let a single move
// count as a solve, or never end. False with the reason written into why
// when it does not add up.
bool LevelAddsUp(const Cell grid[kGridWidth][kGridHeight], const int32_t target[kGridWidth][kGridHeight], char* why,
                 size_t whySize);

// Whether every cell the map marks holds a piece of the colour asked for
// there; a target 7 asks for an obstacle.
bool TargetsMet(const Cell grid[kGridWidth][kGridHeight], const int32_t target[kGridWidth][kGridHeight]);
