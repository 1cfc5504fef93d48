#include "storage/Utf8.h"

#include <cstdint>

namespace {

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Number of bytes of the character that starts with c, or 0 when c is not an
// accepted first byte.
int SequenceLength(unsigned char c)
{
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return 3;
    if (c >= 0xF1 && c <= 0xF3) return 4;
    return 0;
}

}  // namespace

unsigned int readNextChar(const char*& p)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(p);
    if (!bytes || bytes[0] == 0) return 0;
    int length = SequenceLength(bytes[0]);
    if (length == 0) return 0;
    if (length == 1) {
        p++;
        return bytes[0];
    }

    static const unsigned char kPayloadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    unsigned int code = bytes[0] & kPayloadMask[length];
    // A NUL is no continuation byte, so a cut-off sequence stops here before
    // reading past the end of the text.
    for (int i = 1; i < length; i++) {
        if (!IsContinuation(bytes[i])) return 0;
        code = (code << 6) | (bytes[i] & 0x3F);
    }
    p += length;
    return code;
}

void UTF8ToExtendedASCII(const char* src, char* dst, size_t dstSize)
{
    if (!dst || dstSize == 0) return;
    size_t length = 0;
    const char* p = src;
    while (p && *p && length < dstSize - 1) {
        unsigned int code = readNextChar(p);
        if (code == 0) break;
        if (code >= 32 && code <= 255) dst[length++] = static_cast<char>(code);
    }
    dst[length] = '\0';
}

void UTF8ToExtendedASCII(const char* src, char* dst)
{
    UTF8ToExtendedASCII(src, dst, SIZE_MAX);
}
