#include "platform/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <set>

#include "platform/App.h"
#include "platform/Keys.h"
#include "platform/web/PageInput.h"

namespace platform {

namespace {

App* sApp = nullptr;
std::function<CanvasCss()> sCssSize;
// Keys whose press the game heard: a release reaches it only for those, so
// that the Escape that closes one of the host's boxes does not, on its way
// up, ask the game for another.
std::set<int> sKeysDown;

// clang-format off
// The host's boxes are HTML over the canvas; while one is open the keys are
// its own.
EM_JS(int, ff_page_box_open, (), {
    return Module.ffBoxOpen ? 1 : 0;
});

// One entry of the browser's history is the game's: going back from it is
// the back key, and the entry is put back for the next time.
EM_JS(void, ff_page_catch_back, (), {
    const mark = {facetfall: true};
    if (!(history.state && history.state.facetfall)) history.pushState(mark, "");
    window.addEventListener("popstate", () => {
        if (Module.ffEndedAlready) return;
        history.pushState(mark, "");
        Module._ff_page_back();
    });
});
// clang-format on

void ToSurface(long clientX, long clientY, float* x, float* y)
{
    const CanvasCss css = sCssSize ? sCssSize() : CanvasCss();
    const Surface* surface = sApp ? sApp->GetSurface() : nullptr;
    const int width = surface ? surface->PixelWidth() : 0;
    const int height = surface ? surface->PixelHeight() : 0;
    PageToSurface(static_cast<double>(clientX), static_cast<double>(clientY), css.width, css.height, width, height, x,
                  y);
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*)
{
    if (!sApp) return EM_FALSE;
    InputListener& input = sApp->Input();
    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        input.CancelTouch();
        return EM_TRUE;
    }
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) continue;
        float x, y;
        ToSurface(t.targetX, t.targetY, &x, &y);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            input.TouchBegan(t.identifier, x, y);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            input.TouchMoved(t.identifier, x, y);
        else
            input.TouchEnded(t.identifier, x, y);
    }
    // No scrolling, zooming or mouse events made up from the touch.
    return EM_TRUE;
}

// The canvas fills the page from its top left, so the window's client
// coordinates are the canvas's.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*)
{
    if (!sApp || event->button != 0) return EM_FALSE;
    InputListener& input = sApp->Input();
    float x, y;
    ToSurface(event->clientX, event->clientY, &x, &y);
    const int64_t mouse = InputListener::kMousePointer;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        input.TouchBegan(mouse, x, y);
    else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
        input.TouchMoved(mouse, x, y);
    else
        input.TouchEnded(mouse, x, y);
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

unsigned Modifiers(const EmscriptenKeyboardEvent* event)
{
    unsigned m = 0;
    if (event->shiftKey) m |= kModShift;
    if (event->ctrlKey) m |= kModCtrl;
    if (event->altKey) m |= kModAlt;
    return m;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void*)
{
    if (!sApp || ff_page_box_open()) return EM_FALSE;
    // The browser's own shortcuts (copy, reload, new tab) stay the browser's.
    if (event->ctrlKey || event->metaKey) return EM_FALSE;
    const int key = KeyFromDom(event->key);
    if (key == kKeyNone) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
        sKeysDown.insert(key);
        sApp->Input().KeyPressed(key, Modifiers(event), event->repeat);
    } else if (sKeysDown.erase(key) > 0) {
        sApp->Input().KeyReleased(key, Modifiers(event));
    }
    return EM_TRUE;
}

}  // namespace

void ListenForInput(App* app, const char* canvas, std::function<CanvasCss()> cssSize)
{
    sApp = app;
    sCssSize = std::move(cssSize);
    emscripten_set_touchstart_callback(canvas, nullptr, EM_FALSE, &OnTouch);
    emscripten_set_touchmove_callback(canvas, nullptr, EM_FALSE, &OnTouch);
    emscripten_set_touchend_callback(canvas, nullptr, EM_FALSE, &OnTouch);
    emscripten_set_touchcancel_callback(canvas, nullptr, EM_FALSE, &OnTouch);
    emscripten_set_mousedown_callback(canvas, nullptr, EM_FALSE, &OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, &OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, &OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, &OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, &OnKey);
    ff_page_catch_back();
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void ff_page_back()
{
    if (!platform::sApp) return;
    platform::sApp->Input().KeyPressed(platform::kKeyDeviceBack);
    platform::sApp->Input().KeyReleased(platform::kKeyDeviceBack);
}
