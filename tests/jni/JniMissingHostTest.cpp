#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JniHostFixture.h"
#include "services/DeviceBridge.h"

std::vector<int> JniHostTest::sAnswers;

// This host's helper has "init" and "isTablet" only and declares none of the
// natives; there is no consent helper.
using JniMissingHostTest = JniHostTest;

TEST_F(JniMissingHostTest, MissingMethodsLeaveDefaultsAndDialogsAnswerAtOnce)
{
    InitKSink();
    EXPECT_EQ(java->takeCalls(sink), "init()\nisTablet()");
    EXPECT_TRUE(isTablet());
    EXPECT_FALSE(HasConnection());

    char digest[33] = "";
    GetMD5Hash(digest, "abc");
    EXPECT_STREQ(digest, "bad_stuff");
    std::string text = "untouched";
    EXPECT_FALSE(KSinkString("getCountryCode", &text, nullptr));
    EXPECT_EQ(text, "untouched");

    ShowDialog(&Answer, "Quit?", "Leave the game?", "Yes", "No", nullptr);
    EXPECT_EQ(sAnswers, std::vector<int>{0});
    ShowSystemDialog(screen, "Rate", "Rate the game?", "Now", nullptr, nullptr, false);
    ShowInputDialog(screen, 4, "Your name", "Alice");
    EXPECT_EQ(screen->answers, (std::vector<std::string>{"dialog 0", "input 4 (null)"}));
    EXPECT_FALSE(java->env()->ExceptionCheck());
    EXPECT_EQ(java->takeCalls(sink), "isTablet()");
}
