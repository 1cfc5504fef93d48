#include "platform/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// No picture of the game comes near this size. A file that claims more (a
// damaged file, or a download built to exhaust memory) is refused before its
// pixels are decoded.
constexpr uint32_t kMaxPictureSide = 8192;

// Whether the file is a PNG picture whose header gives a size the game can
// hold; otherwise SDL's error says why not.
bool AcceptablePicture(const char* path)
{
    unsigned char header[24];
    std::FILE* file = std::fopen(path, "rb");
    const bool read = file && std::fread(header, 1, sizeof header, file) == sizeof header;
    if (file) std::fclose(file);
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(header, kSignature, sizeof kSignature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) {
        SDL_SetError("not a PNG picture");
        return false;
    }
    auto bigEndian = [&header](int at) {
        return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
               static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    const uint32_t width = bigEndian(16), height = bigEndian(20);
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        SDL_SetError("a picture of %u x %u is larger than any the game shows", width, height);
        return false;
    }
    return true;
}

}  // namespace

bool ReadPictureFile(const char* path, int* width, int* height, std::vector<unsigned char>* rgba)
{
    static bool started = false;
    if (!started) {
        IMG_Init(IMG_INIT_PNG);
        started = true;
    }
    if (!AcceptablePicture(path)) return false;
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;

    *width = converted->w;
    *height = converted->h;
    const size_t rowBytes = static_cast<size_t>(converted->w) * 4;
    rgba->resize(rowBytes * converted->h);
    SDL_LockSurface(converted);
    for (int row = 0; row < converted->h; ++row)
        memcpy(rgba->data() + rowBytes * row,
               static_cast<const unsigned char*>(converted->pixels) + static_cast<size_t>(converted->pitch) * row,
               rowBytes);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

const char* PictureError() { return IMG_GetError(); }

}  // namespace platform
