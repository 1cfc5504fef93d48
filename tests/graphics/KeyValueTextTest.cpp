/*
 * Checks the small text helpers that find words and key=value pairs in a line and split endings
 * off file names. The searches walk a line once from left to right and never step back, which
 * decides several of the odd rows below. The tables list a line, what is looked for and the
 * expected answer, and the line is printed when a row fails.
 */
#include "graphics/KeyValueText.h"

#include <gtest/gtest.h>

TEST(ContainsString, NeedsADelimiterAfterTheWordAndScansForwardOnly)
{
    struct Case {
        const char* text;
        const char* word;
        bool found;
    };
    const Case cases[] = {
        {"char id=65 x=1", "char", true},
        {"chars count=95", "char", false},  // the count line is no glyph line
        {"info charset=\"\" size=42", "char", false},
        {"common lineHeight=42 char", "char", true},  // at the end
        {"x name=\"a\"", "name", true},
        {"<sprite named=\"a\"/>", "name", false},
        {"nname=1", "name", false},    // the breaking 'n' does not restart a match
        {"surname =1", "name", true},  // nothing is checked before the word
        {"name\t", "name", true},
        {"", "name", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ContainsString(c.text, c.word), c.found) << c.text;
}

TEST(GetValueByName, QuotedAndUnquotedValues)
{
    struct Case {
        const char* line;
        const char* key;
        bool quoted;
        bool found;
        const char* value;
    };
    const Case cases[] = {
        {"char id=65 x=3 y=0", "x", false, true, "3"},
        {"char id=65 xoffset=-2 x=7", "x", false, true, "7"},  // the x of xoffset has no "="
        {"char id=65 xadvance=9", "xadvance", false, true, "9"},
        {"char id =  12\tx=1", "id", false, true, "12"},
        {"<p name=\"gem.png\" x=\"4\"/>", "name", true, true, "gem.png"},
        {"<p width = \"32\"/>", "width", true, true, "32"},
        {"<p name=\"open", "name", true, true, "open"},
        {"<p name=nothing>", "name", true, false, ""},
        {"id x", "id", false, false, ""},
        {"idid=3", "id", false, false, ""},  // after a key without '=' the scan goes on past it
    };
    for (const Case& c : cases) {
        // Refilled for each row, so that a failed search can be seen to leave the caller's buffer
        // as it was.
        char out[32] = "untouched";
        EXPECT_EQ(GetValueByName(c.line, c.key, out, c.quoted), c.found) << c.line;
        EXPECT_STREQ(out, c.found ? c.value : "untouched") << c.line;
    }
}

TEST(GetValueByName, CutsAValueToTheBuffer)
{
    // Room for three characters and the terminating zero, so the value is cut after abc and the
    // call still reports success.
    char out[4];
    EXPECT_TRUE(GetValueByName("k=abcdefgh", "k", out, false));
    EXPECT_STREQ(out, "abc");
}

TEST(FileEndings, LastDotCounts)
{
    // A writable array, since RemoveFileEnding shortens the name in place.
    char name[32] = "fonts/bank.v2.fnt";
    char ending[8];
    GetFileEnding(ending, name);
    EXPECT_STREQ(ending, ".fnt");
    RemoveFileEnding(name);
    EXPECT_STREQ(name, "fonts/bank.v2");
    // Without a dot the ending is overwritten with an empty string; the .fnt from the call above
    // must not remain.
    GetFileEnding(ending, "noending");
    EXPECT_STREQ(ending, "");
}
