/*
 * Tests helpers for text, numbers, random values and time, mostly at their limits: full buffers,
 * the ends of the int range, empty and null input. FormatString returns a shared buffer that the
 * next call overwrites, while tsPrint and RemoveChar work in the caller's array. numberFlip is
 * meant to be called repeatedly, each result fed back in, so it is tested both for single steps
 * and for whole runs.
 */
#include "storage/TextUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

TEST(FormatString, FormatsIntoTheSharedBuffer)
{
    const char* first = FormatString("%sud.bin", "/data/");
    EXPECT_STREQ(first, "/data/ud.bin");
    const char* second = FormatString("e_level%d.txt", 12);
    // The pointers are compared, not the texts. Whoever needs a result beyond the next call has to
    // copy it.
    EXPECT_EQ(first, second) << "one buffer, overwritten by the next call";
    EXPECT_STREQ(second, "e_level12.txt");
}

TEST(FormatString, LongResultsAreCutAndArgumentsMayAliasTheBuffer)
{
    std::string longText(5000, 'q');
    const char* cut = FormatString("%s", longText.c_str());
    EXPECT_EQ(std::strlen(cut), static_cast<size_t>(kFormatStringSize - 1));

    FormatString("%s", "folder/");
    // The inner result lies in the very buffer the outer call writes to, so the outer text has to
    // be complete before it is copied there. The next check does the same two levels deep.
    const char* nested = FormatString("%s%s", FormatString("%s", "folder/"), "file");
    EXPECT_STREQ(nested, "folder/file");
    EXPECT_STREQ(FormatString("[%s]", FormatString("abc")), "[abc]");
}

// A separator of 0 turns grouping off. INT_MIN is in the table because its positive value does not
// fit an int, so simply negating it would overflow.
TEST(tsPrint, GroupsDigitsInThrees)
{
    struct Case {
        int value;
        char separator;
        const char* text;
    } cases[] = {
        {1234567, ',', "1,234,567"},
        {1000, ',', "1,000"},
        {999, ',', "999"},
        {100, ',', "100"},
        {0, ',', "0"},
        {123456, '.', "123.456"},
        {1234567, 0, "1234567"},
        {INT_MAX, ',', "2,147,483,647"},
        {-1234, ',', "-1,234"},
        {INT_MIN, ',', "-2,147,483,648"},
    };
    for (const Case& c : cases) {
        // The longest result is "-2,147,483,648", 14 characters and a terminator.
        char buf[kTsPrintSize];
        tsPrint(buf, c.value, c.separator);
        EXPECT_STREQ(buf, c.text) << c.value;
    }
}

TEST(numberFlip, StepsByThePlacesOfTheGap)
{
    struct Case {
        int current, target, next;
    } cases[] = {
        {0, 5, 1}, {0, 22, 11}, {0, 21, 1}, {100, 0, 89}, {7, 7, 7}, {5, 4, 4},
    };
    // A gap of 22 moves by 11 but one of 21 still moves by 1, and from 100 down to 0 the first
    // step is -11, to 89.
    for (const Case& c : cases) EXPECT_EQ(numberFlip(c.current, c.target), c.next) << c.current << "->" << c.target;
}

TEST(numberFlip, AlwaysReachesTheTargetExactly)
{
    struct Case {
        int from, to;
    } cases[] = {{0, 12345}, {12345, 0}, {0, 9999999}, {-50, 3000000}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}};
    for (const Case& c : cases) {
        int value = c.from;
        // The gap from INT_MIN to INT_MAX is 4294967295, too large for an int.
        long long remaining = static_cast<long long>(c.to) - c.from;
        int calls = 0;
        // The limit on calls ends the loop even if the steps become too small to arrive in
        // reasonable time.
        while (value != c.to && calls < 100000) {
            int next = numberFlip(value, c.to);
            long long left = static_cast<long long>(c.to) - next;
            // Each step has to bring the gap closer to zero without changing its sign, which rules
            // out both standing still and jumping past the target.
            ASSERT_TRUE(remaining > 0 ? (left >= 0 && left < remaining) : (left <= 0 && left > remaining))
                << "overshot or stalled at " << value << " on the way to " << c.to;
            remaining = left;
            value = next;
            calls++;
        }
        EXPECT_EQ(value, c.to);
    }
}

TEST(Rand, StaysInItsRange)
{
    // A fixed seed makes a failure repeatable with the same C library.
    std::srand(12345);
    for (int i = 0; i < 200; i++) {
        EXPECT_EQ(Rand(1), 0);
        EXPECT_EQ(Rand(0.0f), 0.0f);
        int n = Rand(6);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 6);
        float f = Rand(2.5f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LT(f, 2.5f);
        // A range of 0 holds no valid result, so the check asks just for a return that is not
        // negative, which also shows there is no division by zero.
        EXPECT_GE(Rand(0), 0);
    }
}

TEST(GetGlobalTimeMS_, IsMillisecondsSince1970)
{
    int64_t now = GetGlobalTimeMS_();
    // Such values need 64 bits; an int ends at 2147483647.
    EXPECT_GT(now, 1600000000000LL);  // after 2020
    EXPECT_GE(GetGlobalTimeMS_(), now);
}

TEST(URLEncodedString, KeepsLettersAndDigitsAndEscapesTheRest)
{
    EXPECT_STREQ(URLEncodedString("Alice99"), "Alice99");
    // The last byte is negative where char is signed, yet it must come out as the two digits E9.
    EXPECT_STREQ(URLEncodedString("A b&c/\xE9"), "A%20b%26c%2F%E9");
    EXPECT_STREQ(URLEncodedString(""), "");
    EXPECT_STREQ(URLEncodedString(nullptr), "");

    std::string spaces(400, ' ');
    const char* cut = URLEncodedString(spaces.c_str());
    // The 400 spaces would need 1200 characters. 170 escapes make 510, and a further one would
    // need 513, so the text ends on a whole escape instead of a broken "%2".
    EXPECT_EQ(std::strlen(cut), 510u) << "cut before the first escape that does not fit";
    EXPECT_EQ(std::string(cut).substr(507), "%20");
}

TEST(RemoveCharAndAllDelimiters, Helpers)
{
    // RemoveChar closes the gaps in place, so the text has to be a writable array.
    char text[] = "a,b,,c,";
    RemoveChar(text, ',');
    EXPECT_STREQ(text, "abc");

    // Null and empty text count as all delimiters, so a caller can treat them like a blank line.
    EXPECT_TRUE(AllDelimiters(nullptr));
    EXPECT_TRUE(AllDelimiters(""));
    EXPECT_TRUE(AllDelimiters(" \t\r\n"));
    EXPECT_FALSE(AllDelimiters("  x "));
}
