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

// Reads a PNG picture into RGBA bytes, four a texel, top row first. False
// when the file does not load, is not a PNG, is damaged or cut short, or is
// larger than the game can use; PictureError() then tells why. The decoder
// stops at the first fault.
bool ReadPictureFile(const char* path, int* width, int* height, std::vector<unsigned char>* rgba);

// The same for a PNG picture held in memory.
bool DecodePicture(const unsigned char* data, size_t size, int* width, int* height, std::vector<unsigned char>* rgba);

// The reason the last picture did not load.
const char* PictureError();

// Logs why the picture at path did not load (PictureError), once for each
// path in a run however often it is asked for: a picture that does not load
// counts as missing, and says so once.
void ReportPictureFailure(const char* what, const char* path);

}  // namespace platform
