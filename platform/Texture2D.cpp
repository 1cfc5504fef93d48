/*
 * Gives a picture its texels, in a GL texture of its own or in a rectangle of a shared page, and
 * brings them back after the context is lost. A pending picture has only a path and a size until
 * Receive uploads its texels or writes them into the page. The methods work together through
 * mGeneration: a texture's own name, or the place of a picture from a file, counts only while it
 * matches the current context. A lost context thus needs no visit to the textures; Reload restores
 * them one by one.
 */
#include "platform/Texture2D.h"

#include <GLES2/gl2.h>

#include <vector>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/PictureFile.h"
#include "platform/PictureQueue.h"
#include "platform/Renderer.h"
#include "platform/TexturePage.h"

namespace platform {

Texture2D* Texture2D::Pending(const char* path, int width, int height)
{
    if (!path || width <= 0 || height <= 0) return nullptr;
    Texture2D* texture = new Texture2D();
    texture->mPath = path;
    texture->mPixelWidth = width;
    texture->mPixelHeight = height;
    texture->mPending = true;
    // With the generation noted, IsLive counts the picture as live while it waits, so it is not
    // reloaded for want of texels; Name stays 0.
    texture->mGeneration = CurrentGLGeneration();
    return texture;
}

Texture2D* Texture2D::FromPixels(int width, int height, const unsigned char* rgba)
{
    if (width <= 0 || height <= 0) return nullptr;
    Texture2D* texture = new Texture2D();
    if (!texture->Upload(width, height, rgba)) {
        texture->Release();
        return nullptr;
    }
    return texture;
}

Texture2D* Texture2D::InPage(TexturePage* page, int x, int y, int width, int height, const char* path, bool pending)
{
    Texture2D* texture = new Texture2D();
    texture->mPage = page;
    page->Retain();
    texture->mOriginX = x;
    texture->mOriginY = y;
    texture->mPixelWidth = width;
    texture->mPixelHeight = height;
    texture->mPath = path ? path : "";
    texture->mPending = pending;
    texture->mGeneration = CurrentGLGeneration();
    return texture;
}

Texture2D::~Texture2D()
{
    // The queue has to drop the picture before it goes. GiveBack then needs a living page, so it
    // comes before Release, which may delete the page.
    if (mPending) PictureQueue::Shared().Cancel(this);
    if (mPage) {
        mPage->GiveBack(this);
        mPage->Release();
        return;
    }
    DeleteGLObject();
}

void Texture2D::Release()
{
    if (--mRefCount == 0) delete this;
}

const Texture2D* Texture2D::Storage() const
{
    return mPage ? mPage->Storage() : this;
}

unsigned Texture2D::Name() const
{
    // A picture of a page that is drawn into lives and dies with the page.
    if (mPage && mPage->DrawnInto()) return mPage->Framebuffer() != 0 ? mPage->Storage()->Name() : 0;
    // A picture in a page needs a generation of its own: after a lost context the page's texture
    // may be back for another picture while this one's texels are still missing from it.
    if (mPending || mGeneration == 0 || mGeneration != CurrentGLGeneration()) return 0;
    if (mPage) return mPage->Storage() ? mPage->Storage()->Name() : 0;
    return mName;
}

bool Texture2D::IsLive() const
{
    if (mPending) return mGeneration != 0 && mGeneration == CurrentGLGeneration();
    return Name() != 0;
}

bool Texture2D::Finish() const
{
    if (mPending) PictureQueue::Shared().Finish(this);
    return !mUndecodable;
}

void Texture2D::Receive(const PicturePixels* pixels)
{
    if (!mPending) return;
    mPending = false;
    // Generation 0 makes Name return 0 if a step below fails, so the texture counts as not live
    // and a later Reload may still fetch it from its file.
    mGeneration = 0;
    mUndecodable = !pixels || pixels->Width() != mPixelWidth || pixels->Height() != mPixelHeight;
    if (mUndecodable) return;
    // Written into the context there is now, even if the one it was asked
    // for in has gone since.
    if (!mPage) {
        Upload(mPixelWidth, mPixelHeight, pixels->Data());
        return;
    }
    // Placing the pictures that wait in its page may move this one to
    // another page, which then gets its texture too.
    TexturePage* page = mPage;
    page->MakeStorage();
    if (mPage != page) mPage->MakeStorage();
    if (mPage->Write(mOriginX, mOriginY, mPixelWidth, mPixelHeight, pixels->Data()))
        mGeneration = CurrentGLGeneration();
}

bool Texture2D::Upload(int width, int height, const unsigned char* rgba)
{
    if (!HasGLContext()) {
        Log("TEXTURE: no GL context to upload into");
        return false;
    }
    // A texture that is replaced is drawn first where the renderer holds
    // drawing back; a new name is read by nothing held back.
    DeleteGLObject();

    mPixelWidth = width;
    mPixelHeight = height;
    glGenTextures(1, &mName);
    mGeneration = CurrentGLGeneration();
    glBindTexture(GL_TEXTURE_2D, mName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL ES 2 samples a texture whose sides are not powers of two only with clamped edges and no
    // mipmaps. ApplyFilter must follow, as GL's default minifying filter asks for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ApplyFilter();
    if (Renderer* renderer = Renderer::Current()) renderer->ForgetGLState();
    return true;
}

bool Texture2D::WriteRect(int x, int y, int width, int height, const unsigned char* rgba)
{
    // Drawing held back may still read the texels that change.
    if (Renderer* renderer = Renderer::Current()) renderer->FlushIfDrawingFrom(this);
    return WriteTexels(x, y, width, height, rgba);
}

bool Texture2D::WriteUnusedRect(int x, int y, int width, int height, const unsigned char* rgba)
{
    return WriteTexels(x, y, width, height, rgba);
}

bool Texture2D::WriteTexels(int x, int y, int width, int height, const unsigned char* rgba)
{
    // For a picture in a page Name gives the page's texture while mName is 0, so it is refused
    // here. A rectangle may touch the edge: in a texture 64 wide, x 60 with width 4 fits and with
    // width 5 does not.
    if (mPage || Name() == 0 || width <= 0 || height <= 0) return false;
    if (x < 0 || y < 0 || x + width > mPixelWidth || y + height > mPixelHeight) return false;
    glBindTexture(GL_TEXTURE_2D, mName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (Renderer* renderer = Renderer::Current()) renderer->ForgetGLState();
    return true;
}

void Texture2D::SetNearestFilter(bool nearest)
{
    if (mNearest == nearest) return;
    mNearest = nearest;
    // A picture in a page only marks how the renderer samples it.
    if (mPage || Name() == 0) return;
    // The filter belongs to the GL texture and is read when drawing happens, so what is held back
    // must go out under the old one. A pending picture has returned above; Upload applies mNearest
    // to it later.
    if (Renderer* renderer = Renderer::Current()) renderer->Flush();
    glBindTexture(GL_TEXTURE_2D, mName);
    ApplyFilter();
    if (Renderer* renderer = Renderer::Current()) renderer->ForgetGLState();
}

void Texture2D::ApplyFilter()
{
    const GLint filter = mNearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

bool Texture2D::Reload()
{
    if (mPending) {
        // The texels are still to come, so only the context they are meant for changes.
        mGeneration = CurrentGLGeneration();
        return mGeneration != 0;
    }
    if (mPage) return ReloadIntoPage();
    if (mPath.empty()) return Upload(mPixelWidth, mPixelHeight, nullptr);
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    if (!ReadPictureFile(mPath.c_str(), &width, &height, &rgba)) {
        ReportPictureFailure("cannot reload", mPath.c_str());
        return false;
    }
    if (!Upload(width, height, rgba.data())) return false;
    mUndecodable = false;
    return true;
}

bool Texture2D::ReloadIntoPage()
{
    // Name ignores mGeneration for a picture in such a page, so bringing the page back is enough.
    if (mPage->DrawnInto()) return mPage->EnsureLive();
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    if (!ReadPictureFile(mPath.c_str(), &width, &height, &rgba)) {
        ReportPictureFailure("cannot reload", mPath.c_str());
        return false;
    }
    // Its place in the page has the size the picture had.
    if (width != mPixelWidth || height != mPixelHeight) {
        Log("TEXTURE: %s is now %dx%d, not %dx%d", mPath.c_str(), width, height, mPixelWidth, mPixelHeight);
        return false;
    }
    // Write makes the page's texture again, blank, if it was lost; the other pictures in it return
    // only with their own Reload.
    if (!mPage->Write(mOriginX, mOriginY, width, height, rgba.data())) return false;
    mGeneration = CurrentGLGeneration();
    mUndecodable = false;
    return true;
}

void Texture2D::DeleteGLObject()
{
    // A name from a context that has gone died with it.
    if (mName != 0 && mGeneration == CurrentGLGeneration()) {
        if (Renderer* renderer = Renderer::Current()) renderer->FlushIfDrawingFrom(this);
        glDeleteTextures(1, &mName);
        if (Renderer* renderer = Renderer::Current()) renderer->ForgetGLState();
    }
    // Cleared even when nothing was deleted: in a newer context the old number may name another
    // object.
    mName = 0;
    mGeneration = 0;
}

}  // namespace platform
