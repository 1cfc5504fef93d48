#pragma once

// A rectangle of floats: an image piece in texels, or an area in drawing units.
struct Rect {
    float x, y, w, h;
};
