/*
 * Moves one cursor through a borrowed text; CP_InitWithChars sets text, length and position
 * together and has to come first. The CP_ functions end by running on to the next digit or letter,
 * past punctuation and '#' comments, while the CP2_ ones pass only line breaks or whitespace. Both
 * kinds share the cursor, so each call goes on where the last one left it. A position at or beyond
 * the length counts as the end.
 */
#include "storage/TextParser.h"

#include <climits>
#include <cstring>

namespace {

const char* sChars = "";
uint64_t sCharPos = 0;
uint64_t sLength = 0;

// The digits of a number are kept up to this many; the value is held to the
// range of int either way.
constexpr int kMaxDigits = 127;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsToken(char c)
{
    return IsDigit(c) || IsLetter(c);
}
bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool AtEnd(uint64_t pos)
{
    return pos >= sLength;
}

// From pos to the next digit or letter, passing comments; the length when
// there is none.
uint64_t SkipToToken(uint64_t pos)
{
    while (!AtEnd(pos)) {
        char c = sChars[pos];
        if (IsToken(c)) return pos;
        if (c == '#') {
            // The search starts after the opening '#', which would otherwise be found as its own
            // close. A '#' as the last character leaves zero bytes to search and so counts as
            // unclosed.
            const void* close = std::memchr(sChars + pos + 1, '#', sLength - pos - 1);
            if (!close) return sLength;
            pos = static_cast<uint64_t>(static_cast<const char*>(close) - sChars) + 1;
        } else {
            pos++;
        }
    }
    return sLength;
}

// Reads the digits at pos into a value held to the range of int.
uint64_t ReadDigits(uint64_t pos, int* value)
{
    long long number = 0;
    int digits = 0;
    while (!AtEnd(pos) && IsDigit(sChars[pos])) {
        if (digits < kMaxDigits) {
            number = number * 10 + (sChars[pos] - '0');
            // Clamping at every digit keeps the next multiplication by ten far inside long long:
            // 2147483650 becomes 2147483647 at its last digit, and further digits clamp again.
            if (number > INT_MAX) number = INT_MAX;
        }
        digits++;
        pos++;
    }
    *value = static_cast<int>(number);
    return pos;
}

uint64_t LineEnd(uint64_t pos)
{
    while (!AtEnd(pos) && !IsLineBreak(sChars[pos])) pos++;
    return pos;
}

void CopyCut(char* dst, size_t dstSize, uint64_t from, uint64_t to)
{
    if (!dst || dstSize == 0) return;
    uint64_t length = to - from;
    // One byte is kept back for the terminator, so a buffer of 4 takes 3 characters of the line.
    if (length > dstSize - 1) length = dstSize - 1;
    std::memcpy(dst, sChars + from, static_cast<size_t>(length));
    dst[length] = '\0';
}

void ClearDst(char* dst, size_t dstSize)
{
    if (dst && dstSize > 0) dst[0] = '\0';
}

uint64_t SkipBlanks(uint64_t pos)
{
    while (!AtEnd(pos) && IsBlank(sChars[pos])) pos++;
    return pos;
}

}  // namespace

void CP_InitWithChars(const char* text, uint64_t length)
{
    sChars = text ? text : "";
    sLength = text ? (length ? length : std::strlen(text)) : 0;
    sCharPos = 0;
}

uint64_t CP_Position()
{
    return sCharPos;
}

uint64_t CP_DisposeComment(uint64_t pos)
{
    if (AtEnd(pos)) return sLength;
    if (sChars[pos] != '#') return pos;
    return SkipToToken(pos);
}

bool CP_ParseInt(int* out)
{
    sCharPos = CP_DisposeComment(sCharPos);
    if (AtEnd(sCharPos)) return false;
    int value = 0;
    // From "12, 7" this reads 12 and stops at the 7, ready for the next call. A loop of
    // CP_ParseInt calls makes no progress on a letter; CP_ParseLine or CP_SkipLine gets past it.
    if (!IsLetter(sChars[sCharPos])) {
        sCharPos = SkipToToken(ReadDigits(sCharPos, &value));
    }
    if (out) *out = value;
    return true;
}

bool CP_ParseLine(char* dst, size_t dstSize)
{
    sCharPos = CP_DisposeComment(sCharPos);
    if (AtEnd(sCharPos)) {
        ClearDst(dst, dstSize);
        return false;
    }
    uint64_t end = LineEnd(sCharPos);
    CopyCut(dst, dstSize, sCharPos, end);
    sCharPos = SkipToToken(end);
    return true;
}

bool CP_SkipLine()
{
    sCharPos = CP_DisposeComment(sCharPos);
    if (AtEnd(sCharPos)) {
        sCharPos = sLength;
        return false;
    }
    sCharPos = SkipToToken(LineEnd(sCharPos));
    return true;
}

bool CP_SkipInt()
{
    if (AtEnd(sCharPos)) return false;
    int ignored;
    sCharPos = SkipToToken(ReadDigits(sCharPos, &ignored));
    return true;
}

bool CP2_ParseLine(char* dst, size_t dstSize)
{
    if (AtEnd(sCharPos)) {
        ClearDst(dst, dstSize);
        return false;
    }
    // When the cursor already stands on a line break, the line is empty and the result is still
    // true.
    uint64_t end = LineEnd(sCharPos);
    CopyCut(dst, dstSize, sCharPos, end);
    sCharPos = end;
    while (!AtEnd(sCharPos) && IsLineBreak(sChars[sCharPos])) sCharPos++;
    return true;
}

bool CP2_ParseInt(int* out)
{
    if (AtEnd(sCharPos) || !IsDigit(sChars[sCharPos])) return false;
    int value = 0;
    sCharPos = SkipBlanks(ReadDigits(sCharPos, &value));
    if (out) *out = value;
    return true;
}

bool CP2_ParseString(char* dst, size_t dstSize, bool allowSpaces)
{
    uint64_t end = sCharPos;
    while (!AtEnd(end)) {
        char c = sChars[end];
        if (c == '\t' || IsLineBreak(c) || (c == ' ' && !allowSpaces)) break;
        end++;
    }
    // Nothing was copied, so the cursor stays where it was and the caller can try another parse
    // function there.
    if (end == sCharPos) {
        ClearDst(dst, dstSize);
        return false;
    }
    CopyCut(dst, dstSize, sCharPos, end);
    // Runs of separators count as one, so "a", two TABs and "b" give "a" and then "b", with no
    // empty field between. Line breaks are passed too, so the next string may come from a later
    // line.
    sCharPos = SkipBlanks(end);
    return true;
}

bool CP2_SkipLine()
{
    if (AtEnd(sCharPos)) {
        sCharPos = sLength;
        return false;
    }
    uint64_t end = LineEnd(sCharPos);
    // Stepping over one break is enough for CR LF as well, because SkipBlanks takes the LF along
    // with blank lines and indentation.
    sCharPos = AtEnd(end) ? sLength : SkipBlanks(end + 1);
    return true;
}
