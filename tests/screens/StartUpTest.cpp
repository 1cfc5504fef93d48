#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "framework/Loader.h"
#include "framework/Resources.h"
#include "screens/MainMenu.h"
#include "screens/NewConsentBoard.h"
#include "storage/KeyStore.h"
#include "tests/screens/ScreensFixture.h"

namespace {

constexpr const char* kConsentClass = "com/kelvane/KVUMP";
constexpr const char* kTermsSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

class StartUp : public ScreensTest {
protected:
    // The host writes down the terms dialogs and consent requests and
    // answers neither: the test does, as the player and the form would.
    void RecordConsentCalls()
    {
        host.addMethod(kConsentClass, "showTOSAndAgeDialog", kTermsSignature, [this](const platform::HostArgs& a) {
            calls.push_back("terms|" + a[0].text + "|" + a[1].text + "|" + a[2].text + "|" + a[3].text);
            return platform::HostValue::Void();
        });
        host.addMethod(kConsentClass, "possiblyRequestConsent", "(Z)V", [this](const platform::HostArgs& a) {
            calls.push_back(std::string("consent underAge=") + (a[0].flag ? "1" : "0"));
            return platform::HostValue::Void();
        });
    }

    std::vector<std::string> calls;
};

// Frames of 0.04 s give the largest step, 4: the splash still takes 50 steps
// to fade in, 200 shown and 50 to fade out.
TEST_F(StartUp, LoaderShowsTheSplashForItsStepsThenHandsOverBehindBlack)
{
    WriteLevels('e', 3);
    Loader* loader = Show(new Loader());
    EXPECT_TRUE(ResourcesLoaded());
    EXPECT_TRUE(ButtonsResourcesLoaded());
    EXPECT_EQ(gPlayerProfile.LevelCount(0), 3) << "the profile is loaded";

    struct Mark {
        int frames;  // frames run so far
        int state;
    } marks[] = {{12, Loader::kFadingIn},
                 {13, Loader::kShowing},
                 {62, Loader::kShowing},
                 {63, Loader::kFadingOut},
                 {76, Loader::kFadingOut}};
    int run = 0;
    for (const Mark& m : marks) {
        Frames(m.frames - run, 0.04f);
        run = m.frames;
        EXPECT_EQ(loader->mState, m.state) << "after " << m.frames << " frames";
        EXPECT_EQ(Top(), "Loader") << "after " << m.frames << " frames";
    }
    // Frame 76 reached full black and drew it; the next one hands over.
    EXPECT_TRUE(loader->mCovered);
    Frames(1, 0.04f);
    EXPECT_EQ(Top(), "NewConsentBoard");
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
}

TEST_F(StartUp, SplashIsCoveredWhileFadingAndClearWhileShown)
{
    WriteLevels('e', 1);
    Loader* loader = Show(new Loader());
    DrawOnce();
    const testing_gl::Rgba black = Pixel(480, 320);
    Frames(10, 0.04f);  // part way in
    const testing_gl::Rgba fading = Pixel(480, 320);
    Frames(10, 0.04f);
    ASSERT_EQ(loader->mState, Loader::kShowing);
    const testing_gl::Rgba shown = Pixel(480, 320);
    auto sum = [](testing_gl::Rgba c) { return c.r + c.g + c.b; };
    EXPECT_LT(sum(black), 10);
    EXPECT_GT(sum(fading), sum(black));
    EXPECT_LT(sum(fading), sum(shown));
}

// The terms screen over a board that stands for the main menu.
TEST_F(StartUp, TermsAnswerLeadsToAConsentRequestByAge)
{
    for (bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        calls.clear();
        popped.clear();
        RecordConsentCalls();
        WriteLevels('e', 1);
        StartGame();
        UMPManager::Init();
        PutBeneath();
        Push(new NewConsentBoard());
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0],
                  "terms|Facetfall!|We care about your privacy and data security. Please take a moment to read and "
                  "accept our Terms of Service and Privacy Policy by tapping the Terms button below.| I am 16 years "
                  "or older|" FACETFALL_TERMS_URL);

        Frames(30);
        EXPECT_EQ(Top(), "NewConsentBoard") << "the dialog is still open";
        EXPECT_EQ(calls.size(), 1u);

        Java_com_kelvane_KVUMP_kvumpShowTOSAndAgeDismissed(nullptr, nullptr, ticked);
        Frames(1);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[1], ticked ? "consent underAge=0" : "consent underAge=1");
        EXPECT_EQ(UDGetInteger("tos_age"), ticked ? 1 : 2);

        Frames(30);
        EXPECT_EQ(Top(), "NewConsentBoard") << "the consent form is still open";
        Java_com_kelvane_KVUMP_kvumpConsentResult(nullptr, nullptr);
        Frames(2);
        EXPECT_EQ(Top(), "BeneathBoard");
        EXPECT_TRUE(popped.empty()) << "the screen beneath is not told: it just reacts again";

        scene.popAllBoards(true);
        scene.silentPopBoard(true);
        scene.safeDeleteBoards();
        std::remove(data.File("ud.bin").c_str());
        UMPManager::sAge = 0;
        UMPManager::sConsentFinished = false;
    }
}

TEST_F(StartUp, LaterStartsAskForConsentAtOnceWithTheStoredAge)
{
    for (int age : {1, 2}) {
        SCOPED_TRACE(age);
        calls.clear();
        RecordConsentCalls();
        UDSetInteger("tos_age", age, true);
        UMPManager::sConsentFinished = false;
        UMPManager::Init();
        PutBeneath();
        Push(new NewConsentBoard());
        EXPECT_EQ(calls, std::vector<std::string>{age == 2 ? "consent underAge=1" : "consent underAge=0"});
        Java_com_kelvane_KVUMP_kvumpConsentResult(nullptr, nullptr);
        Frames(2);
        EXPECT_EQ(Top(), "BeneathBoard");
        scene.silentPopBoard(true);
        scene.safeDeleteBoards();
    }
}

// A host without the consent helper, or one whose dialog and request fail,
// never answers: the terms screen then goes at once, as if no consent were
// needed, on a first start as on later ones, and a first start keeps no
// answer, so the terms are asked again next time.
TEST_F(StartUp, WithoutAConsentHelperTheMenuComesAtOnce)
{
    for (bool helperFails : {false, true}) {
        for (int stored : {0, 1}) {
            SCOPED_TRACE(std::string(helperFails ? "the helper fails" : "no helper") + ", stored age " +
                         std::to_string(stored));
            std::remove(data.File("ud.bin").c_str());
            if (stored) UDSetInteger("tos_age", stored, true);
            UMPManager::sConsentFinished = false;
            if (helperFails) {
                for (const char* name : {"showTOSAndAgeDialog", "possiblyRequestConsent"})
                    host.addMethod(kConsentClass, name, name[0] == 's' ? kTermsSignature : "(Z)V",
                                   [](const platform::HostArgs&) { return platform::HostValue::Failed(); });
            } else {
                platform::SetHost(nullptr);
            }
            UMPManager::Init();
            PutBeneath();
            Push(new NewConsentBoard());
            Frames(2);
            EXPECT_EQ(Top(), "BeneathBoard");
            EXPECT_EQ(UDGetInteger("tos_age"), stored);
            scene.silentPopBoard(true);
            scene.safeDeleteBoards();
            platform::SetHost(&host);
        }
    }
}

// The real main menu under the terms screen: touches and keys reach the
// terms screen, which does nothing with them, until the flow is over.
TEST_F(StartUp, MainMenuDoesNotReactUntilTheFlowIsOver)
{
    RecordConsentCalls();
    WriteLevels('e', 1);
    StartGame();
    UMPManager::Init();
    Show(new MainMenu());
    Push(new NewConsentBoard());
    SettleFade();
    Tap(755, 434);  // options
    Key(platform::kKeyBack);
    Frames(60);
    EXPECT_EQ(Top(), "NewConsentBoard");
    EXPECT_EQ(fade->GetState(), Transition::kIdle) << "no fade-out started";
    EXPECT_FALSE(host.dialogPending()) << "no quit question";

    Java_com_kelvane_KVUMP_kvumpShowTOSAndAgeDismissed(nullptr, nullptr, true);
    Java_com_kelvane_KVUMP_kvumpConsentResult(nullptr, nullptr);
    Frames(3);
    ASSERT_EQ(Top(), "MainMenu");
    Tap(755, 434);
    EXPECT_EQ(fade->GetState(), Transition::kFadingOut);
    SettleFade();
    EXPECT_EQ(Top(), "OptionsBoard");
}

}  // namespace
