#include "storage/Utf8.h"

#include <gtest/gtest.h>

#include <string>

TEST(readNextChar, DecodesAcceptedSequences)
{
    struct Case {
        const char* bytes;
        unsigned int code;
        int length;
    } cases[] = {
        {"A", 'A', 1},
        {"\xC3\xA9", 0xE9, 2},
        {"\xC2\x80", 0x80, 2},
        {"\xDF\xBF", 0x7FF, 2},
        {"\xE1\x80\x80", 0x1000, 3},
        {"\xE2\x82\xAC", 0x20AC, 3},
        {"\xEF\xBF\xBD", 0xFFFD, 3},
        {"\xF1\x80\x80\x80", 0x40000, 4},
        {"\xF3\xBF\xBF\xBF", 0xFFFFF, 4},
    };
    for (const Case& c : cases) {
        const char* p = c.bytes;
        EXPECT_EQ(readNextChar(p), c.code) << std::hex << c.code;
        EXPECT_EQ(p - c.bytes, c.length);
    }
}

TEST(readNextChar, RejectsWithoutMoving)
{
    const char* rejected[] = {
        "\x80",      // a continuation byte first
        "\xC0\x80",  // overlong first bytes
        "\xC1\xBF",
        "\xE0\xA4\xB9",  // E0 and ED are not accepted
        "\xED\x9F\xBF",
        "\xF0\x90\x80\x80",  // nor F0, F4 and above
        "\xF4\x80\x80\x80",
        "\xF8\x88\x80\x80",
        "\xC3"
        "A",         // a following byte that is not 10xxxxxx
        "\xE2\x82",  // cut off by the end of the text
        "",
    };
    for (const char* bytes : rejected) {
        const char* p = bytes;
        EXPECT_EQ(readNextChar(p), 0u);
        EXPECT_EQ(p, bytes);
    }
}

TEST(UTF8ToExtendedASCII, KeepsLatin1DropsTheRestAndStopsAtBadBytes)
{
    struct Case {
        const char* src;
        const char* dst;
    } cases[] = {
        {"\xC3\xA9", "\xE9"},
        {"caf\xC3\xA9 \xE2\x82\xAC"
         "5",
         "caf\xE9 5"},  // the euro sign is above 255: dropped
        {"ab\xE0\xA4\xB9"
         "cd",
         "ab"},  // stops at the sequence it does not accept
        {"a\tb\x01"
         "c",
         "abc"},  // control characters dropped
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[64];
        UTF8ToExtendedASCII(c.src, out);
        EXPECT_EQ(std::string(out), std::string(c.dst)) << c.src;
    }
    char out[4] = "xyz";
    UTF8ToExtendedASCII(nullptr, out);
    EXPECT_STREQ(out, "");
    UTF8ToExtendedASCII("\xC3\xA9tude", out, sizeof out);
    EXPECT_STREQ(out, "\xE9tu") << "the bounded form stops where dst is full";
}
