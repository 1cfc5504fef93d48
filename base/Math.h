#pragma once

#include <algorithm>
#include <cstdint>

// The few numbers and steps of arithmetic that every layer uses.

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

inline float Radians(float degrees)
{
    return degrees * kPi / 180.0f;
}
inline float Degrees(float radians)
{
    return radians * 180.0f / kPi;
}

// A colour or alpha channel of 0..255 from a float that may lie outside it
// (a not-a-number gives 255).
inline uint8_t ClampToByte(float v)
{
    return static_cast<uint8_t>(std::max(0.0f, std::min(255.0f, v)));
}

// Moves *value towards target by at most amount; true once it is there. The
// undo, the redo and the solver carry a piece along with it, one axis at a
// time.
inline bool Approach(float* value, float target, float amount)
{
    if (*value < target)
        *value = std::min(*value + amount, target);
    else
        *value = std::max(*value - amount, target);
    return *value == target;
}

// A fade's level one step on: raised or lowered by amount, no further than
// top or bottom.
inline float Raise(float v, float amount, float top = 1.0f)
{
    return std::min(v + amount, top);
}
inline float Lower(float v, float amount, float bottom = 0.0f)
{
    return std::max(v - amount, bottom);
}
