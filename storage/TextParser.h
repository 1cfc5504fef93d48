#pragma once

#include <cstddef>
#include <cstdint>

// Two small cursor parsers over one text at a time (the news files and
// downloaded text). Both share one state: CP_InitWithChars starts a text, and
// starting another loses the first one's position. The text is not copied and
// must stay alive while it is parsed. Every parse function returns true when
// there was text left where it started, false when the position was already
// at the end.
//
// Line and string results go into a caller's buffer of dstSize bytes; a line
// that does not fit is cut there and the rest of it is passed over. The
// forms without a size take a char array and use its size.

// length 0 means the C-string length; a null text is an empty input.
void CP_InitWithChars(const char* text, uint64_t length);
// The parser's position in the text.
uint64_t CP_Position();

// "CP": tokens are runs of characters; between tokens everything that is not
// an ASCII digit or letter is passed over, and a comment runs from '#' to the
// next '#' (or to the end when it is not closed).

// If pos holds '#', the position of the next digit or letter after that
// comment (and any that follow), or the length; otherwise pos itself.
uint64_t CP_DisposeComment(uint64_t pos);
// Unsigned decimal digits, then on to the next token. On a letter, out is 0
// and the position stays.
bool CP_ParseInt(int* out);
// Copies up to the next CR or LF, then goes on to the next token: blank lines,
// punctuation and comments between lines are passed over; '#' inside a line
// is kept.
bool CP_ParseLine(char* dst, size_t dstSize);
bool CP_SkipLine();
bool CP_SkipInt();

// "CP2": whitespace (space, TAB, LF, CR) separates; no comments.

// Copies up to the next CR or LF, then passes every CR and LF after it.
bool CP2_ParseLine(char* dst, size_t dstSize);
// Fails without moving unless the position holds a digit; then the digits and
// the whitespace after them.
bool CP2_ParseInt(int* out);
// Copies up to the next TAB, LF or CR (and space, unless allowSpaces); fails
// when nothing was copied; then passes the whitespace that follows.
bool CP2_ParseString(char* dst, size_t dstSize, bool allowSpaces);
// Moves past the next CR or LF and the whitespace after it.
bool CP2_SkipLine();

template <size_t N>
bool CP_ParseLine(char (&dst)[N])
{
    return CP_ParseLine(dst, N);
}
template <size_t N>
bool CP2_ParseLine(char (&dst)[N])
{
    return CP2_ParseLine(dst, N);
}
template <size_t N>
bool CP2_ParseString(char (&dst)[N], bool allowSpaces)
{
    return CP2_ParseString(dst, N, allowSpaces);
}
