#include "platform/Screenshot.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/Renderer.h"

namespace platform {

bool ReadFramebuffer(int x, int y, int width, int height, std::vector<unsigned char>* rgba)
{
    if (!HasGLContext() || width <= 0 || height <= 0) return false;
    if (Renderer* renderer = Renderer::Current()) renderer->Flush();

    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> bottomUp(rowBytes * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    // GL hands the rows over bottom-up; pictures are stored top row first.
    rgba->resize(bottomUp.size());
    for (int row = 0; row < height; ++row)
        memcpy(rgba->data() + rowBytes * row, bottomUp.data() + rowBytes * (height - 1 - row), rowBytes);
    return true;
}

bool WritePNG(const char* path, int width, int height, const unsigned char* rgba)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log("SCREENSHOT: cannot wrap the pixels: %s", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path) == 0;
    if (!ok) Log("SCREENSHOT: cannot write %s: %s", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool SaveFramebufferPNG(const char* path, int x, int y, int width, int height)
{
    std::vector<unsigned char> pixels;
    if (!ReadFramebuffer(x, y, width, height, &pixels)) return false;
    return WritePNG(path, width, height, pixels.data());
}

}  // namespace platform
