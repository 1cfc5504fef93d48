#pragma once

namespace platform {

// What the page's input means to the game, apart from the browser's events
// themselves (so that it is the same in every browser, and testable).

// The platform key (Keys.h) of a DOM KeyboardEvent's "key" value, or
// kKeyNone for keys the game leaves to the browser. Letters come as their
// upper-case character whatever the case typed.
int KeyFromDom(const char* key);

// A point of the page in CSS pixels relative to the canvas (origin top
// left) on a canvas of cssWidth x cssHeight shown with pixelWidth x
// pixelHeight pixels: the surface's pixel, origin bottom left.
void PageToSurface(double x, double y, double cssWidth, double cssHeight, int pixelWidth, int pixelHeight, float* px,
                   float* py);

// The canvas's pixels for its CSS size at a device pixel ratio: sharp on
// high-DPI screens, at least one pixel each way.
void CanvasPixels(double cssWidth, double cssHeight, double devicePixelRatio, int* width, int* height);

}  // namespace platform
