/*
 * Turns PNG bytes into RGBA texels, checking signature, header size and chunk layout before any
 * pixel is decoded. Reading a file passes its bytes to DecodePicture, which runs ReadPictureSize
 * first and then stb_image; PicturePixels owns the resulting buffer and frees it. Failures go
 * through Fail, which stores a reason for the calling thread, and ReportPictureFailure logs the
 * first one given for each path.
 */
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

// A later success leaves the text in place, so it means something only right after a call on this
// thread returned false.
thread_local std::string sError;
std::set<std::string> sReported;

bool Fail(const std::string& why)
{
    sError = why;
    return false;
}

bool IsPng(const unsigned char* data, size_t size)
{
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the 8-byte signature, the first chunk's length and type (4 each), and the
    // width and height (4 each).
    return size >= 24 && std::memcmp(data, kSignature, sizeof kSignature) == 0 &&
           std::memcmp(data + 12, "IHDR", 4) == 0;
}

uint32_t BigEndian(const unsigned char* bytes)
{
    return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
           static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

// The picture's chunks, walked before the decoder sees them: each must lie
// within the file, up to the closing one. Empty pixel-data chunks, which no
// encoder of the game writes, are refused too: the decoder would copy from
// them into a buffer it has not made yet.
bool ChunksFit(const unsigned char* data, size_t size, std::string* why)
{
    // The 12 bytes are a chunk's length, type and checksum, so the reads of length and type stay
    // inside the buffer.
    for (size_t at = 8; at + 12 <= size;) {
        const uint32_t length = BigEndian(data + at);
        const unsigned char* type = data + at + 4;
        // The loop condition keeps size - at - 12 from wrapping, whereas adding a huge length to
        // at could overflow a 32-bit size_t.
        if (length > size - at - 12) break;
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        if (std::memcmp(type, "IDAT", 4) == 0 && length == 0) {
            *why = "the picture has an empty pixel-data chunk";
            return false;
        }
        // An IHDR of 13 data bytes at offset 8 puts the next chunk at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    *why = "the picture is damaged or cut short";
    return false;
}

// The decoder's reason, in words. It names a chunk it does not know by the
// chunk's four bytes, which in a damaged or cut file are anything (NUL bytes
// past the end): such a reason is told plainly instead.
std::string DecoderReason()
{
    const char* reason = stbi_failure_reason();
    if (!reason || !*reason) return "the picture is damaged or cut short";
    for (const char* c = reason; *c; ++c)
        if (*c < ' ' || *c > '~') return "the picture is damaged or cut short";
    return reason;
}

}  // namespace

bool PictureFitsTheGame(int width, int height)
{
    return width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide;
}

PicturePixels::~PicturePixels()
{
    Reset();
}

PicturePixels::PicturePixels(PicturePixels&& other) noexcept
{
    *this = std::move(other);
}

PicturePixels& PicturePixels::operator=(PicturePixels&& other) noexcept
{
    // Without this check, Reset would free the very buffer about to be taken.
    if (this == &other) return *this;
    Reset();
    mData = other.mData;
    mWidth = other.mWidth;
    mHeight = other.mHeight;
    // The source must let go, or both destructors would free the same buffer.
    other.mData = nullptr;
    other.mWidth = other.mHeight = 0;
    return *this;
}

void PicturePixels::Reset()
{
    if (mData) stbi_image_free(mData);
    mData = nullptr;
    mWidth = mHeight = 0;
}

bool ReadPictureSize(const unsigned char* data, size_t size, int* width, int* height)
{
    // The size cap also keeps the casts to int from overflowing, as 32 MiB fits easily.
    if (!data || !IsPng(data, size) || size > kLargestPictureFile) return Fail("not a PNG picture");
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) return Fail(DecoderReason());
    if (!PictureFitsTheGame(w, h))
        return Fail("a picture of " + std::to_string(w) + " x " + std::to_string(h) +
                    " is larger than the game can use");
    std::string why;
    if (!ChunksFit(data, size, &why)) return Fail(why);
    *width = w;
    *height = h;
    return true;
}

bool DecodePicture(const unsigned char* data, size_t size, PicturePixels* out)
{
    int w = 0, h = 0, channels = 0;
    if (!ReadPictureSize(data, size, &w, &h)) return false;
    // The 4 asks for RGBA whatever the file holds, which Bytes() relies on; channels still
    // receives the file's own count.
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) return Fail(DecoderReason());
    // out keeps its old picture until decoding has succeeded.
    out->Reset();
    out->mData = pixels;
    out->mWidth = w;
    out->mHeight = h;
    return true;
}

bool DecodePicture(const unsigned char* data, size_t size, int* width, int* height, std::vector<unsigned char>* rgba)
{
    PicturePixels pixels;
    if (!DecodePicture(data, size, &pixels)) return false;
    *width = pixels.Width();
    *height = pixels.Height();
    rgba->assign(pixels.Data(), pixels.Data() + pixels.Bytes());
    return true;
}

bool ReadPictureBytes(const char* path, std::vector<unsigned char>* file)
{
    if (!path) return Fail("no file named");
    switch (FileUtils::ReadFile(path, kLargestPictureFile, *file)) {
        case FileUtils::ReadResult::kRead:
            return true;
        case FileUtils::ReadResult::kMissing:
            return Fail("there is no such file");
        case FileUtils::ReadResult::kTooLarge:
            return Fail("the file is larger than any picture the game can use");
        default:
            return Fail("the file cannot be read");
    }
}

bool ReadPictureFile(const char* path, int* width, int* height, std::vector<unsigned char>* rgba)
{
    std::vector<unsigned char> file;
    return ReadPictureBytes(path, &file) && DecodePicture(file.data(), file.size(), width, height, rgba);
}

const char* PictureError()
{
    return sError.c_str();
}

void ReportPictureFailure(const char* what, const char* path)
{
    ReportPictureFailure(what, path, PictureError());
}

void ReportPictureFailure(const char* what, const char* path, const char* why)
{
    const std::string key = path ? path : "";
    // A null path counts as the empty one, so such failures share a single log line.
    if (!sReported.insert(key).second) return;
    Log("TEXTURE: %s %s: %s", what, key.c_str(), why ? why : "");
}

}  // namespace platform
