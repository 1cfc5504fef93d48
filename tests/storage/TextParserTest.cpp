/*
 * Exercises two families of text-reading functions, CP_ and CP2_, over one shared text and
 * position. CP_InitWithChars sets both, and each later call goes on from where the previous one
 * stopped, so the order of calls in a test is part of what it checks. Parse functions return false
 * when they find nothing to read.
 */
#include "storage/TextParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CP_Parser, CommentsArePassedOverBeforeNumbers)
{
    // A length of 0 means the text runs to its terminator.
    CP_InitWithChars("#a comment# 42", 0);
    int value = -1;
    ASSERT_TRUE(CP_ParseInt(&value));
    EXPECT_EQ(value, 42);
    EXPECT_FALSE(CP_ParseInt(&value));
}

TEST(CP_Parser, ReadsANewsStyleFile)
{
    const char* text =
        "#number of the news# 3\n"
        "# the headline follows #\n"
        "\n"
        "Big news: a #1 game!\r\n"
        "--\n"
        "7 8 #unclosed comment 99";
    CP_InitWithChars(text, 0);
    int number = 0;
    char line[64];
    ASSERT_TRUE(CP_ParseInt(&number));
    EXPECT_EQ(number, 3);
    // The rest of the number's line, the comment and the blank line are passed over before the
    // headline is copied, and its "\r\n" is left out.
    ASSERT_TRUE(CP_ParseLine(line));
    EXPECT_STREQ(line, "Big news: a #1 game!") << "a '#' inside a line is copied";
    int a = 0, b = 0;
    ASSERT_TRUE(CP_ParseInt(&a));
    ASSERT_TRUE(CP_ParseInt(&b));
    EXPECT_EQ(a * 10 + b, 78);
    EXPECT_FALSE(CP_ParseInt(&a)) << "an unclosed comment runs to the end";
    EXPECT_FALSE(CP_ParseLine(line));
    // A failed read empties the buffer, so the previous line does not linger in it.
    EXPECT_STREQ(line, "");
}

TEST(CP_Parser, ALetterGivesZeroAndStays)
{
    CP_InitWithChars("abc 5", 0);
    int value = -1;
    // The call succeeds with 0 but does not move, so a loop that reads numbers until failure would
    // not end on a letter. CP_SkipLine gets past it, to position 5 at the end of the text.
    ASSERT_TRUE(CP_ParseInt(&value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(CP_Position(), 0u);
    ASSERT_TRUE(CP_SkipLine());
    EXPECT_EQ(CP_Position(), 5u);
    EXPECT_FALSE(CP_SkipLine());
    EXPECT_EQ(CP_Position(), 5u);
}

TEST(CP_Parser, SkipsAndDisposeComment)
{
    CP_InitWithChars("12 # x # 34\nline\n56", 0);
    ASSERT_TRUE(CP_SkipInt());
    int value = 0;
    ASSERT_TRUE(CP_ParseInt(&value));
    EXPECT_EQ(value, 34);
    // The position is still on the line break after 34. The skip passes that break and the whole
    // of "line", otherwise the next read would stop at a letter and give 0.
    ASSERT_TRUE(CP_SkipLine());
    ASSERT_TRUE(CP_ParseInt(&value));
    EXPECT_EQ(value, 56);
    EXPECT_FALSE(CP_SkipInt());

    CP_InitWithChars("a#b#  #c# d", 0);
    EXPECT_EQ(CP_DisposeComment(0), 0u) << "not at a comment";
    // The comments cover positions 1 to 3 and 6 to 8, and the spaces after them are passed as
    // well, which leaves the d at 10. A start beyond the text is brought back to its length, 11.
    EXPECT_EQ(CP_DisposeComment(1), 10u) << "past two comments to the d";
    EXPECT_EQ(CP_DisposeComment(99), 11u);
}

TEST(CP_Parser, LongLinesAndNumbersStayInTheirBuffers)
{
    std::string longLine(300, 'x');
    std::string text = longLine + "\n" + std::string(200, '9') + " 7";
    CP_InitWithChars(text.c_str(), 0);
    char line[16];
    ASSERT_TRUE(CP_ParseLine(line));
    // The buffer takes 15 characters, but all 300 are consumed; the next read starts at the digits
    // and not at a leftover x.
    EXPECT_EQ(std::string(line), std::string(15, 'x'));
    int value = 0;
    ASSERT_TRUE(CP_ParseInt(&value));
    // Too large a number is held at the int maximum and its 200 digits are used up, so 7 comes
    // next.
    EXPECT_EQ(value, 2147483647);
    ASSERT_TRUE(CP_ParseInt(&value));
    EXPECT_EQ(value, 7);
}

TEST(CP_Parser, ExplicitLengthAndNullText)
{
    // The text ends after two characters, so 34 is out of reach even though it is in memory.
    CP_InitWithChars("12 34", 2);
    int value = 0;
    ASSERT_TRUE(CP_ParseInt(&value));
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(CP_ParseInt(&value));

    CP_InitWithChars(nullptr, 10);
    EXPECT_FALSE(CP_ParseInt(&value));
    char line[4];
    EXPECT_FALSE(CP2_ParseLine(line));
}

TEST(CP2_Parser, LinesDropBlankLines)
{
    CP_InitWithChars("abc\r\n\ndef", 0);
    char line[8];
    std::vector<std::string> lines;
    while (CP2_ParseLine(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"abc", "def"}));
}

TEST(CP2_Parser, IntsAndStrings)
{
    CP_InitWithChars("17\tAlice Smith\n  x 5", 0);
    int value = 0;
    ASSERT_TRUE(CP2_ParseInt(&value));
    EXPECT_EQ(value, 17);
    char word[32];
    // With true the space is part of the string; with false, as for "x" below, the string ends at
    // it.
    ASSERT_TRUE(CP2_ParseString(word, true));
    EXPECT_STREQ(word, "Alice Smith");
    // CP_ParseInt would succeed with 0 here. This one fails and leaves the letter for the string
    // read that follows.
    EXPECT_FALSE(CP2_ParseInt(&value)) << "a letter is no number";
    ASSERT_TRUE(CP2_ParseString(word, false));
    EXPECT_STREQ(word, "x");
    ASSERT_TRUE(CP2_ParseInt(&value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(CP2_ParseString(word, false));

    CP_InitWithChars(" lead", 0);
    EXPECT_FALSE(CP2_ParseString(word, false)) << "nothing before the space";
    EXPECT_FALSE(CP2_ParseInt(&value));
    // Both failed reads left the position where it was, before the space.
    EXPECT_EQ(CP_Position(), 0u);
}

TEST(CP2_Parser, SkipLine)
{
    CP_InitWithChars("first line\n   42\nlast", 0);
    ASSERT_TRUE(CP2_SkipLine());
    int value = 0;
    ASSERT_TRUE(CP2_ParseInt(&value));
    EXPECT_EQ(value, 42);
    ASSERT_TRUE(CP2_SkipLine());
    // The first line takes 11 characters and the second 6. The skip starts at the break after 42
    // and goes on through "last", giving 11 + 6 + 4 = 21.
    EXPECT_EQ(CP_Position(), 21u);
    EXPECT_FALSE(CP2_SkipLine());
}
