#include "platform/Texture2D.h"

#include <GLES2/gl2.h>

#include <vector>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/PictureFile.h"
#include "platform/Renderer.h"
#include "platform/TexturePage.h"

namespace platform {

Texture2D* Texture2D::LoadFile(const char* path)
{
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    if (!ReadPictureFile(path, &width, &height, &rgba)) {
        ReportPictureFailure("cannot load", path);
        return nullptr;
    }
    Texture2D* texture = new Texture2D();
    texture->mPath = path;
    if (!texture->Upload(width, height, rgba.data())) {
        texture->Release();
        return nullptr;
    }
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

Texture2D* Texture2D::InPage(TexturePage* page, int x, int y, int width, int height, const char* path)
{
    Texture2D* texture = new Texture2D();
    texture->mPage = page;
    page->Retain();
    texture->mOriginX = x;
    texture->mOriginY = y;
    texture->mPixelWidth = width;
    texture->mPixelHeight = height;
    texture->mPath = path ? path : "";
    texture->mGeneration = CurrentGLGeneration();
    return texture;
}

Texture2D::~Texture2D()
{
    if (mPage) {
        mPage->GiveBack(mOriginX, mOriginY);
        mPage->Release();
        return;
    }
    DeleteGLObject();
}

void Texture2D::Release()
{
    if (--mRefCount == 0) delete this;
}

const Texture2D* Texture2D::Storage() const { return mPage ? mPage->Storage() : this; }

unsigned Texture2D::Name() const
{
    // A picture of a page that is drawn into lives and dies with the page.
    if (mPage && mPage->DrawnInto()) return mPage->Framebuffer() != 0 ? mPage->Storage()->Name() : 0;
    if (mGeneration == 0 || mGeneration != CurrentGLGeneration()) return 0;
    if (mPage) return mPage->Storage() ? mPage->Storage()->Name() : 0;
    return mName;
}

bool Texture2D::Upload(int width, int height, const unsigned char* rgba)
{
    if (!HasGLContext()) {
        Log("TEXTURE: no GL context to upload into");
        return false;
    }
    DeleteGLObject();
    // A texture that is about to be replaced may still be used by drawing
    // the renderer holds back.
    if (Renderer* renderer = Renderer::Current()) renderer->Flush();

    mPixelWidth = width;
    mPixelHeight = height;
    glGenTextures(1, &mName);
    mGeneration = CurrentGLGeneration();
    glBindTexture(GL_TEXTURE_2D, mName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ApplyFilter();
    if (Renderer* renderer = Renderer::Current()) renderer->ForgetGLState();
    return true;
}

bool Texture2D::WriteRect(int x, int y, int width, int height, const unsigned char* rgba)
{
    if (mPage || Name() == 0 || width <= 0 || height <= 0) return false;
    if (x < 0 || y < 0 || x + width > mPixelWidth || y + height > mPixelHeight) return false;
    // Drawing held back may still read the texels that change.
    if (Renderer* renderer = Renderer::Current()) renderer->Flush();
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
    if (mPage) return ReloadIntoPage();
    if (mPath.empty()) return Upload(mPixelWidth, mPixelHeight, nullptr);
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    if (!ReadPictureFile(mPath.c_str(), &width, &height, &rgba)) {
        ReportPictureFailure("cannot reload", mPath.c_str());
        return false;
    }
    return Upload(width, height, rgba.data());
}

bool Texture2D::ReloadIntoPage()
{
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
    if (!mPage->Write(mOriginX, mOriginY, width, height, rgba.data())) return false;
    mGeneration = CurrentGLGeneration();
    return true;
}

void Texture2D::DeleteGLObject()
{
    // A name from a context that has gone died with it.
    if (mName != 0 && mGeneration == CurrentGLGeneration()) {
        if (Renderer* renderer = Renderer::Current()) renderer->Flush();
        glDeleteTextures(1, &mName);
        if (Renderer* renderer = Renderer::Current()) renderer->ForgetGLState();
    }
    mName = 0;
    mGeneration = 0;
}

}  // namespace platform
