/*
 * Filters touches and keys before passing them to the director's running scene, which is looked up
 * anew for each event. A touch is tracked from TouchBegan until TouchEnded or CancelTouch by mDown
 * and mPointer, even when mDropped keeps it from the scene. Keys go to the shortcut first, and one
 * it takes is held in mShortcutKey until its release.
 */
#include "platform/InputListener.h"

#include "platform/Director.h"
#include "platform/Scene.h"

namespace platform {

namespace {

Scene* Target()
{
    return Director::Get().GetRunningScene();
}

float Clamped(float v, float high)
{
    // Written as a negation so that NaN also becomes 0.
    if (!(v > 0)) return 0;
    return v > high ? high : v;
}

}  // namespace

int EngineKeyCode(int key)
{
    switch (key) {
        case kKeyEscape:
        case kKeyBackspace:
        case kKeyDeviceBack:
            return kKeyBack;
        case kKeyF1:
        case kKeyMenuKey:
            return kKeyMenu;
        default:
            return 0;
    }
}

void InputListener::ToViewport(float* x, float* y) const
{
    if (mViewport.width <= 0 || mViewport.height <= 0) return;
    *x = Clamped(*x - mViewport.x, static_cast<float>(mViewport.width));
    *y = Clamped(*y - mViewport.y, static_cast<float>(mViewport.height));
}

void InputListener::TouchBegan(int64_t pointer, float x, float y)
{
    if (mDown) return;
    const bool outside = mViewport.width > 0 && mViewport.height > 0 && !mViewport.Contains(x, y);
    mDown = true;
    mPointer = pointer;
    // A dropped touch still occupies the pointer, so a second finger cannot start a touch
    // meanwhile.
    mDropped = outside;
    ToViewport(&x, &y);
    mLastX = x;
    mLastY = y;
    if (mDropped) return;
    if (Scene* scene = Target()) scene->onTouchBegan(x, y);
}

void InputListener::TouchMoved(int64_t pointer, float x, float y)
{
    if (!mDown || pointer != mPointer) return;
    ToViewport(&x, &y);
    mLastX = x;
    mLastY = y;
    if (mDropped) return;
    if (Scene* scene = Target()) scene->onTouchMoved(x, y);
}

void InputListener::TouchEnded(int64_t pointer, float x, float y)
{
    if (!mDown || pointer != mPointer) return;
    // Cleared before the scene is called, so a CancelTouch from its handler does not end the touch
    // twice.
    mDown = false;
    ToViewport(&x, &y);
    if (mDropped) return;
    if (Scene* scene = Target()) scene->onTouchEnded(x, y);
}

void InputListener::CancelTouch()
{
    if (!mDown) return;
    // The last point is already relative to the viewport.
    mDown = false;
    if (mDropped) return;
    if (Scene* scene = Target()) scene->onTouchEnded(mLastX, mLastY);
}

void InputListener::KeyPressed(int key, unsigned modifiers, bool repeat)
{
    if (key == kKeyNone) return;
    if (key == mShortcutKey) {
        if (repeat) return;       // held down
        // A fresh press of a key still marked as taken is treated as new and offered to the
        // shortcut again.
        mShortcutKey = kKeyNone;  // its release went missing
    }
    if (!repeat && mShortcut && mShortcut(key, modifiers)) {
        mShortcutKey = key;
        return;
    }
    if (Scene* scene = Target()) scene->onKeyPressed(key, modifiers, repeat);
}

void InputListener::KeyReleased(int key, unsigned modifiers)
{
    if (key == kKeyNone) return;
    if (key == mShortcutKey) {
        mShortcutKey = kKeyNone;
        return;
    }
    if (Scene* scene = Target()) scene->onKeyUp(key, modifiers);
    const int code = EngineKeyCode(key);
    if (code == 0) return;
    // The scene is asked for again because onKeyUp may have changed which one is running.
    if (Scene* scene = Target()) scene->onKeyReleased(code);
}

}  // namespace platform
