#pragma once

#include <cstdint>

union SDL_Event;

namespace platform {

// What the conversion of SDL's input needs to know of the window.
struct WindowMetrics {
    int width, height;            // the window in screen coordinates, the unit of mouse events
    int pixelWidth, pixelHeight;  // its drawable in pixels (larger on high-DPI screens)
};

// The one-by-one touch listener and the key listener of the running scene.
//
// Mouse and finger events become single touches in window pixels with the
// origin at the bottom left. One pointer at a time: while a finger (or the
// mouse button) is down every other pointer is ignored, until it lifts.
// Escape, Backspace and the AC Back key are the back key, F1 and the menu
// keys the menu key; both reach the scene when they are released.
// Everything goes to the director's running scene; without one it is dropped.
class InputListener {
public:
    static constexpr int64_t kMousePointer = -1;

    // The listener path itself, in window pixels with the origin at the
    // bottom left. Real input and scripted input both come through here.
    void TouchBegan(int64_t pointer, float x, float y);
    void TouchMoved(int64_t pointer, float x, float y);
    void TouchEnded(int64_t pointer, float x, float y);
    // Lifts the pointer that is down at its last point, so that a scene never
    // keeps a finger that will not come back (the app leaving the foreground).
    void CancelTouch();
    bool IsTouchDown() const { return mDown; }

    void KeyReleased(int keyCode);

    // Translates one SDL event; true when it was an input event.
    bool HandleEvent(const SDL_Event& event, const WindowMetrics& metrics);

    // Window pixels (origin bottom left) of a mouse position (screen
    // coordinates, origin top left), kept inside the window.
    static void MouseToPixels(int mouseX, int mouseY, const WindowMetrics& metrics, float* x, float* y);
    // Window pixels of a finger position (0..1 across the window, from the top left).
    static void FingerToPixels(float fingerX, float fingerY, const WindowMetrics& metrics, float* x, float* y);
    // The scene's key code of an SDL key: kKeyBack, kKeyMenu or 0 for the rest.
    static int KeyCodeForSDLKey(int sdlKey);

private:
    bool mDown = false;
    int64_t mPointer = 0;
    float mLastX = 0, mLastY = 0;
};

}  // namespace platform
