/*
 * Checks the two text conversions used between the game's UTF-8 and Java's UTF-16 with tables of
 * inputs and exact results. Malformed input never fails in these cases; it turns into U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/jni/JniText.h"

using platform::jni::Utf16FromUtf8;
using platform::jni::Utf8FromUtf16;

TEST(JniText, Utf8BecomesUtf16AndBadBytesBecomeReplacements)
{
    struct Case {
        const char* utf8;
        std::u16string units;
    };
    // f4 8f bf bf is U+10FFFF, the highest character. Among the bad inputs, c0 af is an overlong
    // slash, ed a0 80 encodes a surrogate and f4 90 80 80 lies above U+10FFFF.
    const Case cases[] = {
        {"", u""},
        {"Name", u"Name"},
        {"Zo\xc3\xab \xe2\x82\xac", u"Zo\u00eb \u20ac"},
        {"\xf0\x9f\x98\x80!", u"\xd83d\xde00!"},
        {"\xf4\x8f\xbf\xbf", u"\xdbff\xdfff"},
        // Not UTF-8: every byte that is not part of a character is U+FFFD.
        {"a\xff"
         "b",
         u"a\xfffd"
         "b"},
        {"\xc3", u"\xfffd"},
        {"\xe2\x82", u"\xfffd\xfffd"},
        {"\xc0\xaf", u"\xfffd\xfffd"},
        {"\xed\xa0\x80", u"\xfffd\xfffd\xfffd"},
        {"\xf4\x90\x80\x80", u"\xfffd\xfffd\xfffd\xfffd"},
        {"\x80x",
         u"\xfffd"
         "x"},
    };
    for (const Case& c : cases) {
        const std::vector<jchar> units = Utf16FromUtf8(c.utf8);
        EXPECT_EQ(std::u16string(units.begin(), units.end()), c.units) << c.utf8;
    }
    // A null pointer gives the same result as an empty text.
    EXPECT_TRUE(Utf16FromUtf8(nullptr).empty());
}

TEST(JniText, Utf16BecomesUtf8AndLoneSurrogatesBecomeReplacements)
{
    struct Case {
        std::u16string units;
        const char* utf8;
    };
    // In the last case the first d83d has no partner and is replaced, while the second still pairs
    // with de00.
    const Case cases[] = {
        {u"", ""},
        {u"Zo\u00eb \u20ac", "Zo\xc3\xab \xe2\x82\xac"},
        {u"\xd83d\xde00", "\xf0\x9f\x98\x80"},
        {u"a\xd83d", "a\xef\xbf\xbd"},
        {u"\xde00z", "\xef\xbf\xbdz"},
        {u"\xd83d\xd83d\xde00", "\xef\xbf\xbd\xf0\x9f\x98\x80"},
    };
    for (const Case& c : cases) {
        const std::vector<jchar> units(c.units.begin(), c.units.end());
        EXPECT_EQ(Utf8FromUtf16(units.data(), units.size()), c.utf8);
    }
}
