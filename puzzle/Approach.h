#pragma once

#include <algorithm>

// Moves *pos towards target by at most amount; true once it is there. The
// undo, the redo and the solver carry a piece along with it, one axis at a
// time.
inline bool Approach(float* pos, float target, float amount)
{
    if (*pos < target)
        *pos = std::min(*pos + amount, target);
    else
        *pos = std::max(*pos - amount, target);
    return *pos == target;
}
