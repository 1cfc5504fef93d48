#include "platform/TexturePage.h"

#include <cstring>
#include <vector>

#include "platform/Texture2D.h"
#include "platform/TextureCache.h"

namespace platform {

namespace {

// The picture with one more texel on every side, copied from its edge.
std::vector<unsigned char> WithBorder(int width, int height, const unsigned char* rgba)
{
    const int w = width + 2, h = height + 2;
    std::vector<unsigned char> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const int sy = y == 0 ? 0 : (y > height ? height - 1 : y - 1);
        const unsigned char* from = rgba + static_cast<size_t>(sy) * width * 4;
        unsigned char* to = out.data() + static_cast<size_t>(y) * w * 4;
        memcpy(to, from, 4);
        memcpy(to + 4, from, static_cast<size_t>(width) * 4);
        memcpy(to + static_cast<size_t>(w - 1) * 4, from + static_cast<size_t>(width - 1) * 4, 4);
    }
    return out;
}

}  // namespace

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
    if (!mPacker.Allocate(width + 2, height + 2, &x, &y)) return nullptr;
    if (!Write(x + 1, y + 1, width, height, rgba)) {
        mPacker.Free(x, y);
        return nullptr;
    }
    return Texture2D::InPage(this, x + 1, y + 1, width, height, path);
}

bool TexturePage::Write(int x, int y, int width, int height, const unsigned char* rgba)
{
    if (!mStorage) mStorage = Texture2D::FromPixels(Size(), Size(), nullptr);
    if (!mStorage) return false;
    if (!mStorage->IsLive() && !mStorage->Reload()) return false;
    const std::vector<unsigned char> bordered = WithBorder(width, height, rgba);
    return mStorage->WriteRect(x - 1, y - 1, width + 2, height + 2, bordered.data());
}

void TexturePage::Release()
{
    if (--mPictures <= 0) delete this;
}

void TexturePage::GiveBack(int x, int y) { mPacker.Free(x - 1, y - 1); }

}  // namespace platform
