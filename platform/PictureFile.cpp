#include "platform/PictureFile.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/StbImage.h"

namespace platform {

namespace {

std::string sError;
std::set<std::string> sReported;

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

// The decoder's reason; a file cut short makes it name a chunk of NUL bytes.
std::string DecoderReason()
{
    const char* reason = stbi_failure_reason();
    if (!reason || static_cast<unsigned char>(reason[0]) < ' ') return "the picture is damaged or cut short";
    return reason;
}

}  // namespace

bool PictureFitsTheGame(int width, int height)
{
    return width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide;
}

bool DecodePicture(const unsigned char* data, size_t size, int* width, int* height, std::vector<unsigned char>* rgba)
{
    if (!data || !IsPng(data, size) || size > kLargestPictureFile) return Fail("not a PNG picture");
    const int length = static_cast<int>(size);
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) return Fail(DecoderReason());
    if (!PictureFitsTheGame(w, h))
        return Fail("a picture of " + std::to_string(w) + " x " + std::to_string(h) + " is larger than the game can use");
    unsigned char* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) return Fail(DecoderReason());
    *width = w;
    *height = h;
    rgba->assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return true;
}

bool ReadPictureFile(const char* path, int* width, int* height, std::vector<unsigned char>* rgba)
{
    std::vector<unsigned char> file;
    if (!path) return Fail("no file named");
    switch (FileUtils::ReadFile(path, kLargestPictureFile, file)) {
    case FileUtils::ReadResult::kRead:
        return DecodePicture(file.data(), file.size(), width, height, rgba);
    case FileUtils::ReadResult::kMissing:
        return Fail("there is no such file");
    case FileUtils::ReadResult::kTooLarge:
        return Fail("the file is larger than any picture the game can use");
    default:
        return Fail("the file cannot be read");
    }
}

const char* PictureError() { return sError.c_str(); }

void ReportPictureFailure(const char* what, const char* path)
{
    const std::string key = path ? path : "";
    if (!sReported.insert(key).second) return;
    Log("TEXTURE: %s %s: %s", what, key.c_str(), PictureError());
}

}  // namespace platform
