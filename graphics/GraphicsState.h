#pragma once

#include <cstdint>

// What PushState saves and PopState gives back. Font, scale matrix,
// coordinate and display scales and the canvas size are not part of it.
struct GraphicsState {
    uint8_t r, g, b, a;
    bool colorizeImages;
    int32_t drawMode;
    float translateX, translateY;
    bool clipOn;
    int32_t clipX, clipY, clipW, clipH;
};
