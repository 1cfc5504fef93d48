#pragma once

#include "platform/Keys.h"
#include "platform/Mat4.h"

namespace platform {

// The one scene the application runs. The platform calls it once per frame
// (update, then draw) and for every input event. Touches are single touches
// in the pixels of the picture (the viewport) with the origin at the bottom
// left, as the engine gives them; the scene converts them to its own units.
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
    // keyCode: kKeyBack or kKeyMenu, when that key is released.
    virtual void onKeyReleased(int keyCode) = 0;
    // Every key as it goes down (a Key of Keys.h), and again while it is
    // held when repeat is set.
    virtual void onKeyPressed(int key, unsigned modifiers, bool repeat)
    {
        (void)key;
        (void)modifiers;
        (void)repeat;
    }
    // Every key as it comes up again (a Key of Keys.h).
    virtual void onKeyUp(int key, unsigned modifiers)
    {
        (void)key;
        (void)modifiers;
    }

    virtual void appDidEnterBackground() {}
    virtual void appWillEnterForeground() {}
    // The application is about to end: the last chance to save.
    virtual void appWillTerminate() {}

    // The size in pixels of the picture on the surface changed (a window was
    // resized, a phone turned). The picture fills the new size and touches
    // arrive in its pixels.
    virtual void windowSizeChanged(int pixelWidth, int pixelHeight)
    {
        (void)pixelWidth;
        (void)pixelHeight;
    }
};

}  // namespace platform
