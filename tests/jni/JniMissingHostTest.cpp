/*
 * Runs the same game functions against a host whose Java side lacks most of what they call.
 * Queries must fall back to false or a fixed text, dialogs must answer at once as if dismissed,
 * and a consent request must count as finished, so that nothing waits for an answer that cannot
 * come. No exception from a failed lookup may stay pending.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "JniHostFixture.h"
#include "services/DeviceBridge.h"
#include "services/UMPManager.h"
#include "storage/KeyStore.h"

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
    // A failed call leaves the caller's string as it was.
    EXPECT_EQ(text, "untouched");

    ShowDialog(&Answer, "Quit?", "Leave the game?", "Yes", "No", nullptr);
    EXPECT_EQ(sAnswers, std::vector<int>{0});
    ShowSystemDialog(screen, "Rate", "Rate the game?", "Now", nullptr, nullptr, false);
    ShowInputDialog(screen, 4, "Your name", "Alice");
    // The suggested "Alice" is not taken as an answer; the screen gets a null text.
    EXPECT_EQ(screen->answers, (std::vector<std::string>{"dialog 0", "input 4 (null)"}));
    EXPECT_FALSE(java->env()->ExceptionCheck());
    // Only the direct isTablet() call is listed, since the other methods do not exist to record
    // anything.
    EXPECT_EQ(java->takeCalls(sink), "isTablet()");
}

TEST_F(JniMissingHostTest, WithoutTheConsentHelperQueriesAreFalseAndCommandsDoNothing)
{
    TempFolder data("facetfall-jni");
    ASSERT_TRUE(data.Ok());
    Board::SetDataFolder(data.Path().c_str());
    // Stores an accepted age beforehand, so Init can be seen to read it without any help from
    // Java.
    ASSERT_TRUE(UDSetInteger("tos_age", 1, true));

    UMPManager::Init();
    EXPECT_EQ(UMPManager::Age(), 1);
    // The false result tells the caller that no dialog is on screen.
    EXPECT_FALSE(
        UMPManager::ShowTOSAndAgeDialog("Facetfall!", "Terms", " I am 16 years or older", "https://example.org/"));
    // No helper will answer the request: the game goes on without consent.
    UMPManager::RequestConsent(false);
    EXPECT_TRUE(UMPManager::ConsentRequestFinished());
    EXPECT_FALSE(UMPManager::ShouldShowPrivacyButton());
    EXPECT_FALSE(UMPManager::MayRequestAds());
    EXPECT_FALSE(UMPManager::ConsentNotRequired());
    UMPManager::ShowPrivacyOptions();
    EXPECT_FALSE(UMPManager::PrivacyOptionsShowing());
    UMPManager::ResetConsentInformation();
    EXPECT_FALSE(java->env()->ExceptionCheck());
}
