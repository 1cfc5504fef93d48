/*
 * Small helpers for formatting text and numbers, stepping a counter, random values, the clock, URL
 * encoding and plain string checks. FormatString and URLEncodedString each return their own static
 * buffer, so a result lasts until the next call of the same function; the string helpers that take
 * a buffer write into the caller's.
 */
#include "storage/TextUtils.h"

#include <sys/time.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

char sFormatBuffer[kFormatStringSize];
char sURLBuffer[kURLEncodedSize];

bool IsAsciiLetterOrDigit(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

const char* FormatString(const char* format, ...)
{
    if (!format) {
        sFormatBuffer[0] = '\0';
        return sFormatBuffer;
    }
    // Format into a scratch buffer first: callers may pass the shared buffer
    // itself as an argument.
    char scratch[kFormatStringSize];
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(scratch, sizeof scratch, format, args);
    va_end(args);
    if (written < 0) scratch[0] = '\0';
    std::memcpy(sFormatBuffer, scratch, sizeof sFormatBuffer);
    return sFormatBuffer;
}

void tsPrint(char* buf, int value, char separator)
{
    if (!buf) return;
    if (separator == 0) {
        std::snprintf(buf, kTsPrintSize, "%d", value);
        return;
    }
    // Digits are produced from the right, then copied out in order.
    long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    // The longest grouped int, -2,147,483,648, has 14 characters, so it fits with its terminator.
    char reversed[kTsPrintSize];
    int count = 0;
    int digits = 0;
    do {
        // The separator goes in before every digit that starts a new group: 1234 is stored as 4,
        // 3, 2, separator, 1 and reversed below.
        if (digits > 0 && digits % 3 == 0) reversed[count++] = separator;
        reversed[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        digits++;
    } while (magnitude > 0);
    if (value < 0) reversed[count++] = '-';

    for (int i = 0; i < count; i++) buf[i] = reversed[count - 1 - i];
    buf[count] = '\0';
}

int numberFlip(int current, int target)
{
    if (current == target) return current;
    long long gap = static_cast<long long>(target) - current;
    // d is what remains of the gap beyond the first step of one. Whatever a place adds to step
    // comes off d, so the result never passes the target. From 0 to 1000, d is 999: the tens place
    // makes step 11 and d 989, the hundreds place step 111 and d 889, and the counter shows 111.
    long long d = (gap < 0 ? -gap : gap) - 1;
    long long step = 1;
    static const long long kPlaces[][2] = {{20, 10}, {200, 100}, {2000, 1000}, {20000, 10000}, {200000, 100000}};
    for (const auto& place : kPlaces) {
        if (d > place[0]) {
            step += place[1];
            d -= place[1];
        }
    }
    if (d > 2000000) step += 1000000;
    return static_cast<int>(gap > 0 ? current + step : current - step);
}

int Rand(int n)
{
    // Zero is handled apart because a remainder by zero is undefined.
    return n == 0 ? std::rand() : std::rand() % n;
}

float Rand(float x)
{
    return static_cast<float>(std::rand() % 32000) * x / 32000.0f;
}

int64_t GetGlobalTimeMS_()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    // The seconds are widened before the multiplication, which would overflow 32 bits.
    return static_cast<int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

const char* URLEncodedString(const char* s)
{
    static const char kHex[] = "0123456789ABCDEF";
    int length = 0;
    for (const char* p = s; p && *p; p++) {
        // Bytes from 0x80 up would be negative in a signed char and index outside kHex.
        unsigned char c = static_cast<unsigned char>(*p);
        int needed = IsAsciiLetterOrDigit(c) ? 1 : 3;
        // Leaves room for the terminator: at length 508 an escape still fits and ends at 511, at
        // 509 it does not.
        if (length + needed >= kURLEncodedSize) break;
        if (needed == 1) {
            sURLBuffer[length++] = static_cast<char>(c);
        } else {
            sURLBuffer[length++] = '%';
            sURLBuffer[length++] = kHex[c >> 4];
            sURLBuffer[length++] = kHex[c & 0x0F];
        }
    }
    sURLBuffer[length] = '\0';
    return sURLBuffer;
}

void RemoveChar(char* buf, char c)
{
    if (!buf) return;
    char* out = buf;
    for (const char* in = buf; *in; in++) {
        // The write position never gets ahead of the read position, so no unread character is
        // overwritten.
        if (*in != c) *out++ = *in;
    }
    *out = '\0';
}

bool AllDelimiters(const char* s)
{
    if (!s) return true;
    // An empty string has nothing to reject and so counts as all delimiters.
    for (; *s; s++) {
        if (*s != ' ' && *s != '\t' && *s != '\n' && *s != '\r') return false;
    }
    return true;
}
