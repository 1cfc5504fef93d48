#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardLevels.h"
#include "MenuRun.h"

namespace {

using namespace e2e;

// A script of keys, each some frames after the one before, with the screen
// expected on top at chosen moments.
class KeyTour {
public:
    KeyTour(Script& script, int start) : mScript(script), mFrame(start) {}

    // The keys, one a frame, after waiting `wait` frames.
    KeyTour& Keys(int wait, std::initializer_list<const char*> keys)
    {
        mFrame += wait;
        for (const char* key : keys) mScript.Key(mFrame++, key);
        return *this;
    }
    KeyTour& At(int wait, const std::string& command)
    {
        mFrame += wait;
        mScript.At(mFrame++, command);
        return *this;
    }
    // After `wait` frames the board on top is `board`.
    KeyTour& Expect(int wait, const std::string& board)
    {
        mFrame += wait;
        const std::string name = "tour" + std::to_string(mChecks.size()) + ".json";
        mScript.State(mFrame++, name);
        mChecks.push_back({name, board});
        return *this;
    }
    KeyTour& Shot(const std::string& name)
    {
        mScript.Shot(mFrame, name);
        return *this;
    }
    int Frame() const { return mFrame; }

    struct Check {
        std::string file, board;
    };
    const std::vector<Check>& Checks() const { return mChecks; }

private:
    Script& mScript;
    int mFrame;
    std::vector<Check> mChecks;
};

// A screen change: the fade out and the next screen's fade in.
constexpr int kChange = 2 * kFade + 8;

// Every screen of the game, reached and left with the keyboard alone, and
// a level played to gold on the way: the menus by the focus, the puzzle by
// its cursor. The start's terms box is the host's, answered by the script.
TEST(KeyboardRun, EveryScreenReachedAndLeftWithTheKeyboardAlone)
{
    GameRun run;
    run.UseLevels(FixturePack());
    run.PrepareProfile([](PlayerProfile& p) {
        p.SetHasSeenTutorial(true);
        p.SetHasSeenFreeHintTutorial(true);
        p.IncLevel(true);  // the two-move level is open
    });
    Script& s = run.script;
    AnswerTerms(s);
    KeyTour t(s, kMenuReady);
    // Main menu: Play, More games, Options in reading order.
    t.Keys(0, {"tab", "tab", "tab"}).Shot("menu-focus.png").Keys(0, {"enter"}).Expect(kChange, "OptionsBoard");
    t.Shot("options-focus.png");
    // Options: Settings has the focus first.
    t.Keys(0, {"enter", "enter"}).Expect(kChange, "SettingsBoard").Shot("settings-focus.png");
    // Settings: the sound box, ticked off and on, then Reset's question,
    // answered Cancel.
    t.Keys(0, {"tab", "space", "space", "tab", "tab", "enter"}).Expect(50, "TwoButtonDialog");
    t.Keys(10, {"tab", "right"}).Shot("dialog-focus.png").Keys(0, {"enter"}).Expect(60, "SettingsBoard");
    t.Keys(0, {"escape"}).Expect(kChange, "OptionsBoard");
    // Help and its lesson, left with the back key.
    t.Keys(0, {"right", "enter"}).Expect(kChange, "HelpBoard");
    t.Keys(0, {"tab", "home", "enter"}).Expect(kChange, "GameBoard").Shot("lesson.png");
    t.Keys(0, {"backspace"}).Expect(kChange, "HelpBoard");
    t.Keys(0, {"escape"}).Expect(kChange, "OptionsBoard");
    // Credits below Help, statistics beside them, the high scores below.
    t.Keys(0, {"down", "enter"}).Expect(kChange, "CreditsBoard").Keys(0, {"escape"}).Expect(kChange, "OptionsBoard");
    t.Keys(0, {"left", "enter"}).Expect(kChange, "FunStatsBoard").Keys(0, {"escape"}).Expect(kChange, "OptionsBoard");
    t.Keys(0, {"down", "enter"}).Expect(kChange, "HighScoresBoard").Keys(0, {"escape"}).Expect(kChange, "OptionsBoard");
    t.Keys(0, {"escape"}).Expect(kChange, "MainMenu");
    // Play: the level selection, its focus on the level played last; the
    // two-move level beside it.
    t.Keys(0, {"tab", "enter"}).Expect(kChange, "LevelBoard").Keys(0, {"right"}).Shot("levels-focus.png");
    t.Keys(0, {"enter"}).Expect(kChange + 40, "GameBoard");
    // The puzzle: A two cells right, B one up.
    t.Keys(80, {"right", "space", "right", "right"}).Shot("lifted.png").Keys(30, {"enter"});
    t.Keys(10, {"down"}).Shot("cursor.png").Keys(0, {"space", "up"}).Keys(30, {"enter"});
    t.Expect(200, "GameBoard").Shot("results.png");
    const std::string results = t.Checks().back().file;
    // The results: Next, then the in-game menu, and Levels from there.
    t.Keys(0, {"enter", "enter"}).Keys(40, {"m"}).Expect(30, "GameMenu").Shot("game-menu.png");
    t.Keys(0, {"escape"}).Expect(40, "GameBoard").Keys(0, {"f1"}).Expect(40, "GameMenu");
    t.Keys(0, {"tab", "down", "left", "enter"}).Expect(kChange, "LevelBoard");
    t.Keys(0, {"escape"}).Expect(kChange, "MainMenu");
    // The back key on the main menu asks whether to quit; the host's box is
    // answered by the script.
    t.Keys(0, {"escape"}).At(5, "answer-dialog 1");
    // A small window: the keys do not care, and it draws four times faster.
    // A small window: the keys do not care, and it draws four times faster.
    ASSERT_TRUE(run.Go({"--window", testing_game::kStateRunWindow}, t.Frame() + 40)) << run.Errors();

    for (const KeyTour::Check& c : t.Checks()) {
        const Json state = run.State(c.file);
        EXPECT_EQ(state["top_board"].String(), c.board) << c.file << " at frame " << state["frame"].Int();
    }
    const Json played = run.State(results);
    EXPECT_EQ(played["game"]["level"].Int(), 1);
    EXPECT_EQ(played["game"]["moves"].Int(), 2);
    EXPECT_EQ(played["game"]["result"].Int(), 3) << "gold";
    for (const char* shot :
         {"menu-focus.png", "options-focus.png", "settings-focus.png", "dialog-focus.png", "lesson.png",
          "levels-focus.png", "lifted.png", "cursor.png", "results.png", "game-menu.png"})
        run.Keep(shot, std::string("keys-") + shot);
}

}  // namespace
