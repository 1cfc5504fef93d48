#pragma once

#include "platform/DrawnPictures.h"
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
// A page may also be drawn into: it then has a framebuffer, and its
// pictures are render targets (RenderTexture.h) that the game draws into.
// Such a page and its pictures go transparent when the GL context is lost,
// as a render texture of its own does, unless a kept copy is written back
// (DrawnPictures.h).
//
// Pictures keep their page: it goes when its last picture does, and tells
// the cache that lists it.
class TexturePage : private DrawnPicture {
public:
    static constexpr int kSize = 2048;
    // The largest picture a page takes, in either direction.
    static constexpr int kLargestPicture = 1024;
    // Pages drawn into: smaller, as the game draws few and small pictures.
    static constexpr int kRenderSize = 1024;
    static constexpr int kLargestRenderPicture = 512;
    // Space kept free beside and above each picture drawn into: drawing into
    // one then shares no pixel, margins and all, with what was drawn into
    // its neighbours, and batches with it.
    static constexpr int kRenderGap = 4;

    explicit TexturePage(int size = kSize, bool drawnInto = false);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    // The picture of the file path (width x height texels, top row first)
    // placed in the page; null when it does not fit or no GL context
    // exists. The picture is a texture with a reference count of 1.
    Texture2D* Place(const char* path, int width, int height, const unsigned char* rgba);
    // Writes a picture at its origin again (after the GL context was
    // lost); the page's texture is made anew first when it has gone.
    bool Write(int x, int y, int width, int height, const unsigned char* rgba);

    // For a page drawn into: a width x height picture to draw into, null
    // when it does not fit; its texels are what earlier pictures left.
    Texture2D* PlaceTarget(int width, int height);
    bool DrawnInto() const { return mDrawnInto; }
    // The texture and framebuffer of the current GL context, made anew
    // (transparent) when they have gone. False when they cannot be made.
    bool EnsureLive();
    // 0 while the page is not live.
    unsigned Framebuffer() const;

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
    ~TexturePage() override;
    unsigned LiveFramebuffer() const override { return Framebuffer(); }
    Texture2D* DrawnTexture() const override { return mStorage; }
    bool MakeLive() override { return EnsureLive(); }

    friend class TextureCache;  // deletes a page that never took a picture

    void DeleteFramebuffer();

    Texture2D* mStorage = nullptr;
    ShelfPacker mPacker;
    bool mDrawnInto;
    unsigned mFramebuffer = 0;
    unsigned mFramebufferGeneration = 0;
    int mPictures = 0;
    TextureCache* mOwner = nullptr;
};

}  // namespace platform
