#pragma once

// The saved files' 32-bit little-endian numbers, as tests read them out of
// a file's bytes and write them in.

#include <cstddef>
#include <cstdint>
#include <string>

namespace testing_bytes {

inline int32_t IntAt(const std::string& bytes, size_t offset)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes.at(offset + i));
    return static_cast<int32_t>(v);
}

inline std::string Int(int32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    return bytes;
}

}  // namespace testing_bytes
