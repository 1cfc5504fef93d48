/*
 * Turns touch wording into mouse wording and breaks dialog texts into lines. WrapText splits a
 * text at its newlines and passes each line to WrapLine, which fills output lines word by word;
 * DialogColumns derives a column limit from a display width. Widths are counted in UTF-8
 * characters while positions are bytes, and Characters and BytesOf convert between the two.
 */
#include "platform/desktop/DialogText.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform {

namespace {

// A comfortable line, and the fewest characters a line may be cut to.
constexpr int kReadingColumns = 60;
constexpr int kFewestColumns = 20;
// The width of a character of a dialog's font, generously, and what the
// box and its frame take besides its lines.
constexpr int kCharacterWidth = 9;
constexpr int kBoxMargin = 120;

bool IsWordCharacter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Characters of a UTF-8 text: continuation bytes do not count.
int Characters(const std::string& text)
{
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// The bytes of the first n characters of text.
size_t BytesOf(const std::string& text, int n)
{
    // Stops at the lead byte of the character after the nth, so a sequence is never split: for
    // "éa" and n = 1 the result is 2.
    size_t i = 0;
    for (int seen = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == n) break;
    }
    return i;
}

void WrapLine(const std::string& line, int columns, std::string* out)
{
    std::string current;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        std::string word = line.substr(start, end - start);
        start = end + 1;
        // Empty words come from repeated or leading spaces; skipping them makes "a  b" into "a b".
        if (word.empty() && end != line.size()) continue;
        // A word longer than a line goes in pieces.
        while (Characters(word) > columns) {
            if (!current.empty()) {
                *out += current + "\n";
                current.clear();
            }
            // With columns at least 1 each cut takes at least one byte, so the loop ends. A word
            // of 10 characters at 4 columns goes out as 4 and 4, and the remaining 2 start the
            // next line.
            const size_t cut = BytesOf(word, columns);
            *out += word.substr(0, cut) + "\n";
            word = word.substr(cut);
        }
        if (current.empty())
            current = word;
        else if (Characters(current) + 1 + Characters(word) <= columns)
            current += " " + word;
        else {
            *out += current + "\n";
            current = word;
        }
        if (end == line.size()) break;
    }
    *out += current;
}

}  // namespace

std::string ForTheMouse(const std::string& text)
{
    static const char* const kForms[][2] = {
        {"tapping", "clicking"}, {"tapped", "clicked"}, {"taps", "clicks"}, {"tap", "click"}};
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (!IsWordCharacter(text[i]) || (i > 0 && IsWordCharacter(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsWordCharacter(text[end])) ++end;
        std::string word = text.substr(i, end - i);
        std::string lower = word;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& form : kForms) {
            if (lower != form[0]) continue;
            // Only the first letter's case is carried over: "Tap" and "TAP" both become "Click".
            const bool capital = std::isupper(static_cast<unsigned char>(word[0])) != 0;
            word = form[1];
            if (capital) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
            break;
        }
        out += word;
        i = end;
    }
    return out;
}

std::string WrapText(const std::string& text, int columns)
{
    // WrapLine would cut empty pieces forever at a width of zero or less.
    columns = std::max(columns, 1);
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        WrapLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start), columns, &out);
        if (end == std::string::npos) break;
        out += "\n";
        start = end + 1;
    }
    return out;
}

int DialogColumns(int displayWidth)
{
    // A width of 1024 gives (1024 - 120) / 9 = 100, held to 60; 400 gives 31; 200 gives 8, raised
    // to 20.
    const int fits = (displayWidth - kBoxMargin) / kCharacterWidth;
    return std::max(kFewestColumns, std::min(kReadingColumns, fits));
}

}  // namespace platform
