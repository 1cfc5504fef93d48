#include "platform/TexturePage.h"

#include "platform/Texture2D.h"
#include "platform/TextureCache.h"

namespace platform {

TexturePage::TexturePage(int size) : mPacker(size, size) {}

TexturePage::~TexturePage()
{
    if (mOwner) mOwner->ForgetPage(this);
    if (mStorage) mStorage->Release();
}

Texture2D* TexturePage::Place(const char* path, int width, int height, const unsigned char* rgba)
{
    if (width <= 0 || height <= 0 || width > kLargestPicture || height > kLargestPicture) return nullptr;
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

void TexturePage::Release()
{
    if (--mPictures <= 0) delete this;
}

void TexturePage::GiveBack(int x, int y) { mPacker.Free(x, y); }

}  // namespace platform
