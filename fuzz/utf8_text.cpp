// Any bytes as UTF-8 text for the bitmap fonts: decoding stays within the
// text, the conversion is never longer than its source and fits any buffer
// it is given, and the percent-encoding of a typed name stays in its buffer.
#include "fuzz/FuzzSupport.h"
#include "storage/TextUtils.h"
#include "storage/Utf8.h"

#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Choices choices(data, size);
    const size_t smallBuffer = 1 + choices.Byte() % 32;
    // Texts reach the converter as C strings; the copy is exactly that long.
    std::vector<char> text(choices.Rest(), choices.Rest() + choices.RestSize());
    text.push_back('\0');
    const char* end = text.data() + std::strlen(text.data());

    for (const char* p = text.data(); *p;) {
        const char* before = p;
        unsigned int code = readNextChar(p);
        if (code == 0) {
            fuzz::Check(p == before, "an unaccepted sequence does not move");
            break;
        }
        fuzz::Check(p > before && p <= end && p - before <= 4, "a character is one to four bytes of the text");
        fuzz::Check(code <= 0x10FFFF, "a code point is in Unicode's range");
    }

    std::vector<char> whole(text.size(), 'x');
    UTF8ToExtendedASCII(text.data(), whole.data());
    fuzz::Check(std::strlen(whole.data()) <= std::strlen(text.data()),
                "the conversion is never longer than its source");

    std::vector<char> cut(smallBuffer, 'x');
    UTF8ToExtendedASCII(text.data(), cut.data(), cut.size());
    fuzz::Check(std::strncmp(cut.data(), whole.data(), cut.size() - 1) == 0 && std::strlen(cut.data()) < cut.size(),
                "a small buffer holds the start of the same conversion");

    const char* encoded = URLEncodedString(text.data());
    fuzz::Check(std::strlen(encoded) < kURLEncodedSize, "the encoding fits its buffer");
    for (const char* c = encoded; *c; ++c)
        fuzz::Check((*c >= '0' && *c <= '9') || (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || *c == '%',
                    "an encoded name holds only letters, digits and escapes");
    return 0;
}
