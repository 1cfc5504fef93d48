#include "platform/TexturePage.h"

#include <GLES2/gl2.h>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Texture2D.h"
#include "platform/TextureCache.h"

namespace platform {

TexturePage::TexturePage(int size, bool drawnInto) : mPacker(size, size), mDrawnInto(drawnInto) {}

TexturePage::~TexturePage()
{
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

    Renderer* renderer = Renderer::Current();
    if (renderer) renderer->Flush();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &mFramebuffer);
    mFramebufferGeneration = CurrentGLGeneration();
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mStorage->Name(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        // Start transparent whatever the driver left in new memory.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (renderer) renderer->ForgetGLState();
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log("TEXTUREPAGE: framebuffer of %dx%d is incomplete (0x%x)", Size(), Size(), status);
        DeleteFramebuffer();
        return false;
    }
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
