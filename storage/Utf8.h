#pragma once

#include <cstddef>

// Decodes one UTF-8 character at p and moves p past it. Returns the code
// point, or 0 without moving p for a byte sequence that is not accepted (and
// at the terminating NUL). Accepted first bytes: below 0x80; 0xC2-0xDF for two
// bytes; 0xE1-0xEC and 0xEE-0xEF for three; 0xF1-0xF3 for four. Every byte
// after the first must be 10xxxxxx.
unsigned int readNextChar(const char*& p);

// Converts UTF-8 text to one byte per character for the bitmap fonts: code
// points 32 to 255 become that byte, others are dropped, and a sequence that
// is not accepted ends the conversion. dst is NUL-terminated and never longer
// than src, so a buffer of strlen(src) + 1 bytes always holds it; the form
// with dstSize also stops where dst is full.
void UTF8ToExtendedASCII(const char* src, char* dst);
void UTF8ToExtendedASCII(const char* src, char* dst, size_t dstSize);
