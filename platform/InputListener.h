#pragma once

#include <cstdint>
#include <functional>

#include "platform/Keys.h"
#include "platform/Viewport.h"

namespace platform {

// The one-by-one touch listener and the key listener of the running scene.
// Every port hands its input to the application's listener: touches in the
// surface's pixels with the origin at the bottom left, keys as platform Keys.
//
// One pointer at a time: while a finger (or the mouse button) is down every
// other pointer is ignored, until it lifts. Touches reach the scene relative
// to the viewport; one that starts outside it (on a bar) is dropped with
// everything that follows until it lifts, and a touch that leaves the
// viewport is kept at its edge. Every key reaches the scene when it goes
// down and when it comes up; the back and menu keys also as the engine's key
// codes when they are released. Everything goes to the director's running
// scene; without one it is dropped.
class InputListener {
public:
    static constexpr int64_t kMousePointer = -1;

    void TouchBegan(int64_t pointer, float x, float y);
    void TouchMoved(int64_t pointer, float x, float y);
    void TouchEnded(int64_t pointer, float x, float y);
    // Lifts the pointer that is down at its last point, so that a scene never
    // keeps a finger that will not come back (the app leaving the foreground).
    void CancelTouch();
    bool IsTouchDown() const { return mDown; }

    void KeyPressed(int key, unsigned modifiers = 0, bool repeat = false);
    void KeyReleased(int key, unsigned modifiers = 0);

    // The application's own keys (fullscreen): a key the shortcut takes
    // as it goes down reaches the scene neither then nor when it comes up.
    using Shortcut = std::function<bool(int key, unsigned modifiers)>;
    void SetShortcut(Shortcut shortcut) { mShortcut = std::move(shortcut); }

    // Where the scene's picture lies on the surface; the application keeps
    // it up to date. Until it is set touches pass as they come.
    void SetViewport(const Viewport& viewport) { mViewport = viewport; }
    const Viewport& GetViewport() const { return mViewport; }

private:
    // The point relative to the viewport, kept inside it.
    void ToViewport(float* x, float* y) const;

    Viewport mViewport;
    bool mDown = false;
    int64_t mPointer = 0;
    // The touch down started on a bar: none of it reaches the scene.
    bool mDropped = false;
    float mLastX = 0, mLastY = 0;
    Shortcut mShortcut;
    int mShortcutKey = kKeyNone;  // taken by the shortcut, until it comes up
};

}  // namespace platform
