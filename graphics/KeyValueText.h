#pragma once

#include <cstddef>

// The small text matchers the atlas and font readers pick values out of
// their lines with: lines such as  char id=65 x=3 y=0  or
// <piece name="gem.png" x="0" y="0" width="32" height="32"/>.

// True when word occurs in text followed by the end, a tab, line feed,
// carriage return, space or "=". Matching is a single forward scan: a
// character that breaks a partial match is not tried as the start of a new
// one, and nothing is checked before the word.
bool ContainsString(const char* text, const char* word);

// Finds key followed by optional blanks and "=", and copies its value into
// out (outSize bytes, always terminated, cut to fit): quoted, what stands
// between the next two double quotes; unquoted, the run up to the next
// space, tab or end of line. False, out untouched, when there is none.
bool GetValueByName(const char* line, const char* key, char* out, size_t outSize, bool quoted);

template <size_t N>
bool GetValueByName(const char* line, const char* key, char (&out)[N], bool quoted)
{
    return GetValueByName(line, key, out, N, quoted);
}

// Cuts name at its last ".".
void RemoveFileEnding(char* name);

// Copies the ending of name, from its last "." to the end, into out (empty
// when name has no "."), cut to outSize bytes.
void GetFileEnding(char* out, size_t outSize, const char* name);

template <size_t N>
void GetFileEnding(char (&out)[N], const char* name)
{
    GetFileEnding(out, N, name);
}
