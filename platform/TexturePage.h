#pragma once

#include "platform/ShelfPacker.h"

namespace platform {

class Texture2D;
class TextureCache;

// One texture that many pictures share, so that drawing them one after
// another takes one draw call. Each picture gets its own rectangle; the
// renderer keeps every sample within the picture's texels, so that smooth
// filtering at its edges reads what it would read in a texture of its own,
// whose edges are clamped, and never a neighbour's.
//
// The page's texture is filtered smoothly; a picture that is to be drawn
// with the nearest texel says so itself (Texture2D::SetNearestFilter on the
// picture), and the renderer samples it at texel centres.
//
// Pictures keep their page: it goes when its last picture does, and tells
// the cache that lists it.
class TexturePage {
public:
    static constexpr int kSize = 2048;
    // The largest picture a page takes, in either direction.
    static constexpr int kLargestPicture = 1024;

    explicit TexturePage(int size = kSize);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    // The picture of the file path (width x height texels, top row first)
    // placed in the page; null when it does not fit or no GL context
    // exists. The picture is a texture with a reference count of 1.
    Texture2D* Place(const char* path, int width, int height, const unsigned char* rgba);
    // Writes a picture at its origin again (after the GL context was
    // lost); the page's texture is made anew first when it has gone.
    bool Write(int x, int y, int width, int height, const unsigned char* rgba);

    // For the pictures: each keeps the page, and gives its place back by
    // its origin when it goes.
    void Retain() { ++mPictures; }
    void Release();
    void GiveBack(int x, int y);

    const Texture2D* Storage() const { return mStorage; }
    int Size() const { return mPacker.Width(); }
    int PictureCount() const { return mPictures; }
    // Texels in use.
    long long UsedArea() const { return mPacker.UsedArea(); }

    // The cache that lists the page; told when the page goes. Null: none.
    void SetOwner(TextureCache* owner) { mOwner = owner; }

private:
    ~TexturePage();
    friend class TextureCache;  // deletes a page that never took a picture

    Texture2D* mStorage = nullptr;
    ShelfPacker mPacker;
    int mPictures = 0;
    TextureCache* mOwner = nullptr;
};

}  // namespace platform
