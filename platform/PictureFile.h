#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// The largest side of a picture the game can use. Larger pictures (a
// damaged header, or a download built to exhaust memory) are refused before
// a pixel is decoded, wherever they come from.
constexpr int kLargestPictureSide = 2048;
// The most bytes a picture file is read: more than any picture of the
// largest size needs.
constexpr size_t kLargestPictureFile = 32u << 20;

// Whether a picture of that size is one the game can use.
bool PictureFitsTheGame(int width, int height);

// Decoded texels of a picture, four bytes (RGBA) a texel, top row first;
// freed with the object.
class PicturePixels {
public:
    PicturePixels() = default;
    ~PicturePixels();
    PicturePixels(PicturePixels&& other) noexcept;
    PicturePixels& operator=(PicturePixels&& other) noexcept;
    PicturePixels(const PicturePixels&) = delete;
    PicturePixels& operator=(const PicturePixels&) = delete;

    const unsigned char* Data() const { return mData; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    size_t Bytes() const { return static_cast<size_t>(mWidth) * mHeight * 4; }
    void Reset();

private:
    friend bool DecodePicture(const unsigned char* data, size_t size, PicturePixels* out);
    unsigned char* mData = nullptr;
    int mWidth = 0, mHeight = 0;
};

// The size a PNG picture's header gives, once the file has been checked as
// far as it can be without decoding: a PNG, of a size the game can use,
// whose chunks lie within the file. False otherwise; PictureError() then
// tells why. Nothing is decoded.
bool ReadPictureSize(const unsigned char* data, size_t size, int* width, int* height);

// Decodes a PNG picture held in memory, after the checks of ReadPictureSize.
// The decoder stops at the first fault.
bool DecodePicture(const unsigned char* data, size_t size, PicturePixels* out);
// The same into a vector of RGBA bytes.
bool DecodePicture(const unsigned char* data, size_t size, int* width, int* height, std::vector<unsigned char>* rgba);

// Reads a picture file's bytes, as many as a picture file may have. False
// when there is no such file or it cannot be read; PictureError() tells why.
bool ReadPictureBytes(const char* path, std::vector<unsigned char>* file);

// Reads a PNG picture file into RGBA bytes, four a texel, top row first. False
// when the file does not load, is not a PNG, is damaged or cut short, or is
// larger than the game can use; PictureError() then tells why.
bool ReadPictureFile(const char* path, int* width, int* height, std::vector<unsigned char>* rgba);

// The reason the last picture did not load on the calling thread (pictures
// may be decoded on several threads at once).
const char* PictureError();

// Logs why the picture at path did not load (PictureError, or why), once
// for each path in a run however often it is asked for: a picture that does
// not load counts as missing, and says so once. Main thread.
void ReportPictureFailure(const char* what, const char* path);
void ReportPictureFailure(const char* what, const char* path, const char* why);

}  // namespace platform
