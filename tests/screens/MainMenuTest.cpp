/*
 * Runs the main menu in the scene and drives it by touches, the back key and frames, then checks
 * which board is on top, what the stack holds and whether the fade moves. Levels are written and
 * the profile and base pictures loaded before a menu exists, and one helper opens the menu and
 * waits for the fade, so that presses meet buttons that react. Calls that leave the game, the quit
 * dialog and the maker's page, end in recorders that the tests read.
 */
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "framework/Resources.h"
#include "graphics/PCImage.h"
#include "puzzle/GameBoard.h"
#include "screens/MainMenu.h"
#include "screens/OptionsBoard.h"
#include "tests/screens/ScreensFixture.h"
#include "widgets/PCParticle.h"

namespace {

constexpr const char* kSinkClass = "com/kelvane/KVKSink";
// Five strings and a boolean, returning nothing. The handler below records only the strings, so
// the boolean goes unchecked.
constexpr const char* kDialogSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V";

class MainMenuTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // Three levels give the indices 0 to 2, and the play test saves a game on index 2. They
        // must be written before StartGame, which loads the profile from them.
        WriteLevels('e', 3);
        StartGame();
    }

    MainMenu* OpenMenu()
    {
        MainMenu* menu = Show(new MainMenu());
        SettleFade();
        return menu;
    }
};

TEST_F(MainMenuTest, BackKeyAsksWhetherToQuitAndOnlyQuitEndsTheGame)
{
    std::vector<std::string> asked;
    host.addMethod(kSinkClass, "showDialog", kDialogSignature, [&](const platform::HostArgs& a) {
        asked.push_back(a[0].text + "|" + a[1].text + "|" + a[2].text + "|" + a[3].text + "|" +
                        (a[4].isNull ? "null" : a[4].text));
        return platform::HostValue::Void();
    });
    OpenMenu();
    // Quitting comes last: the two answers before it are checked while the game is not yet ending.
    struct Case {
        int button;  // the answer: 1 "Quit", 2 "Cancel", 0 closed otherwise
        bool quits;
    } cases[] = {{2, false}, {0, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        asked.clear();
        Key(platform::kKeyBack);
        ASSERT_EQ(asked, std::vector<std::string>{"Quit Facetfall|Do you really want to quit playing Facetfall?|Quit|"
                                                  "Cancel|null"});
        Java_com_kelvane_KVKSink_kvksinkDialogClosed(nullptr, nullptr, c.button);
        Frames(1);
        EXPECT_EQ(platform::Director::Get().IsEnding(), c.quits);
        EXPECT_EQ(Top(), "MainMenu") << "the menu keeps running until the application ends";
    }
}

TEST_F(MainMenuTest, PlayLeadsToTheTutorialTheGameInProgressOrTheLevels)
{
    // A saved game exists in the first case too, so it also shows that an unseen tutorial goes
    // before a game in progress.
    struct Case {
        const char* what;
        bool seenTutorial;
        bool gameInProgress;
        const char* next;
    } cases[] = {
        {"first game", false, true, "GameBoard"},
        {"no game in progress", true, false, "LevelBoard"},
        {"a game in progress", true, true, "GameBoard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gPlayerProfile.SetHasSeenTutorial(c.seenTutorial);
        gPlayerProfile.SetLevel(0);
        // Without this the game saved in the first round could still be there in the second, which
        // expects the level selection.
        GameBoard::ResetProgress();
        if (c.gameInProgress) {
            GameBoard saved{GameBoard::ModelOnly{}};
            saved.mLevel = 2;
            saved.InitGrid(2);
            saved.mMoves = 1;
            saved.SaveBoard();
            ASSERT_EQ(GameBoard::InProgress(), 2);
        }
        OpenMenu();
        Tap(480, 300);
        EXPECT_EQ(fade->GetState(), Transition::kFadingOut);
        SettleFade();
        ASSERT_EQ(Top(), c.next);
        EXPECT_TRUE(Stack().empty()) << "play replaces the menu";
        EXPECT_FALSE(MainMenuResourcesLoaded());
        if (auto* game = dynamic_cast<GameBoard*>(scene.topBoard())) {
            EXPECT_EQ(game->mTutorial, !c.seenTutorial);
            if (c.seenTutorial) {
                EXPECT_EQ(game->mLevel, 2) << "the saved game goes on";
            }
        }
        scene.silentPopBoard(true);
        scene.safeDeleteBoards();
    }
}

TEST_F(MainMenuTest, OptionsArePushedOverTheMenuWhichReactsAgainAfterwards)
{
    MainMenu* menu = OpenMenu();
    // Touches count y from the top and the fixture flips it: 434 reaches the scene as 640 - 434 =
    // 206.
    Tap(755, 434);
    EXPECT_FALSE(menu->mButtons.IsEnabled()) << "no second press while it fades";
    SettleFade();
    ASSERT_EQ(Top(), "OptionsBoard");
    EXPECT_EQ(Stack(), std::vector<std::string>{"MainMenu"});
    EXPECT_TRUE(static_cast<OptionsBoard*>(scene.topBoard())->mFromMainMenu);
    EXPECT_EQ(IMAGE_MAIN_MENU, nullptr) << "the menu's pictures go while it is covered";

    Key(platform::kKeyBack);
    SettleFade();
    ASSERT_EQ(Top(), "MainMenu");
    EXPECT_NE(IMAGE_MAIN_MENU, nullptr);
    EXPECT_TRUE(menu->mButtons.IsEnabled());
    SettleFade();
    Tap(755, 434);
    EXPECT_EQ(fade->GetState(), Transition::kFadingOut) << "the buttons react again";
}

TEST_F(MainMenuTest, MoreGamesOpensTheMakersPageWithoutLeaving)
{
    OpenMenu();
    Tap(200, 434);
    const auto opened = opener.CommandLines(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::vector<std::string>{FACETFALL_MAKER_URL});
    Frames(5);
    EXPECT_EQ(fade->GetState(), Transition::kIdle);
    EXPECT_EQ(Top(), "MainMenu");
}

TEST_F(MainMenuTest, SparklesComeAndGoAtTheirPlaces)
{
    MainMenu* menu = OpenMenu();
    int seen = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        menu->mParticles.particles().ForEach([&](PCParticle* p) {
            // The table gives the centre; the sprite's corner lies half a cel up and left.
            bool atEntry = false;
            // The particle is not asked which picture it shows, so the corner for either one
            // counts. For a cel 32 wide, a centre at x 100 puts the corner at 84.
            for (const auto& g : MainMenu::sGlints)
                for (PCImage* image : {IMAGE_GLINT, IMAGE_SMALL_GLINT})
                    atEntry |=
                        p->x() == g[0] - image->GetCelWidth(0) / 2 && p->y() == g[1] - image->GetCelHeight(0) / 2;
            EXPECT_TRUE(atEntry) << p->x() << ", " << p->y();
        });
        // The peak of sparkles alive at once, not the number ever started; more than 0 also proves
        // that the position check above ran.
        seen = std::max(seen, menu->mParticles.count());
    }
    EXPECT_GT(seen, 0);
    EXPECT_LT(seen, 20) << "sparkles end with their animation";
}

}  // namespace
