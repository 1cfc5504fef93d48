/*
 * Plays scripted runs of the options menu and of the settings, statistics, help and credits
 * screens under it, then checks the state dumps they leave. Each test writes its script first,
 * with the steps placed at frames counted from earlier ones, plays it with Go and only then reads
 * the dumps by name. A step has to leave time for the screen change before it, taken as 2 * 34 + 5
 * = 73 frames. OpenOptions gives the frame that most of the scripts count from, and SomeProgress
 * fills the profile with known totals that the checks repeat.
 */
#include <gtest/gtest.h>

#include "MenuRun.h"

namespace {

using namespace e2e;

// Frames from a tap that leaves a screen until the next one has faded in.
constexpr int kSwitch = 2 * kFade + 5;

// A first start into the options: the terms answered and Options pressed
// on the main menu; the frame from which the options screen takes presses.
int OpenOptions(Script& s)
{
    AnswerTerms(s);
    Tap(s, kMenuReady, menu::kOptions);
    s.WaitTop(kMenuReady + 2, "OptionsBoard");
    // 240 + 2 + 34 + 5 = 281: one fade after the wait for the options screen, and five frames to
    // spare.
    return kMenuReady + 2 + kFade + 5;
}

// Some progress to show and to lose.
void SomeProgress(GameRun& run)
{
    // The checks below repeat these numbers, 1234 moves and 600 seconds above all, so a change
    // here has to be made there too.
    PreparePlayer(run, [](PlayerProfile& p) {
        p.IncTotalMoves(1234);
        for (int i = 0; i < 3; ++i) p.IncTotalSolved();
        p.IncTotalTime(600);
        p.IncTotalHints();
        for (int i = 0; i < 2; ++i) p.IncTotalUndos();
        // Three steps up from the one level open at the start leave four open, so the second level
        // can be tapped in the reset test that starts from a game.
        for (int i = 0; i < 3; ++i) p.IncLevel(true);
        p.SetStars(0, 3);
        p.SetStars(1, 2);
        p.SetStars(2, 1);
        p.SetRecord(0, 3);
    });
}

// The settings' switches reach the profile and are there on the next start.
TEST(OptionsScreens, SettingsSwitchesAreKept)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    Script& s = run.script;
    // No profile is prepared here, so the first dump shows the settings of a new player: sounds
    // on, shadows off.
    const int settingsAt = OpenOptions(s);
    Tap(s, settingsAt, options::kSettings).State(settingsAt + kSwitch, "before.json");
    s.Shot(settingsAt + kSwitch, "settings.png");
    // The two switches start in opposite states and are both flipped, so the test covers one
    // turned off and one turned on.
    Tap(s, settingsAt + kSwitch + 5, settings::kSounds);
    Tap(s, settingsAt + kSwitch + 10, settings::kShadows).State(settingsAt + kSwitch + 15, "switched.json");
    Tap(s, settingsAt + kSwitch + 20, settings::kBack).State(settingsAt + 2 * kSwitch + 20, "options.json");
    s.At(settingsAt + 2 * kSwitch + 25, "quit");
    ASSERT_TRUE(run.Go({}, 800)) << run.Errors();

    const Json before = run.State("before.json");
    EXPECT_EQ(before["top_board"].String(), "SettingsBoard");
    EXPECT_TRUE(before["screen"]["sounds_checked"].Bool());
    EXPECT_FALSE(before["screen"]["shadows_checked"].Bool());
    const Json switched = run.State("switched.json");
    EXPECT_FALSE(switched["profile"]["sounds_on"].Bool());
    EXPECT_TRUE(switched["profile"]["show_shadows"].Bool());
    EXPECT_FALSE(switched["screen"]["sounds_checked"].Bool());
    EXPECT_EQ(run.State("options.json")["top_board"].String(), "OptionsBoard");

    // Only the script is replaced. The data folder stays, so the second run starts from the
    // profile that the first one saved.
    NewScript(run);
    // The terms were answered in the first run, so this script has no answer for them and can
    // press Options at frame 200 instead of waiting for kMenuReady.
    Tap(run.script, 200, menu::kOptions);
    Tap(run.script, 200 + kSwitch, options::kSettings).State(200 + 2 * kSwitch, "next-start.json");
    run.script.At(200 + 2 * kSwitch + 1, "quit");
    ASSERT_TRUE(run.Go({}, 500)) << run.Errors();
    const Json next = run.State("next-start.json");
    EXPECT_FALSE(next["screen"]["sounds_checked"].Bool());
    EXPECT_TRUE(next["screen"]["shadows_checked"].Bool());
    run.Keep("settings.png", "options-settings.png");
}

// Reset from the main menu: confirmed, everything goes and the options
// return to the menu.
TEST(OptionsScreens, ResetConfirmedFromTheMainMenu)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    SomeProgress(run);
    Script& s = run.script;
    const int settingsAt = OpenOptions(s);
    Tap(s, settingsAt, options::kSettings);
    const int resetAt = settingsAt + kSwitch;
    // The dialog gets 40 frames to appear before it is dumped, and its button is pressed only
    // after that, at resetAt + 45.
    Tap(s, resetAt, settings::kReset).Shot(resetAt + 40, "question.png").State(resetAt + 40, "question.json");
    Tap(s, resetAt + 45, settings::kDialogReset).State(resetAt + 90, "reset.json");
    // The first back leaves the settings and the second the options. They are a full switch apart,
    // so that the second key meets the options screen already faded in.
    s.Key(resetAt + 95, "back").Key(resetAt + 95 + kSwitch, "back").State(resetAt + 95 + 2 * kSwitch, "menu.json");
    s.At(resetAt + 96 + 2 * kSwitch, "quit");
    ASSERT_TRUE(run.Go({}, 1000)) << run.Errors();

    const Json question = run.State("question.json");
    EXPECT_EQ(question["top_board"].String(), "TwoButtonDialog");
    // The settings stay on the stack under the question, and are on top again once it is answered.
    EXPECT_EQ(question["stack"][0].String(), "SettingsBoard");
    const Json reset = run.State("reset.json");
    EXPECT_EQ(reset["top_board"].String(), "SettingsBoard");
    EXPECT_TRUE(reset["screen"]["scores_reset"].Bool());
    const Json profile = reset["profile"];
    EXPECT_EQ(profile["total_moves"].Int(), 0);
    EXPECT_EQ(profile["total_solved"].Int(), 0);
    // The first difficulty is back to its one open level, from the four that SomeProgress had
    // opened.
    EXPECT_EQ(profile["unlocked"][0].Int(), 1);
    EXPECT_TRUE(profile["seen_tutorial"].Bool()) << "the tutorial flags stay";
    const Json menu = run.State("menu.json");
    EXPECT_EQ(menu["top_board"].String(), "MainMenu");
    EXPECT_EQ(menu["stack"].Size(), 0u);
    run.Keep("question.png", "options-reset-question.png");
}

// Reset from a game's options: the game is gone and a fresh level selection
// takes its place. Cancelled from there, the game goes on.
TEST(OptionsScreens, ResetFromAGameConfirmedAndCancelled)
{
    // Both answers run through the same script at the same frames and differ only in the dialog
    // button pressed. Each pass has its own GameRun, so the reset of the first cannot reach the
    // second.
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        GameRun run;
        ASSERT_TRUE(run.UsePack());
        SomeProgress(run);
        Script& s = run.script;
        AnswerTerms(s);
        Tap(s, kMenuReady, menu::kPlay);
        Tap(s, kMenuReady + kSwitch, levels::Level(2));
        // 240 + 2 * 73 + 150 = 536: two screen changes, to the level selection and into the
        // puzzle, then 150 frames for the board to be ready for its menu button.
        const int inGame = kMenuReady + 2 * kSwitch + 150;
        Tap(s, inGame, game::kMenuButton);
        Tap(s, inGame + 40, game::kOptions);
        const int settingsAt = inGame + 40 + kSwitch;
        Tap(s, settingsAt, options::kSettings);
        const int resetAt = settingsAt + kSwitch;
        Tap(s, resetAt, settings::kReset);
        Tap(s, resetAt + 45, confirm ? settings::kDialogReset : settings::kDialogCancel);
        // One back returns from the settings to the options, and the next leaves the options; what
        // lies under them is looked at 40 frames after that switch.
        s.Key(resetAt + 90, "back").State(resetAt + 90 + kSwitch, "options.json");
        s.Key(resetAt + 95 + kSwitch, "back").State(resetAt + 95 + 2 * kSwitch + 40, "after.json");
        s.Shot(resetAt + 95 + 2 * kSwitch + 40, "after.png").At(resetAt + 96 + 2 * kSwitch + 40, "quit");
        ASSERT_TRUE(run.Go({}, 1600)) << run.Errors();

        const Json options = run.State("options.json");
        EXPECT_EQ(options["top_board"].String(), "OptionsBoard");
        // The in-game menu is still underneath whichever answer was given. A confirmed reset
        // replaces the game only when the options are left, as the later dump shows.
        EXPECT_EQ(options["stack"][0].String(), "GameMenu");
        EXPECT_EQ(options["screen"]["scores_reset"].Bool(), confirm);
        const Json after = run.State("after.json");
        if (confirm) {
            EXPECT_EQ(after["top_board"].String(), "LevelBoard");
            EXPECT_EQ(after["stack"].Size(), 0u);
            // 40 easy levels with only the first one open.
            EXPECT_EQ(after["screen"]["locked"].Int(), 39);
            EXPECT_EQ(after["profile"]["total_moves"].Int(), 0);
            run.Keep("after.png", "options-reset-from-game.png");
        } else {
            EXPECT_EQ(after["top_board"].String(), "GameMenu");
            EXPECT_EQ(after["stack"][0].String(), "GameBoard");
            EXPECT_EQ(after["profile"]["total_moves"].Int(), 1234);
            // Levels count from 0 in the dump, so the second level tapped above is 1.
            EXPECT_EQ(after["game"]["level"].Int(), 1);
        }
    }
}

// Statistics roll up from nothing to the profile's totals.
TEST(OptionsScreens, StatisticsRollUpToTheTotals)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    SomeProgress(run);
    Script& s = run.script;
    const int statsAt = OpenOptions(s);
    // Dumped one fade and ten frames after the tap, early enough to catch the numbers on their way
    // up; the dump at 400 frames finds them at rest.
    Tap(s, statsAt, options::kStatistics).State(statsAt + kFade + 10, "rolling.json");
    s.Shot(statsAt + kFade + 10, "rolling.png").State(statsAt + 400, "rolled.json").Shot(statsAt + 400, "rolled.png");
    Tap(s, statsAt + 405, sub::kBack).State(statsAt + 405 + kSwitch, "options.json");
    s.At(statsAt + 406 + kSwitch, "quit");
    ASSERT_TRUE(run.Go({}, 1200)) << run.Errors();

    // A copy of the screen part, so it does not depend on the full dump it is taken from.
    const Json rolling = run.State("rolling.json")["screen"];
    EXPECT_LT(rolling["shown"][0].Int(), 1234) << "moves still rolling";
    // SomeProgress gives one level three stars, one two and one a single star.
    EXPECT_EQ(rolling["stars"][2].Int(), 1) << "the stars show at once";
    const Json rolled = run.State("rolled.json");
    const Json shown = rolled["screen"]["shown"];
    const Json profile = rolled["profile"];
    EXPECT_EQ(shown[0].Int(), profile["total_moves"].Int());
    EXPECT_EQ(shown[1].Int(), profile["total_solved"].Int());
    EXPECT_EQ(shown[2].Int(), profile["total_time"].Int());
    EXPECT_EQ(shown[3].Int(), profile["total_hints"].Int());
    EXPECT_EQ(shown[4].Int(), profile["total_undos"].Int());
    // The comparisons above would also hold if both fields were missing, since each Int() would
    // then give -99999. The fixed numbers rule that out for the moves and the time.
    EXPECT_EQ(shown[0].Int(), 1234);
    // Shown in minutes: 600 / 60 = 10. The profile part of the dump carries the same 10, as it is
    // compared with the shown value above.
    EXPECT_EQ(shown[2].Int(), 10) << "600 seconds";
    EXPECT_GT(shown[5].Int(), 0) << "the total score";
    EXPECT_EQ(run.State("options.json")["top_board"].String(), "OptionsBoard");
    run.Keep("rolling.png", "options-statistics-rolling.png");
    run.Keep("rolled.png", "options-statistics.png");
}

// Help's tutorial plays the first easy level over help; afterwards the
// player's own difficulty and level are back.
TEST(OptionsScreens, HelpTutorialAndBack)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    // Difficulty 1 and level 5 are unlike the first easy level that the lesson plays, so the
    // checks can tell whether the player's own choice came back. Six steps up open seven levels,
    // which makes index 5 one of the open ones.
    PreparePlayer(run, [](PlayerProfile& p) {
        p.SetDifficulty(1);
        for (int i = 0; i < 6; ++i) p.IncLevel(true);
        p.SetLevel(5);
    });
    Script& s = run.script;
    const int helpAt = OpenOptions(s);
    Tap(s, helpAt, options::kHelp).Shot(helpAt + kSwitch, "help.png");
    Tap(s, helpAt + kSwitch + 5, sub::kHelpTutorial);
    // Two switches, into help and into the lesson, the 5 frames before the tap, and 150 more for
    // the board to settle: 281 + 146 + 5 + 150 = 582.
    const int tutorialAt = helpAt + 2 * kSwitch + 5 + 150;
    s.State(tutorialAt, "tutorial.json").Shot(tutorialAt, "tutorial.png");
    // The tutorial's back button (where the menu button is) returns to help.
    Tap(s, tutorialAt + 5, game::kMenuButton).State(tutorialAt + 5 + kSwitch + 10, "help-again.json");
    s.Key(tutorialAt + 5 + kSwitch + 20, "back").State(tutorialAt + 5 + 2 * kSwitch + 20, "options.json");
    s.At(tutorialAt + 5 + 2 * kSwitch + 21, "quit");
    ASSERT_TRUE(run.Go({}, 1500)) << run.Errors();

    const Json tutorial = run.State("tutorial.json");
    EXPECT_EQ(tutorial["top_board"].String(), "GameBoard");
    EXPECT_EQ(tutorial["stack"][0].String(), "HelpBoard");
    // Nothing was pressed since the lesson began, so it still stands at its first step.
    EXPECT_EQ(tutorial["game"]["tutorial_step"].Int(), 0);
    EXPECT_EQ(tutorial["profile"]["difficulty"].Int(), 0) << "the lesson is on the first easy level";
    const Json again = run.State("help-again.json");
    EXPECT_EQ(again["top_board"].String(), "HelpBoard");
    EXPECT_EQ(again["profile"]["difficulty"].Int(), 1);
    EXPECT_EQ(again["profile"]["level"].Int(), 5);
    EXPECT_EQ(run.State("options.json")["top_board"].String(), "OptionsBoard");
    run.Keep("help.png", "options-help.png");
    run.Keep("tutorial.png", "options-help-tutorial.png");
}

// The credits run upwards on their own, stand still under a finger and
// follow it.
TEST(OptionsScreens, CreditsScrollAndDrag)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    Script& s = run.script;
    const int creditsAt = OpenOptions(s);
    Tap(s, creditsAt, options::kCredits);
    const int open = creditsAt + kSwitch;
    // The two dumps are exactly 100 frames apart with no input between them, which gives the speed
    // check its distance.
    s.State(open, "a.json").State(open + 100, "b.json").Shot(open + 300, "credits.png");
    // The finger stays down for 28 frames between these two dumps, in which free running credits
    // would move by about 28.
    s.Down(open + 310, 480, 300).State(open + 312, "held.json").State(open + 340, "still-held.json");
    // The dump comes one frame after the move and one before the release, so it holds the dragged
    // distance with no running of its own mixed in.
    s.Move(open + 341, 480, 400).State(open + 342, "dragged.json").Up(open + 343, 480, 400);
    s.State(open + 360, "free.json").Shot(open + 360, "dragged.png");
    Tap(s, open + 365, sub::kBack).State(open + 365 + kSwitch, "options.json").At(open + 366 + kSwitch, "quit");
    ASSERT_TRUE(run.Go({}, 1200)) << run.Errors();

    auto scroll = [&](const char* name) { return run.State(name)["screen"]["scroll"].Int(); };
    // 0.6 * 1.67 * 100 is about 100, and the 2 allows for rounding and for where the steps fall
    // between frames. The value falls as the credits run upwards.
    EXPECT_NEAR(scroll("a.json") - scroll("b.json"), 100, 2) << "0.6 a step at 1.67 steps a frame";
    EXPECT_EQ(scroll("held.json"), scroll("still-held.json"));
    EXPECT_TRUE(run.State("held.json")["screen"]["dragging"].Bool());
    // The finger went down the screen from y 300 to y 400, and the scroll value grows by the same
    // 100.
    EXPECT_EQ(scroll("dragged.json"), scroll("still-held.json") + 100);
    // 17 frames after the release the value is falling again, so the credits have taken up their
    // own run from where the finger left them.
    EXPECT_LT(scroll("free.json"), scroll("dragged.json"));
    EXPECT_EQ(run.State("options.json")["top_board"].String(), "OptionsBoard");
    run.Keep("credits.png", "options-credits.png");
    run.Keep("dragged.png", "options-credits-dragged.png");
}

}  // namespace
