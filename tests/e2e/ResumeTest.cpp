#include <gtest/gtest.h>

#include "MenuRun.h"

namespace {

using namespace e2e;

// A level in progress survives quitting: the second start's play button
// goes straight back into it, pieces where they were.
TEST(Resume, AGameInProgressComesBackAfterQuittingAndRestarting)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    PreparePlayer(run, [](PlayerProfile&) {});
    LevelPlan plan = LevelPlan::Read(ReadText(std::string(FACETFALL_SOURCE_DIR) + "/data/levels/e_level0.txt"));
    ASSERT_FALSE(plan.steps.empty());

    Script& s = run.script;
    AnswerTerms(s);
    Tap(s, kMenuReady, menu::kPlay);
    s.WaitTop(kMenuReady + 2, "LevelBoard");
    const int chosen = kMenuReady + 2 + kFade + 5;  // faded in
    Tap(s, chosen, levels::Level(1));
    s.WaitTop(chosen + 2, "GameBoard");
    const int move = chosen + 2 + 200;  // the pieces have landed
    plan.DragStep(s, move, plan.steps[0].first, plan.steps[0].second);
    s.State(move + 60, "played.json").At(move + 61, "quit");
    ASSERT_TRUE(run.Go({}, move + 300)) << run.Errors();
    const Json played = run.State("played.json");
    ASSERT_EQ(played["top_board"].String(), "GameBoard");
    ASSERT_EQ(played["game"]["moves"].Int(), 1);

    NewScript(run);
    Tap(run.script, 200, menu::kPlay);  // the terms were answered the first time
    run.script.WaitTop(202, "GameBoard");
    run.script.State(302, "resumed.json").Shot(302, "resumed.png").At(303, "quit");
    ASSERT_TRUE(run.Go({}, 500)) << run.Errors();
    const Json resumed = run.State("resumed.json");
    EXPECT_EQ(resumed["top_board"].String(), "GameBoard");
    EXPECT_EQ(resumed["game"]["level"].Int(), 0);
    EXPECT_EQ(resumed["game"]["moves"].Int(), 1);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y)
            EXPECT_EQ(resumed["game"]["grid"][y][x][0].Int(), played["game"]["grid"][y][x][0].Int()) << x << "," << y;
    run.Keep("resumed.png", "resume-resumed.png");
}

// The main menu's quit question: "Cancel" keeps the game running, "Quit"
// ends it at once.
TEST(Resume, QuitQuestionOfTheMainMenu)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    Script& s = run.script;
    AnswerTerms(s);
    s.Key(kMenuReady, "back").At(kMenuReady + 5, "answer-dialog 2").State(kMenuReady + 10, "cancelled.json");
    s.Key(kMenuReady + 15, "back").At(kMenuReady + 20, "answer-dialog 1").State(kMenuReady + 25, "after-quit.json");
    ASSERT_TRUE(run.Go({}, kMenuReady + 100)) << run.Errors();
    EXPECT_EQ(run.State("cancelled.json")["top_board"].String(), "MainMenu");
    EXPECT_FALSE(run.Exists("after-quit.json")) << "the game ended when Quit was answered";
}

}  // namespace
