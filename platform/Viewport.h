#pragma once

namespace platform {

// The rectangle of the surface the game's picture fills, in pixels from the
// bottom left. Outside it (the bars of a kept aspect) nothing is drawn and
// no touch starts.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;

    // Edges included: a touch at the window's far edge lies on the picture.
    bool Contains(float px, float py) const { return px >= x && py >= y && px <= x + width && py <= y + height; }
    bool operator==(const Viewport& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

// The whole surface, stretched (aspectWidth or aspectHeight 0), or the
// largest rectangle of aspectWidth : aspectHeight centred in it, with bars
// on two sides where the shapes differ.
Viewport FitViewport(int surfaceWidth, int surfaceHeight, int aspectWidth, int aspectHeight);

}  // namespace platform
