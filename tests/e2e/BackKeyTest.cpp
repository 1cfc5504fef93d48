#include <gtest/gtest.h>

#include "MenuRun.h"

namespace {

using namespace e2e;

constexpr int kSwitch = 2 * kFade + 5;

// The device's back key on every screen: each goes back where it came from
// (the main menu's question is in ResumeTest, the reset question's in
// OptionsScreensTest).
TEST(BackKey, EveryScreenGoesBackWhereItCameFrom)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    PreparePlayer(run, [](PlayerProfile&) {});
    Script& s = run.script;
    AnswerTerms(s);
    int f = kMenuReady;
    std::vector<std::pair<std::string, std::string>> expected;  // state file, top board
    // The state and picture of the screen that is up now; the next key or
    // tap comes a few frames later.
    auto expect = [&](const std::string& name, const std::string& top) {
        s.State(f, name + ".json").Shot(f, name + ".png");
        expected.emplace_back(name, top);
        f += 5;
    };

    Tap(s, f, menu::kPlay);
    f += kSwitch;
    expect("levels", "LevelBoard");
    s.Key(f, "back");
    f += kSwitch;
    expect("menu-from-levels", "MainMenu");

    Tap(s, f, menu::kOptions);
    f += kSwitch;
    expect("options", "OptionsBoard");
    struct Sub {
        Point button;
        const char* name;
        const char* board;
    } subs[] = {{options::kSettings, "settings", "SettingsBoard"},
                {options::kStatistics, "statistics", "FunStatsBoard"},
                {options::kHelp, "help", "HelpBoard"},
                {options::kCredits, "credits", "CreditsBoard"},
                {options::kHighScores, "high-scores", "HighScoresBoard"}};
    for (const Sub& sub : subs) {
        Tap(s, f, sub.button);
        f += kSwitch;
        expect(sub.name, sub.board);
        s.Key(f, "back");
        f += kSwitch;
        expect(std::string("options-from-") + sub.name, "OptionsBoard");
    }
    s.Key(f, "back");
    f += kSwitch;
    expect("menu-from-options", "MainMenu");

    Tap(s, f, menu::kPlay);
    f += kSwitch;
    Tap(s, f, levels::Level(1));
    f += kSwitch + 150;
    expect("game", "GameBoard");
    s.Key(f, "back");
    f += 40;
    expect("game-menu", "GameMenu");
    s.Key(f, "back");
    f += 40;
    expect("game-again", "GameBoard");
    s.At(f + 1, "quit");
    ASSERT_TRUE(run.Go({}, f + 100)) << run.Errors();

    for (const auto& [name, top] : expected) {
        const Json state = run.State(name + ".json");
        EXPECT_EQ(state["top_board"].String(), top) << name;
        EXPECT_EQ(state["screen"]["transition"].Int(), 0) << name << ": settled";
    }
    for (const char* shot :
         {"levels", "options", "settings", "statistics", "help", "credits", "high-scores", "game-menu"})
        run.Keep(std::string(shot) + ".png", std::string("back-") + shot + ".png");
}

}  // namespace
