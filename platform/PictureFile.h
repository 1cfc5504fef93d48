#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// Reads a PNG picture into RGBA bytes, four a texel, top row first. False
// when the file does not load, is not a PNG or claims a size larger than any
// the game shows; PictureError() then tells why.
bool ReadPictureFile(const char* path, int* width, int* height, std::vector<unsigned char>* rgba);

// The same for a PNG picture held in memory.
bool DecodePicture(const unsigned char* data, size_t size, int* width, int* height, std::vector<unsigned char>* rgba);

// The reason the last picture did not load.
const char* PictureError();

}  // namespace platform
