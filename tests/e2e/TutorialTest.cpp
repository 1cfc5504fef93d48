#include <gtest/gtest.h>

#include "BoardLevels.h"
#include "GameRun.h"

namespace {

// The guided first game from a fresh data folder: every balloon in turn,
// the two-step demonstration counted as one move, only piece 2 movable
// while the player's turn is explained, the hint step, and the level
// finished by the player.
TEST(Tutorial, TheWholeGuidedGameFromAFreshDataFolder)
{
    e2e::GameRun run;
    if (!run.UsePack()) run.UseLevels(e2e::FixturePack());
    e2e::Script& s = run.script;

    // Step 0, the welcome balloon, once the pieces have landed. A tap on it
    // while it is still fading in does nothing.
    s.Tap(152, 685, 136).State(156, "fading-in.json");
    s.Shot(200, "balloon0.png").State(200, "step0.json").Tap(205, 685, 136);
    // Step 1; its tap starts the demonstration.
    s.Shot(260, "balloon1.png").State(260, "step1.json").Tap(265, 377, 172);
    s.Shot(330, "demo.png").State(330, "demo.json");
    // Step 3: the player's turn. Piece 3 cannot be lifted, nor by this
    // touch, which still moves the lesson on.
    s.Shot(480, "balloon3.png").State(480, "step3.json");
    s.Drag(485, 27 + 96 * 6, 75, 27 + 96 * 4, 75, 10).State(540, "piece3-stays.json");
    // Step 4: piece 2 to (4, 3).
    s.Carry(545, 27 + 96 * 6 + 48, 27 + 96 * 4 + 48, 27 + 96 * 4 + 48, 27 + 96 * 3 + 48, 20);
    // Step 5, the hint balloon; step 6 the hint; step 7 the last balloon.
    s.Shot(640, "balloon5.png").State(640, "step5.json").Tap(645, 676, 491);
    s.State(675, "step6.json").Shot(675, "hint.png");
    s.Shot(760, "balloon7.png").State(760, "step7.json").Tap(765, 491, 341);
    s.State(800, "after-tutorial.json");
    // The player finishes: piece 3 to (3, 2).
    s.Carry(805, 27 + 96 * 6 + 48, 75, 27 + 96 * 4 + 48, 27 + 96 * 2 + 48, 24);
    s.Shot(1200, "results-gold.png").State(1200, "results.json");
    s.At(1201, "quit");
    ASSERT_TRUE(run.Go({"--level", "e:1"}, 1300)) << run.Errors();

    EXPECT_EQ(run.State("fading-in.json")["game"]["tutorial_step"].Int(), 0);

    e2e::Json step0 = run.State("step0.json");
    EXPECT_EQ(step0["top_board"].String(), "GameBoard");
    EXPECT_EQ(step0["game"]["state"].Int(), 2) << "the tutorial plays without the logo";
    EXPECT_EQ(step0["game"]["tutorial_step"].Int(), 0);
    EXPECT_FALSE(step0["profile"]["seen_tutorial"].Bool());
    EXPECT_EQ(run.State("step1.json")["game"]["tutorial_step"].Int(), 1);

    e2e::Json demo = run.State("demo.json")["game"];
    EXPECT_EQ(demo["tutorial_step"].Int(), 2);
    EXPECT_EQ(demo["state"].Int(), 5) << "the demonstration is the solver";

    e2e::Json step3 = run.State("step3.json")["game"];
    EXPECT_EQ(step3["tutorial_step"].Int(), 3);
    EXPECT_EQ(step3["state"].Int(), 2);
    EXPECT_EQ(step3["moves"].Int(), 1) << "two demonstrated steps are one move";
    EXPECT_EQ(step3["grid"][3][3][0].Int(), 1) << "piece 1 was shown to (3, 3)";
    EXPECT_EQ(step3["grid"][4][3][0].Int(), 1);

    e2e::Json stays = run.State("piece3-stays.json")["game"];
    EXPECT_EQ(stays["tutorial_step"].Int(), 4) << "any touch ends step 3";
    EXPECT_EQ(stays["grid"][0][5][0].Int(), 3) << "only piece 2 can be lifted";
    EXPECT_EQ(stays["moves"].Int(), 1);

    e2e::Json step5 = run.State("step5.json")["game"];
    EXPECT_EQ(step5["tutorial_step"].Int(), 5);
    EXPECT_EQ(step5["grid"][3][4][0].Int(), 2) << "piece 2 lies with its corner on (4, 3)";
    EXPECT_EQ(step5["moves"].Int(), 2);

    e2e::Json step6 = run.State("step6.json");
    EXPECT_EQ(step6["game"]["tutorial_step"].Int(), 6);
    EXPECT_EQ(step6["game"]["hints_revealed"].Int(), 1);
    EXPECT_EQ(step6["profile"]["total_hints"].Int(), 0) << "the lesson's hint is free";
    EXPECT_EQ(run.State("step7.json")["game"]["tutorial_step"].Int(), 7);

    e2e::Json after = run.State("after-tutorial.json");
    EXPECT_EQ(after["game"]["tutorial_step"].Int(), -1);
    EXPECT_TRUE(after["profile"]["seen_tutorial"].Bool());

    e2e::Json results = run.State("results.json");
    EXPECT_EQ(results["game"]["state"].Int(), 7);
    EXPECT_EQ(results["game"]["moves"].Int(), 3);
    EXPECT_EQ(results["game"]["result"].Int(), 3) << "three moves are gold";
    EXPECT_EQ(results["profile"]["total_solved"].Int(), 1);
    EXPECT_EQ(results["profile"]["unlocked"][0].Int(), 2);

    // The balloon is drawn (its light paper), and the panel shows the gold
    // star where the star goes.
    testing_pictures::Rgba paper = run.Pixel("balloon0.png", 600, 100);
    EXPECT_GT(paper.r, 220);
    EXPECT_GT(paper.g, 210);
    testing_pictures::Rgba star = run.Pixel("results-gold.png", 423, 248);
    EXPECT_GT(star.r, 200);
    EXPECT_GT(star.g, 170);
    EXPECT_LT(star.b, 170);

    for (const char* shot : {"balloon0.png", "balloon1.png", "demo.png", "balloon3.png", "balloon5.png", "hint.png",
                             "balloon7.png", "results-gold.png"})
        run.Keep(shot, std::string("tutorial-") + shot);
}

}  // namespace
