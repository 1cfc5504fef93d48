#pragma once

#include <cstddef>

namespace platform {

constexpr int kMd5HexSize = 33;  // 32 hexadecimal digits and the terminator

// The MD5 digest of the bytes as 32 lower-case hexadecimal digits.
void Md5Hex(const void* data, size_t length, char out[kMd5HexSize]);

}  // namespace platform
