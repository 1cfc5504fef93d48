// The page's run of the application: a WebGL context on the page's canvas,
// one frame a browser animation frame, the canvas kept at the size the page
// gives it (times the device's pixel ratio), input from the canvas and the
// window, and the page going hidden as the background. Run returns once the
// browser has the frame loop; the run ends when the game quits, and the
// page is told (Module.ffEnded).
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/App.h"
#include "platform/DrawnPictures.h"
#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/TextureCache.h"
#include "platform/web/PageInput.h"
#include "platform/web/WebInput.h"

namespace platform {

namespace {

constexpr const char* kCanvas = "#canvas";

// clang-format off
EM_JS(void, ff_page_ended, (int code), {
    if (Module.ffEnded) Module.ffEnded(code);
});

EM_JS(void, ff_page_listen_for_pagehide, (), {
    window.addEventListener("pagehide", () => Module._ff_page_hidden());
});
// clang-format on

class CanvasSurface : public Surface {
public:
    bool Open(const GLContextAttributes& gl)
    {
        EmscriptenWebGLContextAttributes attrs;
        emscripten_webgl_init_context_attributes(&attrs);
        attrs.alpha = gl.alphaBits > 0;
        attrs.depth = gl.depthBits > 0;
        attrs.stencil = gl.stencilBits > 0;
        attrs.antialias = gl.multisamplingCount > 0;
        attrs.premultipliedAlpha = false;
        // Screenshots read the picture after the frame is drawn, within it.
        attrs.preserveDrawingBuffer = false;
        attrs.majorVersion = 1;
        attrs.minorVersion = 0;
        FitToPage();
        mContext = emscripten_webgl_create_context(kCanvas, &attrs);
        if (mContext <= 0 || emscripten_webgl_make_context_current(mContext) != EMSCRIPTEN_RESULT_SUCCESS) {
            Log("APP: this browser gives no WebGL");
            return false;
        }
        NoteGLContextCreated();
        return true;
    }

    // True when the canvas's pixel size changed.
    bool FitToPage()
    {
        double cssWidth = 0, cssHeight = 0;
        emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
        int width = 0, height = 0;
        CanvasPixels(cssWidth, cssHeight, emscripten_get_device_pixel_ratio(), &width, &height);
        mCssWidth = cssWidth;
        mCssHeight = cssHeight;
        if (width == mWidth && height == mHeight) return false;
        emscripten_set_canvas_element_size(kCanvas, width, height);
        mWidth = width;
        mHeight = height;
        return true;
    }

    int PixelWidth() const override { return mWidth; }
    int PixelHeight() const override { return mHeight; }
    double CssWidth() const { return mCssWidth; }
    double CssHeight() const { return mCssHeight; }
    // The browser shows the frame when the animation frame returns.
    void Swap() override {}
    // A page's context is lost and given back by the browser, not by us.
    bool RecreateContext() override { return false; }

    bool Lost() const { return mLost; }
    void SetLost(bool lost) { mLost = lost; }

private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE mContext = 0;
    int mWidth = 0, mHeight = 0;
    double mCssWidth = 0, mCssHeight = 0;
    bool mLost = false;
};

struct PageRun {
    App* app = nullptr;
    CanvasSurface surface;
};

PageRun sRun;

void EndRun()
{
    App* app = sRun.app;
    sRun.app = nullptr;
    if (!app) return;
    const int code = app->End();
    ff_page_ended(code);
}

EM_BOOL OnAnimationFrame(double, void*)
{
    App* app = sRun.app;
    if (!app) return EM_FALSE;
    if (sRun.surface.FitToPage()) app->SurfaceResized();
    if (app->InBackground() || sRun.surface.Lost()) return EM_TRUE;
    if (HasKeptDrawnPictures()) {
        const int restored = RestoreDrawnPictures();
        if (restored > 0) Log("APP: %d pictures drawn into made again", restored);
    }
    if (app->StepFrame() && !app->QuitAsked()) return EM_TRUE;
    EndRun();
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*)
{
    if (!sRun.app) return EM_FALSE;
    if (event->hidden) {
        sRun.app->EnterBackground();
        // A browser may take a hidden page's context away; the pictures the
        // game drew into are kept until the page is seen again.
        if (!sRun.surface.Lost()) KeepDrawnPictures();
    } else {
        sRun.app->EnterForeground();
    }
    return EM_FALSE;
}

EM_BOOL OnContextLost(int, const void*, void*)
{
    Log("APP: the browser took the WebGL context away");
    sRun.surface.SetLost(true);
    NoteGLContextDestroyed();
    return EM_TRUE;  // asks for it back
}

EM_BOOL OnContextRestored(int, const void*, void*)
{
    NoteGLContextCreated();
    sRun.surface.SetLost(false);
    // Everything made in the old context went with it. Pictures from files
    // come back from their files now; those drawn into, when kept, with the
    // next frame.
    const int reloaded = TextureCache::Shared().ReloadAllTextures();
    Log("APP: the browser gave the WebGL context back; %d textures loaded again", reloaded);
    return EM_TRUE;
}

}  // namespace

int App::Run(const AppSettings& settings)
{
    if (sRun.app) return 1;
    if (!sRun.surface.Open(InitGLContextAttrs()) || !Launch(&sRun.surface, settings)) {
        End();
        ff_page_ended(1);
        return 1;
    }
    sRun.app = this;
    ListenForInput(this, kCanvas, [] { return CanvasCss{sRun.surface.CssWidth(), sRun.surface.CssHeight()}; });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, &OnContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, &OnContextRestored);
    ff_page_listen_for_pagehide();
    emscripten_request_animation_frame_loop(&OnAnimationFrame, nullptr);
    return 0;
}

}  // namespace platform

// The page is going away (a reload, a closed tab, another address): the game
// saves as it does when a phone sends it to the background.
extern "C" EMSCRIPTEN_KEEPALIVE void ff_page_hidden()
{
    if (platform::sRun.app) platform::sRun.app->EnterBackground();
}
