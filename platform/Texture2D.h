#pragma once

#include <string>

namespace platform {

class PicturePixels;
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
//
// A picture of a file may be pending: its size is known from the file's
// header, and its texels are on their way from the decoder (PictureQueue.h).
// Drawing it, or asking whether it loaded (Finish), waits for them.
class Texture2D {
public:
    // The picture of a PNG file of width x height texels, pending until
    // Receive hands it its texels. Reference count 1.
    static Texture2D* Pending(const char* path, int width, int height);
    // Texels given top row first as RGBA bytes; null rgba leaves them
    // transparent black. Reference count 1.
    static Texture2D* FromPixels(int width, int height, const unsigned char* rgba);
    // The picture of a file that a page holds at (x, y), width x height,
    // or (path null) a picture drawn into a page that is drawn into.
    // Reference count 1; the picture keeps the page and gives its place
    // back when it goes.
    // With pending set, the picture of the file is pending, as above.
    static Texture2D* InPage(TexturePage* page, int x, int y, int width, int height, const char* path,
                             bool pending = false);
    TexturePage* Page() const { return mPage; }

    void Retain() { ++mRefCount; }
    void Release();
    int RefCount() const { return mRefCount; }

    // The GL name, 0 while the texture has no live GL object (pending
    // pictures and those that did not load included). For a picture in a
    // page, the page's texture.
    unsigned Name() const;
    // Has its texels in the current GL context, or is pending in it.
    bool IsLive() const;

    bool IsPending() const { return mPending; }
    // Waits for a pending picture's texels (decoding them now if no one has
    // begun). False when its file turned out not to decode.
    bool Finish() const;
    // For the decoder: the pending picture's texels (null: the file did
    // not decode, and the texture stays without texels). Main thread.
    void Receive(const PicturePixels* pixels);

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
    // page that is drawn into is made anew, transparent. A pending picture
    // waits on: it will be written into the context there is when its
    // texels come.
    bool Reload();

    // Writes texels (top row first, RGBA) into a rectangle of this texture,
    // whose first stored row is y = 0. Not for pictures in a page.
    bool WriteRect(int x, int y, int width, int height, const unsigned char* rgba);
    // The same for a rectangle that no drawing the renderer holds back
    // reads (a place given to a picture not drawn yet), without drawing
    // what it holds first.
    bool WriteUnusedRect(int x, int y, int width, int height, const unsigned char* rgba);

private:
    friend class TexturePage;  // places the pictures that wait for a place

    Texture2D() = default;
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    bool Upload(int width, int height, const unsigned char* rgba);
    bool WriteTexels(int x, int y, int width, int height, const unsigned char* rgba);
    void ApplyFilter();
    void DeleteGLObject();
    bool ReloadIntoPage();

    int mRefCount = 1;
    unsigned mName = 0;
    // The GL context mName (or the page's texels) belong to; for a pending
    // picture, the one it is to be drawn in. 0: none.
    unsigned mGeneration = 0;
    bool mPending = false;
    bool mUndecodable = false;  // the pending picture's file did not decode
    int mPixelWidth = 0, mPixelHeight = 0;
    bool mNearest = false;
    std::string mPath;

    TexturePage* mPage = nullptr;
    int mOriginX = 0, mOriginY = 0;
};

}  // namespace platform
