#include "platform/TexturePage.h"

#include <GLES2/gl2.h>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Texture2D.h"
#include "platform/TextureFramebuffer.h"
#include "platform/TextureCache.h"

namespace platform {

TexturePage::TexturePage(int size, bool drawnInto) : mPacker(size, size), mDrawnInto(drawnInto)
{
    if (mDrawnInto) AddDrawnPicture(this);
}

TexturePage::~TexturePage()
{
    RemoveDrawnPicture(this);
    if (mOwner) mOwner->ForgetPage(this);
    DeleteFramebuffer();
    if (mStorage) mStorage->Release();
}

Texture2D* TexturePage::Place(const char* path, int width, int height, const unsigned char* rgba)
{
    if (mDrawnInto || width <= 0 || height <= 0 || width > kLargestPicture || height > kLargestPicture)
        return nullptr;
    int x = 0, y = 0;
    if (!mPacker.Allocate(width, height, &x, &y)) return nullptr;
    if (!Write(x, y, width, height, rgba)) {
        mPacker.Free(x, y);
        return nullptr;
    }
    return Texture2D::InPage(this, x, y, width, height, path);
}

bool TexturePage::Write(int x, int y, int width, int height, const unsigned char* rgba)
{
    if (!mStorage) mStorage = Texture2D::FromPixels(Size(), Size(), nullptr);
    if (!mStorage) return false;
    if (!mStorage->IsLive() && !mStorage->Reload()) return false;
    return mStorage->WriteRect(x, y, width, height, rgba);
}

Texture2D* TexturePage::PlaceTarget(int width, int height)
{
    if (!mDrawnInto || width <= 0 || height <= 0 || width > kLargestRenderPicture || height > kLargestRenderPicture)
        return nullptr;
    if (!EnsureLive()) return nullptr;
    int x = 0, y = 0;
    if (!mPacker.Allocate(width + kRenderGap, height + kRenderGap, &x, &y)) return nullptr;
    return Texture2D::InPage(this, x, y, width, height, nullptr);
}

bool TexturePage::EnsureLive()
{
    if (!mDrawnInto) return mStorage && mStorage->IsLive();
    if (mFramebuffer != 0 && mFramebufferGeneration == CurrentGLGeneration() && mStorage && mStorage->IsLive())
        return true;
    if (!HasGLContext()) return false;
    DeleteFramebuffer();
    if (!mStorage) mStorage = Texture2D::FromPixels(Size(), Size(), nullptr);
    else if (!mStorage->IsLive() && !mStorage->Reload()) return false;
    if (!mStorage) return false;

    if (!MakeClearedFramebuffer(mStorage->Name(), Size(), Size(), "TEXTUREPAGE", &mFramebuffer)) return false;
    mFramebufferGeneration = CurrentGLGeneration();
    return true;
}

unsigned TexturePage::Framebuffer() const
{
    return mFramebufferGeneration == CurrentGLGeneration() ? mFramebuffer : 0;
}

void TexturePage::DeleteFramebuffer()
{
    if (mFramebuffer != 0 && mFramebufferGeneration == CurrentGLGeneration()) {
        if (Renderer* renderer = Renderer::Current()) renderer->Flush();
        glDeleteFramebuffers(1, &mFramebuffer);
    }
    mFramebuffer = 0;
    mFramebufferGeneration = 0;
}

void TexturePage::Release()
{
    if (--mPictures <= 0) delete this;
}

void TexturePage::GiveBack(int x, int y) { mPacker.Free(x, y); }

}  // namespace platform
