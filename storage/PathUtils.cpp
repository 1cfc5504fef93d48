/*
 * Splits a path after its last separator and copies either half into a caller's buffer: "a/b.txt"
 * gives "a/" and "b.txt". A null path is treated as empty.
 */
#include "storage/PathUtils.h"

#include <cstring>

namespace {

// Index just past the last separator, or 0 when there is none.
size_t NameStart(const char* path)
{
    size_t start = 0;
    for (size_t i = 0; path[i]; i++) {
        if (path[i] == '/' || path[i] == '\\') start = i + 1;
    }
    return start;
}

void CopyCut(char* dst, size_t dstSize, const char* src, size_t length)
{
    if (!dst || dstSize == 0) return;
    // Leaves room for the terminator. A buffer of size 0 has returned already, so the subtraction
    // cannot wrap.
    if (length > dstSize - 1) length = dstSize - 1;
    std::memcpy(dst, src, length);
    dst[length] = '\0';
}

}  // namespace

void GetPath(char* dst, size_t dstSize, const char* path)
{
    if (!path) path = "";
    CopyCut(dst, dstSize, path, NameStart(path));
}

void GetFilename(char* dst, size_t dstSize, const char* path)
{
    if (!path) path = "";
    const char* name = path + NameStart(path);
    CopyCut(dst, dstSize, name, std::strlen(name));
}
