#include "services/UMPManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Board.h"
#include "platform/Automation.h"
#include "platform/desktop/DesktopHost.h"
#include "storage/KeyStore.h"
#include "tests/common/TempFolder.h"

namespace {

constexpr const char* kConsentClass = "com/kelvane/KVUMP";
constexpr const char* kTermsSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// A fresh data folder (so no stored answer) and the desktop host, which takes
// the terms answer from the script as in a headless run.
class UMPManagerTest : public ::testing::Test {
protected:
    UMPManagerTest()
    {
        Board::SetDataFolder(folder.Path().c_str());
        UMPManager::sAge = 0;
        UMPManager::sConsentFinished = false;
        UMPManager::sPrivacyOptionsShowing = false;
        platform::SetHost(&host);
    }
    ~UMPManagerTest() override { platform::SetHost(nullptr); }

    // What the host was asked to do, in order.
    void RecordConsentRequests()
    {
        host.addMethod(kConsentClass, "possiblyRequestConsent", "(Z)V", [this](const platform::HostArgs& args) {
            calls.push_back(std::string("consent underAge=") + (args[0].flag ? "1" : "0"));
            return platform::HostValue::Void();
        });
        host.addMethod(kConsentClass, "showTOSAndAgeDialog", kTermsSignature, [this](const platform::HostArgs& args) {
            std::string call = "terms";
            for (const platform::HostArg& a : args) call += "|" + a.text;
            calls.push_back(call);
            return platform::HostValue::Void();
        });
    }

    // The start-up flow of the terms screen, driven by hand: the dialog when
    // no answer is stored, then the consent request.
    void StartFlow()
    {
        UMPManager::Init();
        if (UMPManager::Age() == 0)
            UMPManager::ShowTOSAndAgeDialog("Facetfall!", "Please read", " I am 16 years or older",
                                            "https://terms.example/");
        else
            UMPManager::RequestConsent(UMPManager::Age() == 2);
    }

    TempFolder folder;
    platform::DesktopHost host{platform::DesktopHostSettings{true, ""}};
    std::vector<std::string> calls;
};

TEST_F(UMPManagerTest, FirstStartShowsTheTermsAndStoresTheAnswer)
{
    for (bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        std::remove(folder.File("ud.bin").c_str());
        UMPManager::sAge = 0;
        StartFlow();
        EXPECT_EQ(UMPManager::Age(), 0);
        ASSERT_TRUE(host.termsPending());

        ASSERT_TRUE(platform::Automation().answerTerms);
        platform::Automation().answerTerms(ticked);
        EXPECT_FALSE(host.termsPending());
        EXPECT_EQ(UMPManager::Age(), ticked ? 1 : 2);
        EXPECT_EQ(UDGetInteger("tos_age"), ticked ? 1 : 2);
    }
}

// Only the answers the game writes count: anything else in "tos_age" (a
// damaged store) asks again instead of passing for an adult's answer.
TEST_F(UMPManagerTest, AStoredAnswerTheGameNeverWritesAsksAgain)
{
    RecordConsentRequests();
    const struct {
        int stored;
        int age;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {5, 0}, {-1, 0}, {INT32_MIN, 0}, {INT32_MAX, 0}};
    for (const auto& c : cases) {
        calls.clear();
        UDSetInteger("tos_age", c.stored, true);
        StartFlow();
        EXPECT_EQ(UMPManager::Age(), c.age) << c.stored;
        ASSERT_EQ(calls.size(), 1u) << c.stored;
        EXPECT_EQ(calls[0].rfind(c.age ? "consent" : "terms", 0), 0u) << c.stored << ": " << calls[0];
    }
}

// A request the host cannot serve (the helper fails, or there is none, below)
// will never be answered: it counts as finished at once.
TEST_F(UMPManagerTest, AConsentRequestThatFailsFinishesAtOnce)
{
    host.addMethod(kConsentClass, "possiblyRequestConsent", "(Z)V",
                   [](const platform::HostArgs&) { return platform::HostValue::Failed(); });
    host.addMethod(kConsentClass, "showTOSAndAgeDialog", kTermsSignature,
                   [](const platform::HostArgs&) { return platform::HostValue::Failed(); });
    UMPManager::Init();
    EXPECT_FALSE(UMPManager::ShowTOSAndAgeDialog("t", "m", "a", "u"));
    UMPManager::RequestConsent(true);
    EXPECT_TRUE(UMPManager::ConsentRequestFinished());
}

TEST_F(UMPManagerTest, TheTermsDialogGetsItsFourTexts)
{
    RecordConsentRequests();
    StartFlow();
    EXPECT_EQ(calls,
              std::vector<std::string>{"terms|Facetfall!|Please read| I am 16 years or older|https://terms.example/"});
}

TEST_F(UMPManagerTest, LaterStartsAskForConsentWithTheStoredAnswer)
{
    RecordConsentRequests();
    for (int stored : {1, 2}) {
        UDSetInteger("tos_age", stored, true);
        StartFlow();
        EXPECT_EQ(UMPManager::Age(), stored);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"consent underAge=0", "consent underAge=1"}));
    EXPECT_FALSE(host.termsPending());
}

TEST_F(UMPManagerTest, DesktopHostAnswersConsentAtOnce)
{
    UDSetInteger("tos_age", 1, true);
    StartFlow();
    EXPECT_TRUE(UMPManager::ConsentRequestFinished());
}

TEST_F(UMPManagerTest, ConsentFinishesOnlyWhenTheHostSaysSo)
{
    RecordConsentRequests();
    UMPManager::Init();
    UMPManager::RequestConsent(false);
    EXPECT_FALSE(UMPManager::ConsentRequestFinished());
    ASSERT_TRUE(host.callNativeVoid(kConsentClass, "kvumpConsentResult"));
    EXPECT_TRUE(UMPManager::ConsentRequestFinished());
}

TEST_F(UMPManagerTest, PrivacyOptionsOnTheDesktop)
{
    UMPManager::Init();
    EXPECT_FALSE(UMPManager::ShouldShowPrivacyButton());
    EXPECT_TRUE(UMPManager::MayRequestAds());
    EXPECT_TRUE(UMPManager::ConsentNotRequired());
    // Nothing to show: the form closes as soon as it is opened.
    UMPManager::ShowPrivacyOptions();
    EXPECT_FALSE(UMPManager::PrivacyOptionsShowing());
}

TEST_F(UMPManagerTest, PrivacyOptionsStayOpenUntilDismissed)
{
    host.addMethod(kConsentClass, "privacyOptionsRequired", "()Z",
                   [](const platform::HostArgs&) { return platform::HostValue::Bool(true); });
    host.addMethod(kConsentClass, "showPrivacyOptions", "()V",
                   [](const platform::HostArgs&) { return platform::HostValue::Void(); });
    UMPManager::Init();
    EXPECT_TRUE(UMPManager::ShouldShowPrivacyButton());
    UMPManager::ShowPrivacyOptions();
    EXPECT_TRUE(UMPManager::PrivacyOptionsShowing());
    ASSERT_TRUE(host.callNativeVoid(kConsentClass, "kvumpShowPrivacyOptionsDismissed"));
    EXPECT_FALSE(UMPManager::PrivacyOptionsShowing());
}

// Without a host the queries are false and the commands do nothing, but a
// consent request counts as finished: no answer will ever come.
TEST_F(UMPManagerTest, WithoutAHostQueriesAreFalseAndCommandsDoNothing)
{
    platform::SetHost(nullptr);
    UDSetInteger("tos_age", 2, true);
    UMPManager::Init();
    EXPECT_EQ(UMPManager::Age(), 2);
    EXPECT_FALSE(UMPManager::ShouldShowPrivacyButton());
    EXPECT_FALSE(UMPManager::MayRequestAds());
    EXPECT_FALSE(UMPManager::ConsentNotRequired());
    UMPManager::RequestConsent(true);
    EXPECT_TRUE(UMPManager::ConsentRequestFinished());
    UMPManager::ShowPrivacyOptions();
    EXPECT_FALSE(UMPManager::PrivacyOptionsShowing());
    EXPECT_FALSE(UMPManager::ShowTOSAndAgeDialog("t", "m", "a", "u"));
    UMPManager::ResetConsentInformation();
    EXPECT_EQ(UMPManager::Age(), 2);
}

TEST_F(UMPManagerTest, ScriptedTermsAnswerWithNothingPendingIsRefused)
{
    EXPECT_FALSE(host.answerTerms(true));
    EXPECT_EQ(UMPManager::Age(), 0);
}

}  // namespace
