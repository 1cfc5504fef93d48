#include <gtest/gtest.h>

#include "MenuRun.h"

namespace {

using namespace e2e;

int Sum(testing_pictures::Rgba c)
{
    return c.r + c.g + c.b;
}

// First start from a fresh data folder: the splash fades in from black and
// out again; the main menu comes up under the terms screen, which keeps it
// from reacting until the terms dialog is answered and consent is over.
TEST(StartUp, SplashThenTermsThenAMainMenuThatReacts)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    Script& s = run.script;
    s.Shot(0, "black.png").Shot(15, "fading-in.png").Shot(100, "splash.png").State(100, "splash.json");
    s.State(190, "terms.json").Shot(190, "terms.png");
    Tap(s, 192, menu::kOptions).Key(194, "back").State(198, "still-terms.json");
    AnswerTerms(s).State(205, "menu.json").Shot(kMenuReady, "menu.png");
    Tap(s, kMenuReady + 5, menu::kOptions).State(kMenuReady + 5 + kFade + 10, "options.json");
    s.At(kMenuReady + 60, "quit");
    ASSERT_TRUE(run.Go({}, 400)) << run.Errors();

    EXPECT_EQ(run.State("splash.json")["top_board"].String(), "Loader");
    const Json terms = run.State("terms.json");
    EXPECT_EQ(terms["top_board"].String(), "NewConsentBoard");
    EXPECT_EQ(terms["stack"][0].String(), "MainMenu");
    EXPECT_EQ(terms["consent"]["age"].Int(), 0);
    EXPECT_NE(run.Errors().find("KVUMP terms dialog \"Facetfall!\" waits"), std::string::npos);
    const Json still = run.State("still-terms.json");
    EXPECT_EQ(still["top_board"].String(), "NewConsentBoard");
    EXPECT_NE(still["screen"]["transition"].Int(), 2) << "the options tap started no fade-out";

    const Json menu = run.State("menu.json");
    EXPECT_EQ(menu["top_board"].String(), "MainMenu");
    EXPECT_EQ(menu["stack"].Size(), 0u);
    EXPECT_EQ(menu["consent"]["age"].Int(), 1);
    EXPECT_TRUE(menu["consent"]["finished"].Bool());
    EXPECT_EQ(run.State("options.json")["top_board"].String(), "OptionsBoard") << "now the menu reacts";

    // Black, then the splash part way, then in full.
    const int black = Sum(run.Pixel("black.png", 480, 320));
    const int part = Sum(run.Pixel("fading-in.png", 480, 320));
    const int full = Sum(run.Pixel("splash.png", 480, 320));
    EXPECT_LT(black, full / 8);
    EXPECT_GT(part, black + 10);
    EXPECT_LT(part, full - 10);
    for (const char* shot : {"splash.png", "terms.png", "menu.png"}) run.Keep(shot, std::string("start-") + shot);
}

// Unticked, the answer is kept: the next start asks no more and goes
// straight to the menu once the splash is over.
TEST(StartUp, TheTermsAnswerIsKeptForLaterStarts)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    AnswerTerms(run.script, false).State(205, "first.json").At(210, "quit");
    ASSERT_TRUE(run.Go({}, 300)) << run.Errors();
    EXPECT_EQ(run.State("first.json")["consent"]["age"].Int(), 2);

    NewScript(run);
    run.script.State(188, "second.json").At(190, "quit");
    ASSERT_TRUE(run.Go({}, 300)) << run.Errors();
    const Json second = run.State("second.json");
    EXPECT_EQ(run.Errors().find("terms dialog"), std::string::npos) << "no terms dialog the second time";
    EXPECT_EQ(second["top_board"].String(), "MainMenu");
    EXPECT_EQ(second["consent"]["age"].Int(), 2);
}

// A newcomer's way in, with the mouse alone: play starts the guided game;
// its menu button and the in-game menu lead to the level selection.
TEST(StartUp, PlayLeadsThroughTheTutorialToTheLevelSelection)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    Script& s = run.script;
    AnswerTerms(s);
    Tap(s, kMenuReady, menu::kPlay);
    const int game = kMenuReady + 2;
    s.WaitTop(game, "GameBoard").State(game + 200, "tutorial.json").Shot(game + 200, "tutorial.png");
    Tap(s, game + 210, game::kMenuButton).Shot(game + 250, "game-menu.png").State(game + 250, "game-menu.json");
    Tap(s, game + 255, game::kLevels);
    const int chooser = game + 257;
    s.WaitTop(chooser, "LevelBoard").State(chooser + 40, "levels.json").Shot(chooser + 40, "levels.png");
    s.At(chooser + 41, "quit");
    ASSERT_TRUE(run.Go({}, game + 600)) << run.Errors();

    const Json tutorial = run.State("tutorial.json");
    EXPECT_EQ(tutorial["top_board"].String(), "GameBoard");
    EXPECT_EQ(tutorial["game"]["tutorial_step"].Int(), 0);
    EXPECT_EQ(tutorial["game"]["level"].Int(), 0);
    EXPECT_EQ(run.State("game-menu.json")["top_board"].String(), "GameMenu");
    const Json levels = run.State("levels.json");
    EXPECT_EQ(levels["top_board"].String(), "LevelBoard");
    EXPECT_EQ(levels["stack"].Size(), 0u);
    EXPECT_TRUE(levels["profile"]["seen_tutorial"].Bool());
    EXPECT_EQ(levels["screen"]["page"].Int(), 0);
    for (const char* shot : {"tutorial.png", "game-menu.png", "levels.png"})
        run.Keep(shot, std::string("start-") + shot);
}

}  // namespace
