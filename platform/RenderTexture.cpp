/*
 * Directs drawing into an off-screen picture, which lies either in a shared page or in a texture
 * with a framebuffer of its own. Init asks the texture cache for a place first and falls back to
 * the picture's own objects. Begin pushes the target on the current renderer and End pops it, so
 * nested pictures must end in reverse order. A framebuffer name counts only together with the
 * context generation it was made in.
 */
#include "platform/RenderTexture.h"

#include <GLES2/gl2.h>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/Texture2D.h"
#include "platform/TextureCache.h"
#include "platform/TextureFramebuffer.h"
#include "platform/TexturePage.h"

namespace platform {

RenderTexture::~RenderTexture()
{
    RemoveDrawnPicture(this);
    if (mActive) End();
    DeleteGLObjects();
    if (mTexture) mTexture->Release();
}

bool RenderTexture::Init(int width, int height)
{
    if (width <= 0 || height <= 0) return false;
    DeleteGLObjects();
    if (mTexture) mTexture->Release();
    // EnsureLive takes null to mean that a texture must be made; the old pointer would be reloaded
    // after its release.
    mTexture = nullptr;
    mWidth = width;
    mHeight = height;
    mTexture = TextureCache::Shared().PlaceRenderTarget(width, height);
    if (mTexture) {
        RemoveDrawnPicture(this);
        // A place another picture had may hold its texels.
        Clear(0, 0, 0, 0);
        return true;
    }
    AddDrawnPicture(this);
    return EnsureLive();
}

unsigned RenderTexture::LiveFramebuffer() const
{
    return mFramebuffer != 0 && mGeneration == CurrentGLGeneration() ? mFramebuffer : 0;
}

bool RenderTexture::InPage() const
{
    return mTexture && mTexture->IsInPage();
}

bool RenderTexture::EnsureLive()
{
    if (InPage()) return mTexture->Page()->EnsureLive();
    if (mFramebuffer != 0 && mGeneration == CurrentGLGeneration() && mTexture && mTexture->IsLive()) return true;
    if (!HasGLContext() || mWidth <= 0) return false;
    DeleteGLObjects();
    // An existing texture is reloaded, not replaced, so pointers from GetTexture stay good.
    if (!mTexture)
        mTexture = Texture2D::FromPixels(mWidth, mHeight, nullptr);
    else if (!mTexture->Reload())
        return false;
    if (!mTexture) return false;

    if (!MakeClearedFramebuffer(mTexture->Name(), mWidth, mHeight, "RENDERTEXTURE", &mFramebuffer)) return false;
    mGeneration = CurrentGLGeneration();
    return true;
}

void RenderTexture::DeleteGLObjects()
{
    // After a context loss the name may belong to something else, so it is only forgotten.
    // Otherwise queued drawing goes out before its framebuffer is deleted.
    if (mFramebuffer != 0 && mGeneration == CurrentGLGeneration()) {
        if (Renderer* renderer = Renderer::Current()) renderer->Flush();
        glDeleteFramebuffers(1, &mFramebuffer);
    }
    mFramebuffer = 0;
    mGeneration = 0;
}

void RenderTexture::Begin()
{
    Renderer* renderer = Renderer::Current();
    if (mActive || !renderer || !EnsureLive()) return;
    if (InPage()) {
        const TexturePage* page = mTexture->Page();
        renderer->PushRenderTarget(page->Framebuffer(), page->AreaWidth(), page->AreaHeight(),
                                   TargetArea{mTexture->OriginX(), mTexture->OriginY(), mWidth, mHeight});
    } else {
        renderer->PushRenderTarget(mFramebuffer, mWidth, mHeight);
    }
    mActive = true;
}

void RenderTexture::BeginWithClear(float r, float g, float b, float a)
{
    Begin();
    // If Begin pushed nothing, a clear here would wipe whatever target is current.
    if (mActive) Renderer::Current()->Clear(r, g, b, a);
}

void RenderTexture::End()
{
    if (!mActive) return;
    mActive = false;
    if (Renderer* renderer = Renderer::Current()) renderer->PopRenderTarget();
}

void RenderTexture::Clear(float r, float g, float b, float a)
{
    BeginWithClear(r, g, b, a);
    End();
}

void RenderTexture::Draw(float x, float y, const Color4F& colour)
{
    // A lost picture is not remade here; the renderer skips a texture that is not live.
    if (Renderer* renderer = Renderer::Current()) renderer->DrawAtPoint(mTexture, x, y, colour, true);
}

}  // namespace platform
