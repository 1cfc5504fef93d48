#include "platform/InputListener.h"

#include <SDL.h>

#include "platform/Director.h"
#include "platform/Scene.h"

namespace platform {

namespace {

Scene* Target() { return Director::Get().GetRunningScene(); }

float Clamped(float v, float high)
{
    if (!(v > 0)) return 0;
    return v > high ? high : v;
}

}  // namespace

void InputListener::TouchBegan(int64_t pointer, float x, float y)
{
    if (mDown) return;
    mDown = true;
    mPointer = pointer;
    mLastX = x;
    mLastY = y;
    if (Scene* scene = Target()) scene->onTouchBegan(x, y);
}

void InputListener::TouchMoved(int64_t pointer, float x, float y)
{
    if (!mDown || pointer != mPointer) return;
    mLastX = x;
    mLastY = y;
    if (Scene* scene = Target()) scene->onTouchMoved(x, y);
}

void InputListener::TouchEnded(int64_t pointer, float x, float y)
{
    if (!mDown || pointer != mPointer) return;
    mDown = false;
    if (Scene* scene = Target()) scene->onTouchEnded(x, y);
}

void InputListener::CancelTouch()
{
    if (mDown) TouchEnded(mPointer, mLastX, mLastY);
}

void InputListener::KeyReleased(int keyCode)
{
    if (keyCode != kKeyBack && keyCode != kKeyMenu) return;
    if (Scene* scene = Target()) scene->onKeyReleased(keyCode);
}

bool InputListener::HandleEvent(const SDL_Event& event, const WindowMetrics& metrics)
{
    float x = 0, y = 0;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touch screens also send mouse events; their fingers come below.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
        MouseToPixels(event.button.x, event.button.y, metrics, &x, &y);
        if (event.type == SDL_MOUSEBUTTONDOWN) TouchBegan(kMousePointer, x, y);
        else TouchEnded(kMousePointer, x, y);
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
        MouseToPixels(event.motion.x, event.motion.y, metrics, &x, &y);
        TouchMoved(kMousePointer, x, y);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Fingers that SDL makes up from the mouse are the mouse's.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        FingerToPixels(event.tfinger.x, event.tfinger.y, metrics, &x, &y);
        if (event.type == SDL_FINGERDOWN) TouchBegan(event.tfinger.fingerId, x, y);
        else if (event.type == SDL_FINGERMOTION) TouchMoved(event.tfinger.fingerId, x, y);
        else TouchEnded(event.tfinger.fingerId, x, y);
        return true;
    case SDL_KEYUP:
        KeyReleased(KeyCodeForSDLKey(event.key.keysym.sym));
        return true;
    case SDL_KEYDOWN:
        return true;
    default:
        return false;
    }
}

void InputListener::MouseToPixels(int mouseX, int mouseY, const WindowMetrics& metrics, float* x, float* y)
{
    // A captured mouse may report positions outside the window.
    const float sx = metrics.width > 0 ? static_cast<float>(metrics.pixelWidth) / metrics.width : 1;
    const float sy = metrics.height > 0 ? static_cast<float>(metrics.pixelHeight) / metrics.height : 1;
    *x = Clamped(mouseX * sx, static_cast<float>(metrics.pixelWidth));
    *y = Clamped(metrics.pixelHeight - mouseY * sy, static_cast<float>(metrics.pixelHeight));
}

void InputListener::FingerToPixels(float fingerX, float fingerY, const WindowMetrics& metrics, float* x, float* y)
{
    *x = Clamped(fingerX * metrics.pixelWidth, static_cast<float>(metrics.pixelWidth));
    *y = Clamped((1 - fingerY) * metrics.pixelHeight, static_cast<float>(metrics.pixelHeight));
}

int InputListener::KeyCodeForSDLKey(int sdlKey)
{
    switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        return kKeyBack;
    case SDLK_F1:
    case SDLK_MENU:
    case SDLK_APPLICATION:  // the menu key of PC keyboards
        return kKeyMenu;
    default:
        return 0;
    }
}

}  // namespace platform
