#include "platform/desktop/DialogText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DialogText, TapsBecomeClicksAsWholeWordsOnly)
{
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"by tapping the Terms button below.", "by clicking the Terms button below."},
        {"Tap it. It was tapped; he taps.", "Click it. It was clicked; he clicks."},
        {"TAP", "Click"},
        {"tape, staple, tapestry, untapped", "tape, staple, tapestry, untapped"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::ForTheMouse(c.text), c.shown) << c.text;
}

TEST(DialogText, LinesBreakBetweenWordsAndKeepTheirOwnBreaks)
{
    struct Case {
        const char* text;
        int columns;
        const char* wrapped;
    } cases[] = {
        {"We care about your privacy and data security.", 20, "We care about your\nprivacy and data\nsecurity."},
        {"first line\n\nthird", 40, "first line\n\nthird"},
        {"exactly ten", 11, "exactly ten"},
        {"a https://facetfall.example.org/terms b", 12, "a\nhttps://face\ntfall.exampl\ne.org/terms\nb"},
        // Characters, not bytes: the two-byte letters count once and stay whole.
        {"\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9", 4, "\xc3\xa9\xc3\xa9\xc3\xa9\n\xc3\xa9\xc3\xa9"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9", 2, "\xc3\xa9\xc3\xa9\n\xc3\xa9"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::WrapText(c.text, c.columns), c.wrapped) << c.text;
}

// The terms box's text was once 1394 pixels wide: its lines are now short
// enough for a small screen and no longer than a comfortable line.
TEST(DialogText, ABoxStaysWellInsideItsDisplay)
{
    EXPECT_EQ(platform::DialogColumns(1920), 60);
    EXPECT_EQ(platform::DialogColumns(1280), 60);
    EXPECT_LE(platform::DialogColumns(640) * 9 + 120, 640);
    EXPECT_EQ(platform::DialogColumns(100), 20) << "never fewer than a few words";
}

}  // namespace
