#pragma once

#include <vector>

#include "platform/DrawnPictures.h"
#include "platform/RectPacker.h"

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
// A page of pictures from files is sized to what it holds. The pictures
// asked for while it has no texture yet wait for their places; when the
// first of them is written, or at the end of the frame in which they were
// asked for (TextureCache::MakePagesReady), they are placed all at once,
// tallest first (RectPacker::AllocateAll), and the texture is made as large
// as the corner they fill (MakeStorage). Those that do not fit go on to a
// page of their own. From then on the page takes pictures only into the
// room left within its size.
//
// A page may also be drawn into: it then has a framebuffer, and its
// pictures are render targets (RenderTexture.h) that the game draws into.
// Each is drawn into as soon as it is made, so such a page grows instead:
// its texture covers the corner its pictures fill, in steps of
// kRenderSizeStep, and is made anew larger (what was drawn copied into it,
// and the drawing the renderer holds back moved to it) when a new picture
// reaches beyond. Its framebuffer is drawn into as the whole area
// (AreaWidth x AreaHeight), so that growing changes no position. Such a page and its pictures go
// transparent when the GL context is lost, as a render texture of its own
// does, unless a kept copy is written back (DrawnPictures.h).
//
// Pictures keep their page: it goes when its last picture does, and tells
// the cache that lists it.
class TexturePage : private DrawnPicture {
public:
    // The largest page, in either direction.
    static constexpr int kSize = 2048;
    // A page's texture is made a whole number of these texels wide and high.
    static constexpr int kSizeStep = 16;
    // The largest picture a page takes, in either direction.
    static constexpr int kLargestPicture = 1024;
    // Pages drawn into: smaller, as the game draws few and small pictures.
    static constexpr int kRenderSize = 1024;
    static constexpr int kLargestRenderPicture = 512;
    static constexpr int kRenderSizeStep = 128;
    // Space kept free beside and above each picture drawn into: drawing into
    // one then shares no pixel, margins and all, with what was drawn into
    // its neighbours, and batches with it.
    static constexpr int kRenderGap = 4;

    explicit TexturePage(int size = kSize, bool drawnInto = false);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    // A picture of the file path (width x height texels) in the page,
    // pending until its texels are written (Texture2D::Receive); null when
    // the page has no room for it. The picture is a texture with a
    // reference count of 1.
    Texture2D* Reserve(const char* path, int width, int height);
    // Places the pictures waiting for their places and makes the texture of
    // a page of pictures from files, sized to them; true when the page has
    // its texture. Pictures that do not fit are moved to a new page (which
    // the cache that lists this one lists too).
    bool MakeStorage();
    bool HasStorage() const { return mStorage != nullptr; }
    // Writes a picture's texels (top row first) at its place: when they
    // arrive, and again after the GL context was lost. The page's texture
    // is made anew first when it has gone. Nothing the renderer holds back
    // reads a picture before it is written.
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

    // For the pictures: each keeps the page, and gives its place back when
    // it goes.
    void Retain() { ++mPictures; }
    void Release();
    void GiveBack(const Texture2D* picture);

    // Null while the page has no texture yet.
    const Texture2D* Storage() const { return mStorage; }
    // The page's size: that of its texture; for a page of pictures from
    // files without its texture yet, the largest it may become.
    int Width() const;
    int Height() const;
    // The area pictures are placed in: for a page drawn into, what its
    // framebuffer is drawn into as, its texture covering the corner in use.
    int AreaWidth() const { return mPacker.Width(); }
    int AreaHeight() const { return mPacker.Height(); }
    int PictureCount() const { return mPictures; }
    // Texels in use, waiting pictures included.
    long long UsedArea() const { return mPacker.UsedArea() + mWaitingArea; }

    // The cache that lists the page; told when the page goes. Null: none.
    void SetOwner(TextureCache* owner) { mOwner = owner; }

private:
    ~TexturePage() override;
    unsigned LiveFramebuffer() const override { return Framebuffer(); }
    Texture2D* DrawnTexture() const override { return mStorage; }
    bool MakeLive() override { return EnsureLive(); }

    friend class TextureCache;  // deletes a page that never took a picture

    void DeleteFramebuffer();
    // For a page drawn into: its texture and framebuffer made at least
    // width x height, what was drawn kept.
    bool Grow(int width, int height);
    // Places every waiting picture; those that do not fit go to a new page.
    void PlaceWaiting();

    Texture2D* mStorage = nullptr;
    RectPacker mPacker;
    bool mDrawnInto;
    std::vector<Texture2D*> mWaiting;  // in the order they were asked for
    long long mWaitingArea = 0;
    // A page drawn into: the size its texture has, or is to have when it
    // is made again.
    int mTargetWidth = 0, mTargetHeight = 0;
    unsigned mFramebuffer = 0;
    unsigned mFramebufferGeneration = 0;
    int mPictures = 0;
    TextureCache* mOwner = nullptr;
};

}  // namespace platform
