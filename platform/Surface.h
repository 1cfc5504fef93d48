#pragma once

namespace platform {

// What the GL context is asked for: colour, depth and stencil bits, and
// multisampling (0 samples: none).
struct GLContextAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 0;
    int depthBits = 24, stencilBits = 8;
    int multisamplingCount = 0;
};

// The GL surface a port draws the game into: a desktop window, a page's
// canvas, a phone's GL surface view. Its OpenGL ES 2 context is current on
// the main thread while the game runs. Sizes are the drawable's, in pixels
// (larger than the window's on high-DPI screens).
class Surface {
public:
    virtual ~Surface() = default;

    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;

    // Shows the finished frame. Where the host shows it by itself (a page,
    // a GL surface view) this does nothing.
    virtual void Swap() = 0;

    // Throws the context away and makes a fresh one, as a phone does with the
    // context of a backgrounded app. Every GL object made before is gone
    // afterwards (see GLContext.h). False where the port cannot.
    virtual bool RecreateContext() = 0;

    // Asks for another size in the window system's units; a surface whose
    // size the host decides ignores it.
    virtual void SetSize(int width, int height)
    {
        (void)width;
        (void)height;
    }

    // A borderless window over the whole screen, or the window as it was.
    // False where the port has no such thing or the window system refused.
    virtual bool SetFullscreen(bool on)
    {
        (void)on;
        return false;
    }
    virtual bool IsFullscreen() const { return false; }
};

// Reads the whole surface after the renderer's pending drawing and writes
// it as a PNG, top row first.
bool SaveSurfaceScreenshot(const Surface& surface, const char* path);

}  // namespace platform
