#pragma once

#include <string>

namespace platform {

// A GL texture of non-premultiplied RGBA texels, clamped at the edges, with
// linear or nearest filtering. Shared by reference count: whoever keeps a
// pointer retains it and releases it when done; the last release deletes it.
//
// The first stored row is texture row 0 (v = 0). PNG files store the top of
// the picture first; render textures store the bottom first.
//
// A texture outlives its GL context: if the context it was made in has gone,
// Name() is 0 until Reload() makes it again (from its file, or empty for
// textures that were made from pixels in memory).
class Texture2D {
public:
    // Loads a PNG (or any picture SDL_image reads) through SDL_image.
    // Null, logged, when the file does not load. Reference count 1.
    static Texture2D* LoadFile(const char* path);
    // Texels given top row first as RGBA bytes; null rgba leaves them
    // transparent black. Reference count 1.
    static Texture2D* FromPixels(int width, int height, const unsigned char* rgba);

    void Retain() { ++mRefCount; }
    void Release();
    int RefCount() const { return mRefCount; }

    // The GL name, 0 while the texture has no live GL object.
    unsigned Name() const;
    bool IsLive() const { return Name() != 0; }

    int PixelWidth() const { return mPixelWidth; }
    int PixelHeight() const { return mPixelHeight; }
    // The size of what the texture shows; the whole texture here, as GL ES 2
    // takes textures of any size.
    float ContentWidth() const { return static_cast<float>(mPixelWidth); }
    float ContentHeight() const { return static_cast<float>(mPixelHeight); }

    void SetNearestFilter(bool nearest);
    bool HasNearestFilter() const { return mNearest; }

    // The file it was loaded from; empty for textures made from pixels.
    const std::string& Path() const { return mPath; }

    // Makes the GL object again: from the file for loaded textures, empty
    // (transparent) otherwise. Keeps size and filter. False if the file no
    // longer loads or no context exists.
    bool Reload();

private:
    Texture2D() = default;
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    bool Upload(int width, int height, const unsigned char* rgba);
    void ApplyFilter();
    void DeleteGLObject();

    int mRefCount = 1;
    unsigned mName = 0;
    unsigned mGeneration = 0;  // the GL context mName belongs to
    int mPixelWidth = 0, mPixelHeight = 0;
    bool mNearest = false;
    std::string mPath;
};

}  // namespace platform
