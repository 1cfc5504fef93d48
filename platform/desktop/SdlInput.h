#pragma once

union SDL_Event;

namespace platform {

class InputListener;

// What the translation of SDL's input needs to know of the window.
struct WindowMetrics {
    int width, height;            // the window in screen coordinates, the unit of mouse events
    int pixelWidth, pixelHeight;  // its drawable in pixels (larger on high-DPI screens)
};

// Hands one SDL input event to the listener: the left mouse button and
// fingers as touches in drawable pixels with the origin at the bottom left,
// keys as platform keys. True when it was an input event.
bool HandleSdlInput(const SDL_Event& event, const WindowMetrics& metrics, InputListener& input);

// Drawable pixels (origin bottom left) of a mouse position (screen
// coordinates, origin top left), kept inside the window.
void MouseToPixels(int mouseX, int mouseY, const WindowMetrics& metrics, float* x, float* y);
// Drawable pixels of a finger position (0..1 across the window, from the top left).
void FingerToPixels(float fingerX, float fingerY, const WindowMetrics& metrics, float* x, float* y);
// The platform key (Keys.h) of an SDL key code, kKeyNone for keys the game
// does not know.
int KeyForSdlKey(int sdlKey);
// The platform modifier bits of SDL's modifier state.
unsigned ModifiersForSdl(unsigned sdlModifiers);

}  // namespace platform
