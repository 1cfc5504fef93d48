#pragma once

#include <cstddef>

// The folder part of path, up to and including the last '/' or '\\'; empty
// when there is neither. dst holds dstSize bytes; the result is cut to fit.
void GetPath(char* dst, size_t dstSize, const char* path);
// The part of path after the last '/' or '\\' (all of it when there is none).
void GetFilename(char* dst, size_t dstSize, const char* path);

template <size_t N>
void GetPath(char (&dst)[N], const char* path)
{
    GetPath(dst, N, path);
}
template <size_t N>
void GetFilename(char (&dst)[N], const char* path)
{
    GetFilename(dst, N, path);
}
