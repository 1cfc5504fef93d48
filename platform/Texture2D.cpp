#include "platform/Texture2D.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/Renderer.h"

namespace platform {

namespace {

// No picture of the game comes near this size. A file that claims more (a
// damaged file, or a download built to exhaust memory) is refused before its
// pixels are decoded.
constexpr uint32_t kMaxPictureSide = 8192;

// Whether the file is a PNG picture whose header gives a size the game can
// hold; otherwise SDL's error says why not.
bool AcceptablePicture(const char* path)
{
    unsigned char header[24];
    std::FILE* file = std::fopen(path, "rb");
    const bool read = file && std::fread(header, 1, sizeof header, file) == sizeof header;
    if (file) std::fclose(file);
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        SDL_SetError("not a PNG picture");
        return false;
    }
    auto bigEndian = [&header](int at) {
        return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
               static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    const uint32_t width = bigEndian(16), height = bigEndian(20);
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        SDL_SetError("a picture of %u x %u is larger than any the game shows", width, height);
        return false;
    }
    return true;
}

// Reads a PNG picture file into RGBA bytes, top row first.
bool ReadPicture(const char* path, int* width, int* height, std::vector<unsigned char>* rgba)
{
    static bool started = false;
    if (!started) {
        IMG_Init(IMG_INIT_PNG);
        started = true;
    }
    if (!AcceptablePicture(path)) return false;
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;

    *width = converted->w;
    *height = converted->h;
    const size_t rowBytes = static_cast<size_t>(converted->w) * 4;
    rgba->resize(rowBytes * converted->h);
    SDL_LockSurface(converted);
    for (int row = 0; row < converted->h; ++row)
        memcpy(rgba->data() + rowBytes * row,
               static_cast<const unsigned char*>(converted->pixels) + static_cast<size_t>(converted->pitch) * row,
               rowBytes);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace

Texture2D* Texture2D::LoadFile(const char* path)
{
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    if (!ReadPicture(path, &width, &height, &rgba)) {
        Log("TEXTURE: cannot load %s: %s", path, IMG_GetError());
        return nullptr;
    }
    Texture2D* texture = new Texture2D();
    texture->mPath = path;
    if (!texture->Upload(width, height, rgba.data())) {
        texture->Release();
        return nullptr;
    }
    return texture;
}

Texture2D* Texture2D::FromPixels(int width, int height, const unsigned char* rgba)
{
    if (width <= 0 || height <= 0) return nullptr;
    Texture2D* texture = new Texture2D();
    if (!texture->Upload(width, height, rgba)) {
        texture->Release();
        return nullptr;
    }
    return texture;
}

Texture2D::~Texture2D() { DeleteGLObject(); }

void Texture2D::Release()
{
    if (--mRefCount == 0) delete this;
}

unsigned Texture2D::Name() const
{
    return (mName != 0 && mGeneration == CurrentGLGeneration()) ? mName : 0;
}

bool Texture2D::Upload(int width, int height, const unsigned char* rgba)
{
    if (!HasGLContext()) {
        Log("TEXTURE: no GL context to upload into");
        return false;
    }
    DeleteGLObject();
    // A texture that is about to be replaced may still be used by drawing
    // the renderer holds back.
    if (Renderer* renderer = Renderer::Current()) renderer->Flush();

    mPixelWidth = width;
    mPixelHeight = height;
    glGenTextures(1, &mName);
    mGeneration = CurrentGLGeneration();
    glBindTexture(GL_TEXTURE_2D, mName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ApplyFilter();
    if (Renderer* renderer = Renderer::Current()) renderer->ForgetGLState();
    return true;
}

void Texture2D::SetNearestFilter(bool nearest)
{
    if (mNearest == nearest) return;
    if (Renderer* renderer = Renderer::Current()) renderer->Flush();
    mNearest = nearest;
    if (Name() == 0) return;
    glBindTexture(GL_TEXTURE_2D, mName);
    ApplyFilter();
    if (Renderer* renderer = Renderer::Current()) renderer->ForgetGLState();
}

void Texture2D::ApplyFilter()
{
    const GLint filter = mNearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

bool Texture2D::Reload()
{
    if (mPath.empty()) return Upload(mPixelWidth, mPixelHeight, nullptr);
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    if (!ReadPicture(mPath.c_str(), &width, &height, &rgba)) {
        Log("TEXTURE: cannot reload %s: %s", mPath.c_str(), IMG_GetError());
        return false;
    }
    return Upload(width, height, rgba.data());
}

void Texture2D::DeleteGLObject()
{
    // A name from a context that has gone died with it.
    if (mName != 0 && mGeneration == CurrentGLGeneration()) {
        if (Renderer* renderer = Renderer::Current()) renderer->Flush();
        glDeleteTextures(1, &mName);
        if (Renderer* renderer = Renderer::Current()) renderer->ForgetGLState();
    }
    mName = 0;
    mGeneration = 0;
}

}  // namespace platform
