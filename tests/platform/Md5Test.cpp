/*
 * Checks the game's MD5 routine in two ways: against well-known digests, and against libmd on
 * pseudo-random bytes of many lengths. Both go through one helper that returns the digest as
 * lowercase hex text.
 */
#include <gtest/gtest.h>
#include <md5.h>

#include <random>
#include <string>

#include "platform/Md5.h"

namespace {

// The buffer becomes a string up to its terminating zero, so Md5Hex has to write that zero within
// kMd5HexSize characters.
std::string Digest(const std::string& text)
{
    char hex[platform::kMd5HexSize];
    platform::Md5Hex(text.data(), text.size(), hex);
    return hex;
}

TEST(Md5, PublishedTestSuite)
{
    struct Case {
        const char* text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) EXPECT_EQ(Digest(c.text), c.digest) << '"' << c.text << '"';
}

// Every length around the block and padding boundaries, and bytes of every
// value, against an independent implementation.
TEST(Md5, AgreesWithLibmdOnEveryLengthUpToThreeBlocks)
{
    // A fixed seed repeats the same bytes on every run, so a failing length can be reproduced.
    // Padding takes at least 9 bytes: 55 bytes still fit one 64-byte block, while 56 need a
    // second.
    std::mt19937 random(7);
    for (size_t length = 0; length <= 200; ++length) {
        std::string text(length, '\0');
        for (char& c : text) c = static_cast<char>(random() & 0xff);
        char expected[MD5_DIGEST_STRING_LENGTH];
        MD5Data(reinterpret_cast<const unsigned char*>(text.data()), text.size(), expected);
        EXPECT_EQ(Digest(text), expected) << "length " << length;
    }
}

}  // namespace
