#include "platform/PictureFile.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/FileUtils.h"
#include "platform/StbImage.h"

namespace platform {

namespace {

// No picture of the game comes near this size. A file that claims more (a
// damaged file, or a download built to exhaust memory) is refused before its
// pixels are decoded.
constexpr int kMaxPictureSide = 8192;

std::string sError;

bool Fail(const std::string& why)
{
    sError = why;
    return false;
}

bool IsPng(const unsigned char* data, size_t size)
{
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return size >= 24 && std::memcmp(data, kSignature, sizeof kSignature) == 0 && std::memcmp(data + 12, "IHDR", 4) == 0;
}

}  // namespace

bool DecodePicture(const unsigned char* data, size_t size, int* width, int* height, std::vector<unsigned char>* rgba)
{
    if (!data || !IsPng(data, size) || size > static_cast<size_t>(INT32_MAX)) return Fail("not a PNG picture");
    const int length = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) return Fail(stbi_failure_reason());
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide)
        return Fail("a picture of " + std::to_string(w) + " x " + std::to_string(h) +
                    " is larger than any the game shows");
    unsigned char* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) return Fail(stbi_failure_reason());
    *width = w;
    *height = h;
    rgba->assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

bool ReadPictureFile(const char* path, int* width, int* height, std::vector<unsigned char>* rgba)
{
    std::vector<unsigned char> file;
    if (!path || !FileUtils::GetFileData(path, file)) return Fail("the file cannot be read");
    return DecodePicture(file.data(), file.size(), width, height, rgba);
}

const char* PictureError() { return sError.c_str(); }

}  // namespace platform
