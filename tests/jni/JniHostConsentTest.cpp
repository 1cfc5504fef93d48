/*
 * Runs the consent flow in both directions between UMPManager and the Java consent helper. Calls
 * from the game are checked against the helper's call log, which takeCalls returns and empties,
 * while the player's answers are played by calling the helper's static methods. Age, the finished
 * flag and the form's showing flag are statics of UMPManager, so the fixture resets them and gives
 * the key store a new folder before each test.
 */
#include <gtest/gtest.h>

#include <jni.h>

#include <cstdlib>
#include <string>

#include "BuildSettings.h"
#include "JniHostFixture.h"
#include "services/UMPManager.h"
#include "storage/KeyStore.h"

namespace {

// The consent helper of the test host, with a fresh data folder for the
// key store.
class JniConsentTest : public JniHostTest {
protected:
    void SetUp() override
    {
        JniHostTest::SetUp();
        // An ASSERT in the base SetUp only returns from that function, so without this check a
        // null java would be used below.
        if (HasFatalFailure()) return;
        consent = java->hostClass("com.kelvane.KVUMP");
        ASSERT_NE(consent, nullptr);
        ASSERT_TRUE(data.Ok());
        Board::SetDataFolder(data.Path().c_str());
        UMPManager::sAge = 0;
        UMPManager::sConsentFinished = false;
        UMPManager::sPrivacyOptionsShowing = false;
        // Empties the log, so the exact comparisons in the tests start from nothing.
        java->takeCalls(consent);
    }

    jclass consent = nullptr;
    TempFolder data{"facetfall-jni"};
};

}  // namespace

TEST_F(JniConsentTest, FirstStartTermsThenConsentThroughJava)
{
    UMPManager::Init();
    EXPECT_EQ(UMPManager::Age(), 0);
    const char* message =
        "We care about your privacy and data security. Please take a moment to read and accept our Terms of "
        "Service and Privacy Policy by tapping the Terms button below.";
    UMPManager::ShowTOSAndAgeDialog("Facetfall!", message, " I am 16 years or older", FACETFALL_TERMS_URL);
    EXPECT_EQ(java->takeCalls(consent), std::string("init()\nshowTOSAndAgeDialog(\"Facetfall!\", \"") + message +
                                            "\", \" I am 16 years or older\", \"" FACETFALL_TERMS_URL "\")");

    // The age box left unticked: under age, kept in the key store.
    java->callVoid(consent, "closeTerms", "(Z)V", JNI_FALSE);
    // An age of 0 means no answer yet, closeTerms(false) gives 2 and closeTerms(true) gives 1.
    EXPECT_EQ(UMPManager::Age(), 2);
    EXPECT_EQ(UDGetInteger("tos_age"), 2);

    // Age 2 turns into true here, and the helper's log shows the same value arriving as its
    // argument.
    UMPManager::RequestConsent(UMPManager::Age() == 2);
    EXPECT_EQ(java->takeCalls(consent), "possiblyRequestConsent(true)");
    EXPECT_FALSE(UMPManager::ConsentRequestFinished());
    java->callVoid(consent, "finishConsent", "()V");
    EXPECT_TRUE(UMPManager::ConsentRequestFinished());

    // The next start reads the answer back; ticking the box later stores 1.
    UMPManager::sAge = 0;
    // With the cached age back at 0, the 2 expected next can only come from the key store.
    UMPManager::Init();
    EXPECT_EQ(UMPManager::Age(), 2);
    java->callVoid(consent, "closeTerms", "(Z)V", JNI_TRUE);
    EXPECT_EQ(UDGetInteger("tos_age"), 1);
    UMPManager::RequestConsent(UMPManager::Age() == 2);
    EXPECT_EQ(java->takeCalls(consent), "init()\npossiblyRequestConsent(false)");
}

TEST_F(JniConsentTest, QueriesAndThePrivacyOptionsFormGoThroughJava)
{
    UMPManager::Init();
    java->setFlag(consent, "privacyOptionsRequired", true);
    java->setFlag(consent, "mayRequestAds", false);
    java->setFlag(consent, "consentNotRequired", true);
    EXPECT_TRUE(UMPManager::ShouldShowPrivacyButton());
    EXPECT_FALSE(UMPManager::MayRequestAds());
    EXPECT_TRUE(UMPManager::ConsentNotRequired());
    java->setFlag(consent, "privacyOptionsRequired", false);
    EXPECT_FALSE(UMPManager::ShouldShowPrivacyButton());

    UMPManager::ShowPrivacyOptions();
    // The flag goes up with the call and stays up until Java reports the form closed.
    EXPECT_TRUE(UMPManager::PrivacyOptionsShowing());
    java->callVoid(consent, "closePrivacyOptions", "()V");
    EXPECT_FALSE(UMPManager::PrivacyOptionsShowing());
    UMPManager::ResetConsentInformation();
    // privacyOptionsRequired() is listed twice because each query asks Java again; no answer is
    // cached.
    EXPECT_EQ(java->takeCalls(consent),
              "init()\nprivacyOptionsRequired()\nmayRequestAds()\nconsentNotRequired()\nprivacyOptionsRequired()\n"
              "showPrivacyOptions()\nresetConsentInformation()");

    // A form the host fails to show is not showing; a query that throws is false.
    java->setText(consent, "throwing", "showPrivacyOptions");
    UMPManager::ShowPrivacyOptions();
    EXPECT_FALSE(UMPManager::PrivacyOptionsShowing());
    java->setText(consent, "throwing", "consentNotRequired");
    EXPECT_FALSE(UMPManager::ConsentNotRequired());
    java->setText(consent, "throwing", nullptr);
    // The flag set near the top is still true, so the false above came from the exception alone.
    EXPECT_TRUE(UMPManager::ConsentNotRequired());
}
