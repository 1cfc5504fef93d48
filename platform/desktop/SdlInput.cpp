/*
 * Translates SDL mouse, finger and key events into calls on an InputListener. HandleSdlInput picks
 * the event type, converts positions with MouseToPixels or FingerToPixels and keys with
 * KeyForSdlKey and ModifiersForSdl, then calls the listener before it returns. Nothing is
 * remembered between events, so the window's metrics must be current with each call.
 */
#include "platform/desktop/SdlInput.h"

#include <SDL.h>

#include "platform/InputListener.h"

namespace platform {

namespace {

float Clamped(float v, float high)
{
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(v > 0)) return 0;
    return v > high ? high : v;
}

}  // namespace

bool HandleSdlInput(const SDL_Event& event, const WindowMetrics& metrics, InputListener& input)
{
    float x = 0, y = 0;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touch screens also send mouse events; their fingers come below.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            MouseToPixels(event.button.x, event.button.y, metrics, &x, &y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.TouchBegan(InputListener::kMousePointer, x, y);
            else
                input.TouchEnded(InputListener::kMousePointer, x, y);
            return true;
        case SDL_MOUSEMOTION:
            // Ignored events still answer true, because they were input; false is kept for event
            // types not handled here.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            MouseToPixels(event.motion.x, event.motion.y, metrics, &x, &y);
            // Motion is passed on whether or not a button is down, so the listener can get a move
            // without a touch having begun.
            input.TouchMoved(InputListener::kMousePointer, x, y);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Fingers that SDL makes up from the mouse are the mouse's.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            FingerToPixels(event.tfinger.x, event.tfinger.y, metrics, &x, &y);
            if (event.type == SDL_FINGERDOWN)
                input.TouchBegan(event.tfinger.fingerId, x, y);
            else if (event.type == SDL_FINGERMOTION)
                input.TouchMoved(event.tfinger.fingerId, x, y);
            else
                input.TouchEnded(event.tfinger.fingerId, x, y);
            return true;
        case SDL_KEYDOWN:
            // A key without a mapping still reaches the listener, as kKeyNone. Held keys arrive
            // again and again, told apart by the repeat flag.
            input.KeyPressed(KeyForSdlKey(event.key.keysym.sym), ModifiersForSdl(event.key.keysym.mod),
                             event.key.repeat != 0);
            return true;
        case SDL_KEYUP:
            input.KeyReleased(KeyForSdlKey(event.key.keysym.sym), ModifiersForSdl(event.key.keysym.mod));
            return true;
        default:
            return false;
    }
}

// Scales from screen coordinates to pixels and then flips y. In a 1280x720 window with a 2560x1440
// drawable the scale is 2, so the mouse at (100, 50) gives (200, 1340). A window side of zero uses
// the scale 1 to avoid dividing by zero.
void MouseToPixels(int mouseX, int mouseY, const WindowMetrics& metrics, float* x, float* y)
{
    // A captured mouse may report positions outside the window.
    const float sx = metrics.width > 0 ? static_cast<float>(metrics.pixelWidth) / metrics.width : 1;
    const float sy = metrics.height > 0 ? static_cast<float>(metrics.pixelHeight) / metrics.height : 1;
    *x = Clamped(mouseX * sx, static_cast<float>(metrics.pixelWidth));
    *y = Clamped(metrics.pixelHeight - mouseY * sy, static_cast<float>(metrics.pixelHeight));
}

// Finger positions are fractions, so only the drawable's size matters: (0.25, 0.25) on 800x600
// pixels gives (200, 450).
void FingerToPixels(float fingerX, float fingerY, const WindowMetrics& metrics, float* x, float* y)
{
    *x = Clamped(fingerX * metrics.pixelWidth, static_cast<float>(metrics.pixelWidth));
    *y = Clamped((1 - fingerY) * metrics.pixelHeight, static_cast<float>(metrics.pixelHeight));
}

// Letters map to their capitals whatever Shift says, since SDL's codes for them are the lower-case
// ones: SDLK_c gives 'C'. Digits of the keypad are not in the ranges or cases below and give
// kKeyNone.
int KeyForSdlKey(int sdlKey)
{
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return 'A' + (sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return '0' + (sdlKey - SDLK_0);
    switch (sdlKey) {
        case SDLK_TAB:
            return kKeyTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return kKeyEnter;
        case SDLK_SPACE:
            return kKeySpace;
        case SDLK_ESCAPE:
            return kKeyEscape;
        case SDLK_BACKSPACE:
            return kKeyBackspace;
        case SDLK_LEFT:
            return kKeyLeft;
        case SDLK_RIGHT:
            return kKeyRight;
        case SDLK_UP:
            return kKeyUp;
        case SDLK_DOWN:
            return kKeyDown;
        case SDLK_PAGEUP:
            return kKeyPageUp;
        case SDLK_PAGEDOWN:
            return kKeyPageDown;
        case SDLK_HOME:
            return kKeyHome;
        case SDLK_END:
            return kKeyEnd;
        case SDLK_F1:
            return kKeyF1;
        case SDLK_F11:
            return kKeyF11;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return kKeyMenuKey;  // the menu key of PC keyboards
        case SDLK_AC_BACK:
            return kKeyDeviceBack;
        default:
            return kKeyNone;
    }
}

// Each SDL mask covers the left and the right key, so either one sets the bit. Other state, such
// as Caps Lock, is left out.
unsigned ModifiersForSdl(unsigned sdlModifiers)
{
    unsigned modifiers = 0;
    if (sdlModifiers & KMOD_SHIFT) modifiers |= kModShift;
    if (sdlModifiers & KMOD_CTRL) modifiers |= kModCtrl;
    if (sdlModifiers & KMOD_ALT) modifiers |= kModAlt;
    return modifiers;
}

}  // namespace platform
