#pragma once

#include "platform/Surface.h"

struct SDL_Window;

namespace platform {

struct WindowSettings {
    const char* title = "Facetfall!";
    int width = 960;  // window size in screen coordinates
    int height = 640;
    bool visible = true;  // tests open hidden windows
    bool resizable = true;
    bool vsync = true;
    bool fullscreen = false;  // borderless over the whole screen
    GLContextAttributes gl;
};

// The SDL window and its OpenGL ES 2 context with the attributes of its
// settings (by default 8/8/8 colour bits, no alpha, 24 depth, 8 stencil, no
// multisampling), high-DPI aware. Works under X11 and
// with SDL_VIDEODRIVER=offscreen (EGL on Mesa, no display needed).
//
// The window does not run events; the application forwards resize events to
// UpdateSize(). All sizes that drawing depends on are drawable sizes in pixels.
class Window : public Surface {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window and its context and makes the context current.
    // False (and logged) when SDL cannot give either.
    bool Open(const WindowSettings& settings);
    void Close();
    bool IsOpen() const { return mWindow != nullptr; }

    SDL_Window* Handle() const { return mWindow; }

    // Drawable size in pixels (larger than the window size on high-DPI screens).
    int PixelWidth() const override { return mPixelWidth; }
    int PixelHeight() const override { return mPixelHeight; }
    // Window size in screen coordinates, the unit of mouse events.
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    // Re-reads both sizes; call after a resize or size-changed event.
    void UpdateSize();
    // Asks for a new window size in screen coordinates.
    void SetSize(int width, int height) override;

    void Swap() override;

    // The desktop's fullscreen: a borderless window the size of its
    // display, which leaves the display's mode alone.
    bool SetFullscreen(bool on) override;
    bool IsFullscreen() const override;

    // Throws the context away and makes a fresh one, as happens when a phone
    // takes the GL context from a backgrounded app. Every GL object made
    // before is gone afterwards; see GLContext.h.
    bool RecreateContext() override;

    // Reads the drawable's pixels from the framebuffer now bound (after the
    // renderer's pending drawing) and writes them as a PNG, top row first.
    bool SaveScreenshot(const char* path) const { return SaveSurfaceScreenshot(*this, path); }

private:
    bool CreateContext();
    void DestroyContext();
    // A new window of this size with the same context, in place of this one.
    void ReplaceWindow(int width, int height);

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    bool mVsync = true;
    GLContextAttributes mAttributes;
    int mWidth = 0, mHeight = 0;
    int mPixelWidth = 0, mPixelHeight = 0;
};

}  // namespace platform
