#pragma once

#include <string>

namespace platform {

class TexturePage;

// A GL texture of non-premultiplied RGBA texels, clamped at the edges, with
// linear or nearest filtering. Shared by reference count: whoever keeps a
// pointer retains it and releases it when done; the last release deletes it.
//
// The first stored row is texture row 0 (v = 0). PNG files store the top of
// the picture first; render textures store the bottom first.
//
// A texture may also be a picture placed in a page that many pictures share
// (see TexturePage.h): it then behaves as a texture of the picture's size of
// its own, while drawing reads the page's texels from its origin on. Whether
// it is drawn with the nearest texel is its own, not the page's.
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
    // The picture of a file that a page holds at (x, y), width x height,
    // or (path null) a picture drawn into a page that is drawn into.
    // Reference count 1; the picture keeps the page and gives its place
    // back when it goes.
    static Texture2D* InPage(TexturePage* page, int x, int y, int width, int height, const char* path);
    TexturePage* Page() const { return mPage; }

    void Retain() { ++mRefCount; }
    void Release();
    int RefCount() const { return mRefCount; }

    // The GL name, 0 while the texture has no live GL object. For a
    // picture in a page, the page's texture.
    unsigned Name() const;
    bool IsLive() const { return Name() != 0; }

    int PixelWidth() const { return mPixelWidth; }
    int PixelHeight() const { return mPixelHeight; }
    // The size of what the texture shows; the whole texture here, as GL ES 2
    // takes textures of any size.
    float ContentWidth() const { return static_cast<float>(mPixelWidth); }
    float ContentHeight() const { return static_cast<float>(mPixelHeight); }

    // Where drawing finds the texels: the texture whose GL object holds
    // them (this one, or the page), and which of its texels is this
    // texture's texel (0, 0).
    const Texture2D* Storage() const;
    int OriginX() const { return mOriginX; }
    int OriginY() const { return mOriginY; }
    bool IsInPage() const { return mPage != nullptr; }

    void SetNearestFilter(bool nearest);
    bool HasNearestFilter() const { return mNearest; }

    // The file it was loaded from; empty for textures made from pixels.
    const std::string& Path() const { return mPath; }

    // Makes the GL object again: from the file for loaded textures, empty
    // (transparent) otherwise. Keeps size and filter. False if the file no
    // longer loads or no context exists. A picture in a page is written
    // into the page again, which is made anew first when it was lost; a
    // page that is drawn into is made anew, transparent.
    bool Reload();

    // Writes texels (top row first, RGBA) into a rectangle of this texture,
    // whose first stored row is y = 0. Not for pictures in a page.
    bool WriteRect(int x, int y, int width, int height, const unsigned char* rgba);

private:
    Texture2D() = default;
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    bool Upload(int width, int height, const unsigned char* rgba);
    void ApplyFilter();
    void DeleteGLObject();
    bool ReloadIntoPage();

    int mRefCount = 1;
    unsigned mName = 0;
    unsigned mGeneration = 0;  // the GL context mName (or the page's texels) belong to
    int mPixelWidth = 0, mPixelHeight = 0;
    bool mNearest = false;
    std::string mPath;

    TexturePage* mPage = nullptr;
    int mOriginX = 0, mOriginY = 0;
};

}  // namespace platform
