#include "platform/desktop/Window.h"

#include <SDL.h>

#include <cstring>

#include "platform/GLContext.h"
#include "platform/Log.h"

namespace platform {

namespace {

void SetContextAttributes(const GLContextAttributes& a)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamplingCount);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// SDL unloads the GL library with the last GL window, and Mesa's driver
// cannot be unloaded cleanly: what it keeps then looks like leaks of an
// unknown module to the leak checker. One reference that is never given back
// keeps the library for the life of the process, as a game's would anyway.
void KeepGLLibraryLoaded()
{
    static bool kept = false;
    if (kept) return;
    if (SDL_GL_LoadLibrary(nullptr) == 0)
        kept = true;
    else
        Log("WINDOW: cannot load the GL library: %s", SDL_GetError());
}

// SDL's video stays up from the first window until SDL_Quit: starting and
// stopping it again and again, as a test run does, sometimes finds the X
// display gone.
bool StartVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log("WINDOW: cannot start SDL video: %s", SDL_GetError());
        return false;
    }
    KeepGLLibraryLoaded();
    return true;
}

}  // namespace

Window::~Window()
{
    Close();
}

bool Window::Open(const WindowSettings& settings)
{
    Close();
    if (!StartVideo()) return false;
    mVsync = settings.vsync;
    mAttributes = settings.gl;

    SetContextAttributes(mAttributes);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    mWindow = SDL_CreateWindow(settings.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!mWindow) {
        Log("WINDOW: cannot create the window: %s", SDL_GetError());
        Close();
        return false;
    }
    if (!CreateContext()) {
        Close();
        return false;
    }
    UpdateSize();
    return true;
}

void Window::Close()
{
    DestroyContext();
    if (mWindow) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
    mWidth = mHeight = mPixelWidth = mPixelHeight = 0;
}

bool Window::CreateContext()
{
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) {
        Log("WINDOW: cannot create an OpenGL ES 2 context: %s", SDL_GetError());
        return false;
    }
    if (SDL_GL_MakeCurrent(mWindow, mContext) != 0) {
        Log("WINDOW: cannot make the context current: %s", SDL_GetError());
        DestroyContext();
        return false;
    }
    // Without a display to sync to (offscreen), asking may fail; that is fine.
    SDL_GL_SetSwapInterval(mVsync ? 1 : 0);
    NoteGLContextCreated();
    return true;
}

void Window::DestroyContext()
{
    if (!mContext) return;
    SDL_GL_MakeCurrent(mWindow, nullptr);
    SDL_GL_DeleteContext(mContext);
    mContext = nullptr;
    NoteGLContextDestroyed();
}

bool Window::RecreateContext()
{
    if (!mWindow) return false;
    DestroyContext();
    SetContextAttributes(mAttributes);
    return CreateContext();
}

void Window::UpdateSize()
{
    if (!mWindow) return;
    SDL_GetWindowSize(mWindow, &mWidth, &mHeight);
    SDL_GL_GetDrawableSize(mWindow, &mPixelWidth, &mPixelHeight);
}

void Window::SetSize(int width, int height)
{
    if (!mWindow) return;
    SDL_SetWindowSize(mWindow, width, height);
    // The offscreen driver keeps a window's drawing surface at the size it
    // was made with: a window of the new size takes over the context.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0) ReplaceWindow(width, height);
    UpdateSize();
}

void Window::ReplaceWindow(int width, int height)
{
    const Uint32 kept = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | SDL_WINDOW_SHOWN |
                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* replacement =
        SDL_CreateWindow(SDL_GetWindowTitle(mWindow), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_GetWindowFlags(mWindow) & kept);
    if (!replacement || SDL_GL_MakeCurrent(replacement, mContext) != 0) {
        Log("WINDOW: cannot make the window %dx%d: %s", width, height, SDL_GetError());
        if (replacement) SDL_DestroyWindow(replacement);
        SDL_GL_MakeCurrent(mWindow, mContext);
        return;
    }
    SDL_DestroyWindow(mWindow);
    mWindow = replacement;
}

bool Window::SetFullscreen(bool on)
{
    if (!mWindow) return false;
    if (SDL_SetWindowFullscreen(mWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log("WINDOW: cannot %s fullscreen: %s", on ? "go" : "leave", SDL_GetError());
        return false;
    }
    UpdateSize();
    return true;
}

bool Window::IsFullscreen() const
{
    return mWindow && (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::Swap()
{
    if (mWindow) SDL_GL_SwapWindow(mWindow);
}

}  // namespace platform
