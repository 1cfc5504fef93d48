/*
 * Shares one texture among many pictures, in two kinds of page. A page for files collects reserved
 * pictures until MakeStorage packs them, makes a texture just large enough and limits the packer
 * to it; later pictures must fit in the room left. A page that is drawn into places each target at
 * once and grows its texture and framebuffer as needed. Pictures keep the page alive, one count
 * each: GiveBack returns the place, Release the count, and the last one deletes the page, which
 * then leaves its owner's list.
 */
#include "platform/TexturePage.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Texture2D.h"
#include "platform/TextureCache.h"
#include "platform/TextureFramebuffer.h"

namespace platform {

namespace {

// For n of 0 or more: with step 64, 300 gives 363 / 64 = 5 steps, so 320, and 320 stays 320.
int RoundUp(int n, int step)
{
    return (n + step - 1) / step * step;
}

}  // namespace

TexturePage::TexturePage(int size, bool drawnInto) : mPacker(size, size), mDrawnInto(drawnInto)
{
    if (mDrawnInto) AddDrawnPicture(this);
}

TexturePage::~TexturePage()
{
    RemoveDrawnPicture(this);
    if (mOwner) mOwner->ForgetPage(this);
    // The framebuffer goes before the texture it draws into, as drawing held back for it is done
    // first.
    DeleteFramebuffer();
    if (mStorage) mStorage->Release();
}

Texture2D* TexturePage::Reserve(const char* path, int width, int height)
{
    if (mDrawnInto || width <= 0 || height <= 0 || width > kLargestPicture || height > kLargestPicture) return nullptr;
    if (mStorage) {
        int x = 0, y = 0;
        if (!mPacker.Allocate(width, height, &x, &y)) return nullptr;
        return Texture2D::InPage(this, x, y, width, height, path, true);
    }
    // Nothing has a place yet, so only the areas are added up. That they fit in total does not
    // mean the rectangles do; PlaceWaiting moves on those that do not.
    const long long area = static_cast<long long>(width) * height;
    if (mWaitingArea + area > static_cast<long long>(kSize) * kSize) return nullptr;
    Texture2D* picture = Texture2D::InPage(this, 0, 0, width, height, path, true);
    // The list holds no reference: a picture that goes while it waits is taken out by GiveBack.
    mWaiting.push_back(picture);
    mWaitingArea += area;
    return picture;
}

void TexturePage::PlaceWaiting()
{
    std::vector<RectPacker::Size> sizes;
    for (const Texture2D* picture : mWaiting)
        sizes.push_back(RectPacker::Size{picture->PixelWidth(), picture->PixelHeight()});
    // The last asked for move on until the rest fit; one always does.
    std::vector<Texture2D*> moving;
    std::vector<RectPacker::Corner> corners;
    while (!mWaiting.empty() && !mPacker.AllocateAll(sizes, &corners)) {
        // Put in front to keep the order asked for: of A, B, C, D, first D and then C move, which
        // leaves C, D here. sizes shrinks along, so corners[i] belongs to mWaiting[i].
        moving.insert(moving.begin(), mWaiting.back());
        mWaiting.pop_back();
        sizes.pop_back();
    }
    for (size_t i = 0; i < mWaiting.size(); ++i) {
        mWaiting[i]->mOriginX = corners[i].x;
        mWaiting[i]->mOriginY = corners[i].y;
    }
    mWaiting.clear();
    mWaitingArea = 0;
    if (moving.empty()) return;

    TexturePage* next = new TexturePage(kSize, false);
    next->SetOwner(mOwner);
    if (mOwner) mOwner->AdoptPage(next);
    for (Texture2D* picture : moving) {
        // The moved pictures still have no place; the next page packs them in its own MakeStorage.
        picture->mPage = next;
        next->Retain();
        next->mWaiting.push_back(picture);
        next->mWaitingArea += static_cast<long long>(picture->PixelWidth()) * picture->PixelHeight();
        --mPictures;  // this page keeps the pictures that stay, at least one
    }
}

bool TexturePage::MakeStorage()
{
    if (mStorage) return true;
    if (mDrawnInto || mWaiting.empty()) return false;
    PlaceWaiting();
    // While there is no texture, Width and Height give the packer's size, which caps the rounding.
    const int width = std::min(Width(), RoundUp(mPacker.UsedWidth(), kSizeStep));
    const int height = std::min(Height(), RoundUp(mPacker.UsedHeight(), kSizeStep));
    mStorage = Texture2D::FromPixels(width, height, nullptr);
    if (!mStorage) return false;
    mPacker.Limit(width, height);
    return true;
}

bool TexturePage::Write(int x, int y, int width, int height, const unsigned char* rgba)
{
    if (!MakeStorage()) return false;
    if (!mStorage->IsLive() && !mStorage->Reload()) return false;
    return mStorage->WriteUnusedRect(x, y, width, height, rgba);
}

int TexturePage::Width() const
{
    return mStorage ? mStorage->PixelWidth() : mPacker.Width();
}

int TexturePage::Height() const
{
    return mStorage ? mStorage->PixelHeight() : mPacker.Height();
}

Texture2D* TexturePage::PlaceTarget(int width, int height)
{
    if (!mDrawnInto || width <= 0 || height <= 0 || width > kLargestRenderPicture || height > kLargestRenderPicture)
        return nullptr;
    int x = 0, y = 0;
    // The gap lies beyond the picture in both directions and is no part of its size.
    if (!mPacker.Allocate(width + kRenderGap, height + kRenderGap, &x, &y)) return nullptr;
    // The wanted size never falls below the present one; when it is the same, the texture only has
    // to be live.
    const int wantedWidth = std::max(mTargetWidth, RoundUp(mPacker.UsedWidth(), kRenderSizeStep));
    const int wantedHeight = std::max(mTargetHeight, RoundUp(mPacker.UsedHeight(), kRenderSizeStep));
    const bool grown = wantedWidth == mTargetWidth && wantedHeight == mTargetHeight
                           ? EnsureLive()
                           : Grow(std::min(wantedWidth, kRenderSize), std::min(wantedHeight, kRenderSize));
    if (!grown) {
        mPacker.Free(x, y);
        return nullptr;
    }
    return Texture2D::InPage(this, x, y, width, height, nullptr);
}

bool TexturePage::Grow(int width, int height)
{
    if (!HasGLContext()) return false;
    // The new texture and framebuffer are complete before the old ones are touched, so a failure
    // leaves the page as it was.
    Texture2D* grown = Texture2D::FromPixels(width, height, nullptr);
    unsigned framebuffer = 0;
    if (!grown || !MakeClearedFramebuffer(grown->Name(), width, height, "TEXTUREPAGE", &framebuffer)) {
        if (grown) grown->Release();
        return false;
    }
    // What the old texture holds is copied into the new one, and drawing
    // held back for the old framebuffer goes to the new one: the viewport
    // of a page drawn into is its whole area, whatever its texture's size.
    // Only drawing that reads the old texture is drawn first.
    Renderer* renderer = Renderer::Current();
    if (renderer && mStorage) renderer->FlushIfDrawingFrom(mStorage);
    if (Framebuffer() != 0 && mStorage && mStorage->IsLive()) {
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
        glBindTexture(GL_TEXTURE_2D, grown->Name());
        // Copied to the same corner, so the pictures keep their origins; the area beyond is
        // transparent from the clearing.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, mTargetWidth, mTargetHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
        if (renderer) renderer->ForgetGLState();
    }
    // This comes before DeleteFramebuffer, which would otherwise flush the held drawing into the
    // old framebuffer after the copy was taken, and lose it.
    if (renderer && Framebuffer() != 0) renderer->MoveDrawingTo(mFramebuffer, framebuffer);
    DeleteFramebuffer();
    if (mStorage) mStorage->Release();
    mStorage = grown;
    mFramebuffer = framebuffer;
    mFramebufferGeneration = CurrentGLGeneration();
    mTargetWidth = width;
    mTargetHeight = height;
    return true;
}

bool TexturePage::EnsureLive()
{
    if (!mDrawnInto) return mStorage && mStorage->IsLive();
    if (mFramebuffer != 0 && mFramebufferGeneration == CurrentGLGeneration() && mStorage && mStorage->IsLive())
        return true;
    if (!HasGLContext() || mTargetWidth <= 0) return false;
    DeleteFramebuffer();
    if (!mStorage)
        mStorage = Texture2D::FromPixels(mTargetWidth, mTargetHeight, nullptr);
    else if (!mStorage->IsLive() && !mStorage->Reload())
        return false;
    if (!mStorage) return false;

    if (!MakeClearedFramebuffer(mStorage->Name(), mTargetWidth, mTargetHeight, "TEXTUREPAGE", &mFramebuffer))
        return false;
    mFramebufferGeneration = CurrentGLGeneration();
    return true;
}

unsigned TexturePage::Framebuffer() const
{
    // A framebuffer number from a lost context means nothing in the new one, so it reads as none.
    return mFramebufferGeneration == CurrentGLGeneration() ? mFramebuffer : 0;
}

void TexturePage::DeleteFramebuffer()
{
    if (mFramebuffer != 0 && mFramebufferGeneration == CurrentGLGeneration()) {
        if (Renderer* renderer = Renderer::Current()) renderer->FlushIfDrawingInto(mFramebuffer);
        glDeleteFramebuffers(1, &mFramebuffer);
    }
    mFramebuffer = 0;
    mFramebufferGeneration = 0;
}

void TexturePage::Release()
{
    if (--mPictures <= 0) delete this;
}

void TexturePage::GiveBack(const Texture2D* picture)
{
    const auto waiting = std::find(mWaiting.begin(), mWaiting.end(), picture);
    // A picture that waits was never given a place, so only its area is taken back; its origin of
    // (0, 0) must not be freed.
    if (waiting != mWaiting.end()) {
        mWaitingArea -= static_cast<long long>(picture->PixelWidth()) * picture->PixelHeight();
        mWaiting.erase(waiting);
        return;
    }
    // Drawing held back may still read the texels of the picture that goes;
    // it is drawn before another picture may be written in its place.
    if (Renderer* renderer = Renderer::Current(); renderer && mStorage) renderer->FlushIfDrawingFrom(mStorage);
    // The corner alone tells the packer which rectangle to free, so a placed picture's origin must
    // not change.
    mPacker.Free(picture->OriginX(), picture->OriginY());
}

}  // namespace platform
