/*
 * Scans a line of text for words and key/value pairs, and cuts or copies the endings of file
 * names. The two searches walk the line with a count of the characters matched so far and then
 * test what follows the match: ContainsString wants a word end, GetValueByName an equals sign.
 * Copied values go out through CopyBounded, which cuts them to the caller's buffer and terminates
 * them.
 */
#include "graphics/KeyValueText.h"

#include <cstring>

namespace {

bool EndsWord(char c)
{
    return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '=';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

void CopyBounded(char* out, size_t outSize, const char* from, size_t length)
{
    if (outSize == 0) return;
    // One byte stays free for the terminator: a buffer of 8 bytes takes at most 7 characters.
    if (length > outSize - 1) length = outSize - 1;
    memcpy(out, from, length);
    out[length] = '\0';
}

}  // namespace

bool ContainsString(const char* text, const char* word)
{
    if (!text || !word || !*word) return false;
    size_t matched = 0;
    for (const char* p = text; *p; ++p) {
        if (*p != word[matched]) {
            matched = 0;
            continue;
        }
        if (word[++matched] != '\0') continue;
        if (EndsWord(p[1])) return true;
        matched = 0;  // the next character starts afresh
    }
    return false;
}

bool GetValueByName(const char* line, const char* key, char* out, size_t outSize, bool quoted)
{
    if (!line || !key || !*key || !out) return false;
    size_t matched = 0;
    for (const char* p = line; *p; ++p) {
        if (*p != key[matched]) {
            matched = 0;
            continue;
        }
        if (key[++matched] != '\0') continue;
        matched = 0;

        const char* q = p + 1;
        while (IsBlank(*q)) ++q;
        if (*q != '=') {
            // Moving p onto the terminator would let the loop step past the end of the line.
            if (*q == '\0') return false;
            p = q;  // go on after that character
            continue;
        }
        ++q;
        if (quoted) {
            const char* open = strchr(q, '"');
            if (!open) return false;
            const char* close = strchr(open + 1, '"');
            // Without a closing quote the rest of the line is the value.
            const size_t length = close ? static_cast<size_t>(close - open - 1) : strlen(open + 1);
            CopyBounded(out, outSize, open + 1, length);
        } else {
            while (IsBlank(*q)) ++q;
            // From "x=3 y=0" the key "x" gets "3".
            const size_t length = strcspn(q, " \t\r\n");
            CopyBounded(out, outSize, q, length);
        }
        return true;
    }
    return false;
}

void RemoveFileEnding(char* name)
{
    if (!name) return;
    if (char* dot = strrchr(name, '.')) *dot = '\0';
}

void GetFileEnding(char* out, size_t outSize, const char* name)
{
    if (!out || outSize == 0) return;
    const char* dot = name ? strrchr(name, '.') : nullptr;
    if (!dot) {
        out[0] = '\0';
        return;
    }
    CopyBounded(out, outSize, dot, strlen(dot));
}
