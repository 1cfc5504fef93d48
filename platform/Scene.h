#pragma once

#include "platform/Mat4.h"

namespace platform {

// Key codes the scene receives on key release.
enum KeyCode {
    kKeyBack = 6,   // Escape, Backspace, AC Back
    kKeyMenu = 18,  // F1, Menu
};

// The one scene the application runs. The platform calls it once per frame
// (update, then draw) and for every input event. Touches are single touches
// in window pixels with the origin at the bottom left, as the engine gives
// them; the scene converts them to its own units.
class Scene {
public:
    virtual ~Scene() = default;

    // Runs once before the first frame; false abandons the scene.
    virtual bool init() = 0;
    // dt: seconds since the previous frame.
    virtual void update(float dt) = 0;
    // transform: the model-view matrix the scene's drawing starts from.
    virtual void draw(const Mat4& transform) = 0;

    // The touch listener swallows every touch, so began always claims it.
    virtual bool onTouchBegan(float x, float y) = 0;
    virtual void onTouchMoved(float x, float y) = 0;
    virtual void onTouchEnded(float x, float y) = 0;
    virtual void onKeyReleased(int keyCode) = 0;

    virtual void appDidEnterBackground() {}
    virtual void appWillEnterForeground() {}
    // The application is about to end: the last chance to save.
    virtual void appWillTerminate() {}

    // The window's drawable size changed (a desktop window was resized). The
    // picture is stretched to the new size and touches arrive in its pixels.
    virtual void windowSizeChanged(int pixelWidth, int pixelHeight)
    {
        (void)pixelWidth;
        (void)pixelHeight;
    }
};

}  // namespace platform
