/*
 * Walks through the options and settings by tapping fixed button centres and checks the screens
 * reached, the profile and the saved state. OpenOptions builds the boards beneath first, for a
 * start from the main menu or from a game, because a reset ends differently for each; OpenSettings
 * and ResetScores then go deeper from there. Tests that open the options more than once clear the
 * scene between rounds. Whether something was saved is tested by changing the profile in memory
 * and loading it again.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "puzzle/GameBoard.h"
#include "screens/OptionsBoard.h"
#include "screens/SettingsBoard.h"
#include "tests/screens/ScreensFixture.h"
#include "widgets/AlphaButton.h"

namespace {

constexpr const char* kConsentClass = "com/kelvane/KVUMP";

// Button centres.
constexpr int kSettingsX = 310, kSettingsY = 178;
constexpr int kBackX = 474, kBackY = 531;
constexpr int kSoundsBoxX = 202, kSoundsBoxY = 221;
constexpr int kShadowsBoxX = 202, kShadowsBoxY = 291;
constexpr int kResetX = 284, kResetY = 407;
constexpr int kPrivacyX = 302, kPrivacyY = 536;
constexpr int kSettingsBackX = 678, kSettingsBackY = 528;
constexpr int kDialogResetX = 314, kDialogCancelX = 645, kDialogY = 432;

class OptionsTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        WriteLevels('e', 12);
        StartGame();
    }

    // The options over a board that stands for the main menu, or for the
    // puzzle board (id 1) with its in-game menu.
    OptionsBoard* OpenOptions(bool fromMainMenu)
    {
        PutBeneath(fromMainMenu ? 0 : 1);
        if (!fromMainMenu) {
            // Puts board 1 on the stack, so that board 0, the in-game menu, is on top when the
            // options are pushed over both.
            scene.pushBoard();
            scene.setBoard(new BeneathBoard(&popped, 0), false);
        }
        OptionsBoard* options = Push(new OptionsBoard(fromMainMenu));
        SettleFade();
        return options;
    }

    // Needs the options on top with the fade idle. With any other board on top afterwards the
    // failure is recorded and the cast gives null.
    SettingsBoard* OpenSettings()
    {
        Tap(kSettingsX, kSettingsY);
        SettleFade();
        EXPECT_EQ(Top(), "SettingsBoard");
        return dynamic_cast<SettingsBoard*>(scene.topBoard());
    }

    // Settings, reset, and the question answered.
    void ResetScores(bool confirm)
    {
        OpenSettings();
        Tap(kResetX, kResetY);
        // An ASSERT that fails here ends only this helper; the calling test goes on.
        ASSERT_EQ(Top(), "TwoButtonDialog");
        Frames(40);  // the question opens
        Tap(confirm ? kDialogResetX : kDialogCancelX, kDialogY);
        Frames(40);
        ASSERT_EQ(Top(), "SettingsBoard");
    }

    // Some progress and a game in progress, for the reset to take away.
    void MakeProgress()
    {
        gPlayerProfile.IncTotalMoves(40);
        gPlayerProfile.IncLevel(true);
        gPlayerProfile.SetStars(0, 3);
        GameBoard saved{GameBoard::ModelOnly{}};
        saved.mLevel = 1;
        saved.InitGrid(1);
        saved.mMoves = 1;
        saved.SaveBoard();
        // Proves that the save took; without it the -1 expected after a reset would show nothing.
        ASSERT_EQ(GameBoard::InProgress(), 1);
    }
};

TEST_F(OptionsTest, EachButtonOpensItsScreenWhichComesBackWithTheBackKey)
{
    OptionsBoard* options = OpenOptions(true);
    struct Case {
        int x, y;
        const char* screen;
    } cases[] = {{310, 178, "SettingsBoard"},
                 {648, 178, "HelpBoard"},
                 {240, 291, "FunStatsBoard"},
                 {718, 291, "CreditsBoard"},
                 {310, 405, "HighScoresBoard"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Tap(c.x, c.y);
        EXPECT_GT(Playing(), 0) << "the wooden click";
        SettleFade();
        ASSERT_EQ(Top(), c.screen);
        EXPECT_EQ(Stack(), (std::vector<std::string>{"OptionsBoard", "BeneathBoard"}));
        Frames(60);
        Key(platform::kKeyBack);
        SettleFade();
        ASSERT_EQ(Top(), "OptionsBoard");
        EXPECT_TRUE(options->mButtons.IsEnabled());
        // These pictures must outlast each sub-screen and go only when the options themselves
        // close, as the last check of the test shows.
        EXPECT_TRUE(OtherResourcesLoaded());
        Frames(60);
    }
    EXPECT_TRUE(popped.empty());
    Key(platform::kKeyBack);
    SettleFade();
    EXPECT_EQ(Top(), "BeneathBoard");
    EXPECT_EQ(popped, std::vector<int>{0});
    EXPECT_FALSE(OtherResourcesLoaded()) << "every screen gave back the pictures it took";
}

TEST_F(OptionsTest, NewsButtonOpensTheNewsPageAndStays)
{
    OpenOptions(true);
    Tap(648, 405);
    const auto opened = opener.CommandLines(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::vector<std::string>{FACETFALL_NEWS_URL});
    Frames(3);
    EXPECT_EQ(Top(), "OptionsBoard");
    EXPECT_EQ(fade->GetState(), Transition::kIdle);
}

TEST_F(OptionsTest, SettingsShowTheProfilesSwitches)
{
    OpenOptions(true);
    for (int sounds = 0; sounds < 2; ++sounds)
        for (int shadows = 0; shadows < 2; ++shadows) {
            // Gives each pair its own number: sounds on with shadows off is 1 * 2 + 0 = 2.
            SCOPED_TRACE(sounds * 2 + shadows);
            gPlayerProfile.SetSoundsOn(sounds);
            gPlayerProfile.SetShowShadows(shadows);
            // Opened anew in each round, after the profile is set, because the boxes are expected
            // to show what the profile holds at opening.
            SettingsBoard* settings = OpenSettings();
            EXPECT_EQ(settings->mSoundsBox->checked(), sounds == 1);
            EXPECT_EQ(settings->mShadowsBox->checked(), shadows == 1);
            Key(platform::kKeyBack);
            SettleFade();
        }
}

TEST_F(OptionsTest, SwitchesReachTheProfileAndOnlySoundOnClicks)
{
    OpenOptions(true);
    SettingsBoard* settings = OpenSettings();
    // The click of the button that led here plays in real time; once it has ended, the counts
    // below come from the switches alone.
    WaitForSilence();
    Tap(kSoundsBoxX, kSoundsBoxY);
    EXPECT_FALSE(gPlayerProfile.SoundsOn());
    EXPECT_TRUE(Board::SoundDisabled());
    EXPECT_EQ(Playing(), 0) << "switching sound off is silent";
    Tap(kSoundsBoxX, kSoundsBoxY);
    EXPECT_TRUE(gPlayerProfile.SoundsOn());
    EXPECT_EQ(Playing(), 1) << "switching it on clicks";

    Tap(kShadowsBoxX, kShadowsBoxY);
    EXPECT_TRUE(gPlayerProfile.ShowShadows());
    EXPECT_TRUE(settings->mShadowsBox->checked());
    Tap(kShadowsBoxX, kShadowsBoxY);
    EXPECT_FALSE(gPlayerProfile.ShowShadows());

    // Leaving saves them.
    Tap(kShadowsBoxX, kShadowsBoxY);
    Tap(kSettingsBackX, kSettingsBackY);
    SettleFade();
    EXPECT_EQ(Top(), "OptionsBoard");
    // Changes only the profile in memory, so that the true read after Load can only come from what
    // leaving the settings stored.
    gPlayerProfile.SetShowShadows(false);
    gPlayerProfile.Load();
    EXPECT_TRUE(gPlayerProfile.ShowShadows());
}

TEST_F(OptionsTest, ResetFromTheMainMenuClearsEverythingAndReturnsThere)
{
    MakeProgress();
    OptionsBoard* options = OpenOptions(true);
    ResetScores(true);
    EXPECT_EQ(gPlayerProfile.TotalMoves(), 0);
    EXPECT_EQ(gPlayerProfile.Stars(0), 0);
    EXPECT_EQ(gPlayerProfile.LevelsUnlocked(0), 1);
    EXPECT_EQ(GameBoard::InProgress(), -1) << "the game in progress is gone";
    EXPECT_TRUE(gPlayerProfile.SoundsOn()) << "settings stay";

    Key(platform::kKeyBack);
    SettleFade();
    ASSERT_EQ(Top(), "OptionsBoard");
    // The options learn of the reset. Opened from the main menu they still close normally, while
    // from a game the same reset makes them end on the level selection, as the next test checks.
    EXPECT_TRUE(options->mScoresReset);
    Key(platform::kKeyBack);
    SettleFade();
    EXPECT_EQ(Top(), "BeneathBoard");
    EXPECT_EQ(popped, std::vector<int>{0});
}

TEST_F(OptionsTest, ResetFromAGameEndsOnAFreshLevelSelection)
{
    MakeProgress();
    OpenOptions(false);
    ResetScores(true);
    Key(platform::kKeyBack);
    SettleFade();
    Key(platform::kKeyBack);
    SettleFade();
    EXPECT_EQ(Top(), "LevelBoard");
    EXPECT_TRUE(Stack().empty()) << "the old game and its menu are gone";
    EXPECT_TRUE(popped.empty());
    EXPECT_EQ(Board::SweepHPage(), 0);
}

TEST_F(OptionsTest, CancelledResetChangesNothing)
{
    for (bool fromMainMenu : {true, false}) {
        SCOPED_TRACE(fromMainMenu);
        popped.clear();
        MakeProgress();
        // Read anew in each round because MakeProgress adds to the total: from a fresh profile, 40
        // moves in the first and 80 in the second.
        const int moves = gPlayerProfile.TotalMoves();
        OptionsBoard* options = OpenOptions(fromMainMenu);
        ResetScores(false);
        EXPECT_EQ(gPlayerProfile.TotalMoves(), moves);
        EXPECT_EQ(GameBoard::InProgress(), 1);
        Key(platform::kKeyBack);
        SettleFade();
        EXPECT_FALSE(options->mScoresReset);
        Key(platform::kKeyBack);
        SettleFade();
        EXPECT_EQ(Top(), "BeneathBoard") << "back where the options were opened";
        EXPECT_EQ(popped, std::vector<int>{0});
        // The game round leaves board 1 on the stack besides the one on top, so both places are
        // emptied before the next round.
        scene.popAllBoards(true);
        scene.silentPopBoard(true);
        scene.safeDeleteBoards();
    }
}

TEST_F(OptionsTest, BackKeyDoesNothingWhileTheResetQuestionIsOpen)
{
    OpenOptions(true);
    OpenSettings();
    Tap(kResetX, kResetY);
    Frames(40);
    Key(platform::kKeyBack);
    Frames(60);
    EXPECT_EQ(Top(), "TwoButtonDialog");
    EXPECT_EQ(fade->GetState(), Transition::kIdle);
}

TEST_F(OptionsTest, PrivacyButtonOpensTheFormOrThePolicyPage)
{
    int formsShown = 0;
    host.addMethod(kConsentClass, "showPrivacyOptions", "()V", [&](const platform::HostArgs&) {
        ++formsShown;
        return platform::HostValue::Void();
    });
    for (bool required : {false, true}) {
        SCOPED_TRACE(required);
        // Registered again in each round to change the answer. The flag is captured by value
        // because the host keeps the handler beyond the round.
        host.addMethod(kConsentClass, "privacyOptionsRequired", "()Z",
                       [required](const platform::HostArgs&) { return platform::HostValue::Bool(required); });
        OpenOptions(true);
        OpenSettings();
        Tap(kPrivacyX, kPrivacyY);
        EXPECT_EQ(formsShown, required ? 1 : 0);
        EXPECT_EQ(Top(), "SettingsBoard");
        scene.popAllBoards(true);
        scene.silentPopBoard(true);
        scene.safeDeleteBoards();
    }
    // Read after both rounds: one page in all means that the round with the form opened none.
    const auto opened = opener.CommandLines(1);
    EXPECT_EQ(opened, std::vector<std::vector<std::string>>{{FACETFALL_PRIVACY_URL}});
}

// The game may end on the settings or on their reset question.
TEST_F(OptionsTest, SwitchesAreSavedWhenTheGameEnds)
{
    for (bool questionOpen : {false, true}) {
        SCOPED_TRACE(questionOpen);
        OpenOptions(true);
        OpenSettings();
        Tap(kShadowsBoxX, kShadowsBoxY);
        if (questionOpen) Tap(kResetX, kResetY);
        // In the second round the question lies over the settings, so ending the game must reach a
        // board that is not on top.
        scene.appWillTerminate();
        gPlayerProfile.SetShowShadows(false);
        gPlayerProfile.Load();
        EXPECT_TRUE(gPlayerProfile.ShowShadows());
        // Stores shadows off again; otherwise the tap of the second round would switch them off
        // instead of on.
        gPlayerProfile.SetShowShadows(false);
        gPlayerProfile.Save();
        scene.popAllBoards(true);
        scene.silentPopBoard(true);
        scene.safeDeleteBoards();
    }
}

}  // namespace
