#pragma once

#include <vector>

namespace platform {

// Reads a rectangle of the framebuffer now bound (x, y from the bottom left,
// as GL counts) after the current renderer has drawn what it still holds.
// The result is RGBA, 4 bytes a pixel, top row first. False when no context
// exists or the size is not positive.
bool ReadFramebuffer(int x, int y, int width, int height, std::vector<unsigned char>* rgba);

// Writes RGBA pixels, top row first, as a PNG file.
bool WritePNG(const char* path, int width, int height, const unsigned char* rgba);

// ReadFramebuffer followed by WritePNG.
bool SaveFramebufferPNG(const char* path, int x, int y, int width, int height);

}  // namespace platform
