#pragma once

#include <cstdint>

// printf-style formatting into one shared 2048-byte buffer, which is returned.
// The next call overwrites it, so use or copy the result first. A result that
// does not fit is cut to 2047 bytes. The arguments may point into the buffer
// itself (FormatString("%s/x", FormatString(...)) works).
const char* FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
constexpr int kFormatStringSize = 2048;

// Writes value in decimal into buf, grouped in threes from the right with the
// separator between groups (1234567 with ',' gives "1,234,567"); separator 0
// writes the plain number. A negative value keeps its sign in front of the
// grouped digits ("-1,234"). buf must hold kTsPrintSize bytes, which is enough
// for any int.
void tsPrint(char* buf, int value, char separator);
constexpr int kTsPrintSize = 16;

// One step of a rolling counter: the next value to show on the way from
// current to target. Small gaps count by ones, large ones move every digit
// place at once; the target is always reached exactly.
int numberFlip(int current, int target);

// rand() modulo n for n != 0 (0..n-1 for n > 0); the raw value for n = 0.
int Rand(int n);
// A float in [0, x) in 32000 steps.
float Rand(float x);

// Milliseconds since 1970 from the time of day.
int64_t GetGlobalTimeMS_();

// Percent-encodes s for a web address: ASCII letters and digits stay, every
// other byte becomes "%XX". The result lives in a shared 512-byte buffer,
// overwritten by the next call; an encoding that does not fit is cut before
// the first escape that would not fit whole.
const char* URLEncodedString(const char* s);
constexpr int kURLEncodedSize = 512;

// Removes every occurrence of c from buf, in place.
void RemoveChar(char* buf, char c);
// True for a null string or one made only of space, TAB, LF and CR.
bool AllDelimiters(const char* s);
