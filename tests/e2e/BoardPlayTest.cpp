#include <gtest/gtest.h>

#include "BoardLevels.h"
#include "GameRun.h"
#include "MenuRun.h"

#include <algorithm>
#include <sstream>

namespace {

using e2e::Json;
using e2e::LevelPlan;
using namespace e2e;

// Frames a level start of the fixtures takes until the logo over it has gone.
constexpr int kPlayable = 240;

// Plays the stored solution of a level by touches from frame f; returns the
// frame after the last piece was let go.
int PlaySolution(e2e::Script& s, LevelPlan plan, int f)
{
    for (auto [piece, cell] : plan.steps) f = plan.DragStep(s, f, piece, cell);
    return f;
}

// The (silver, gold) thresholds of level `number` (1-based) in stars.txt.
std::pair<int, int> Thresholds(const std::string& stars, char letter, int number)
{
    std::istringstream in(stars);
    std::string name;
    int silver = 0, gold = 0;
    while (in >> name >> silver >> gold)
        if (name == letter + std::to_string(number)) return {silver, gold};
    return {0, 0};
}

// Moves of a solution: runs of steps of one piece.
int SolutionMoves(const LevelPlan& plan)
{
    int moves = 0, previous = 0;
    for (auto [piece, cell] : plan.steps) {
        if (piece != previous) ++moves;
        previous = piece;
    }
    return moves;
}

// A level played by touches along its stored solution reaches the results
// with the stars its thresholds give, a new record and the profile's totals;
// next then starts the following level.
TEST(BoardPlay, ALevelPlayedAlongItsSolutionReachesTheResults)
{
    e2e::GameRun run;
    std::string level, stars;
    int number = 3;  // 1-based, as on the command line
    if (run.UsePack()) {
        const std::string pack = std::string(FACETFALL_SOURCE_DIR) + "/data/levels/";
        level = e2e::ReadText(pack + "e_level2.txt");
        stars = e2e::ReadText(pack + "stars.txt");
    } else {
        auto fixtures = e2e::FixturePack();
        run.UseLevels(fixtures);
        number = 2;
        level = fixtures["e_level1.txt"];
        stars = fixtures["stars.txt"];
    }
    LevelPlan plan = LevelPlan::Read(level);
    const int moves = SolutionMoves(plan);
    auto [silver, gold] = Thresholds(stars, 'e', number);
    const int expected = moves <= gold ? 3 : moves <= silver ? 2 : 1;

    e2e::Script& s = run.script;
    s.State(60, "entering.json");
    int f = PlaySolution(s, plan, kLanding + 10);
    s.State(f + 2, "completed.json");
    // Time enough for the longest merge of the pack and the panel's buttons.
    s.Shot(f + 520, "results.png").State(f + 520, "results.json");
    s.Tap(f + 525, e2e::game::kNext.x, e2e::game::kNext.y);
    s.State(f + 550, "leaving.json");
    s.State(f + 950, "next.json");
    s.At(f + 951, "quit");
    ASSERT_TRUE(run.Go({"--level", "e:" + std::to_string(number)}, f + 1000)) << run.Errors();

    Json entering = run.State("entering.json")["game"];
    EXPECT_EQ(entering["state"].Int(), kEntering);
    EXPECT_EQ(entering["level"].Int(), number - 1);

    Json completed = run.State("completed.json")["game"];
    EXPECT_TRUE(completed["state"].Int() == kMerging || completed["state"].Int() == kResults);
    EXPECT_EQ(completed["moves"].Int(), moves);

    Json results = run.State("results.json");
    EXPECT_EQ(results["game"]["state"].Int(), kResults);
    EXPECT_EQ(results["game"]["result"].Int(), expected);
    EXPECT_EQ(results["game"]["record"].Int(), 0) << "the panel compares with the record before";
    EXPECT_EQ(results["profile"]["total_solved"].Int(), 1);
    EXPECT_EQ(results["profile"]["total_moves"].Int(), moves);
    EXPECT_EQ(results["profile"]["level"].Int(), number) << "the profile has moved on";
    EXPECT_EQ(results["profile"]["unlocked"][0].Int(), 2);

    EXPECT_EQ(run.State("leaving.json")["game"]["state"].Int(), kLeaving);
    Json next = run.State("next.json")["game"];
    EXPECT_EQ(next["level"].Int(), number);
    EXPECT_EQ(next["moves"].Int(), 0);
    EXPECT_EQ(next["record"].Int(), 0);
    EXPECT_EQ(next["result"].Int(), 0);
    run.Keep("results.png", "board-results.png");
}

// Fixture levels 2, 3 and 4 in a row: gold, then silver with a look at the
// merge, then a retry of the same level solved by the computer from the
// menu without a move, then bronze.
TEST(BoardPlay, StarsRetryAndTheComputersSolution)
{
    e2e::GameRun run;
    auto fixtures = e2e::FixturePack();
    run.UseLevels(fixtures);
    const LevelPlan plan = LevelPlan::Read(fixtures["e_level1.txt"]);
    e2e::Script& s = run.script;

    int f = PlaySolution(s, plan, kLanding + 10);
    s.State(f + 190, "gold.json").Tap(f + 195, e2e::game::kNext.x, e2e::game::kNext.y);
    f += 500;  // the panel closes, the pieces fly out and the next level in
    f = PlaySolution(s, plan, f);
    s.Shot(f + 20, "merge.png").State(f + 20, "merging.json");
    s.Shot(f + 190, "silver.png").State(f + 190, "silver.json").Tap(f + 195, e2e::game::kRetry.x, e2e::game::kRetry.y);
    f += 500;
    s.State(f, "retried.json");
    s.Key(f + 100, "back").Tap(f + 125, e2e::game::kSolve.x, e2e::game::kSolve.y);
    s.State(f + 145, "solving.json");
    s.Shot(f + 400, "computer.png")
        .State(f + 400, "computer.json")
        .Tap(f + 405, e2e::game::kNext.x, e2e::game::kNext.y);
    f += 900;
    f = PlaySolution(s, plan, f);
    s.Shot(f + 190, "bronze.png").State(f + 190, "bronze.json");
    s.At(f + 191, "quit");
    ASSERT_TRUE(run.Go({"--level", "e:2"}, f + 300)) << run.Errors();

    Json gold = run.State("gold.json")["game"];
    EXPECT_EQ(gold["state"].Int(), kResults);
    EXPECT_EQ(gold["result"].Int(), 3);

    EXPECT_EQ(run.State("merging.json")["game"]["state"].Int(), kMerging) << "touching jewels of one colour merge";
    Json silver = run.State("silver.json");
    EXPECT_EQ(silver["game"]["level"].Int(), 2);
    EXPECT_EQ(silver["game"]["result"].Int(), 2);

    Json retried = run.State("retried.json");
    EXPECT_EQ(retried["game"]["level"].Int(), 2) << "retry plays the same level";
    EXPECT_EQ(retried["profile"]["level"].Int(), 2);
    EXPECT_EQ(retried["game"]["moves"].Int(), 0);

    Json solving = run.State("solving.json");
    EXPECT_EQ(solving["top_board"].String(), "GameBoard");
    EXPECT_EQ(solving["game"]["state"].Int(), kSolving) << "without moves the solver starts at once";
    Json computer = run.State("computer.json")["game"];
    EXPECT_EQ(computer["state"].Int(), kResults);
    EXPECT_EQ(computer["result"].Int(), -1);

    Json bronze = run.State("bronze.json");
    EXPECT_EQ(bronze["game"]["level"].Int(), 3);
    EXPECT_EQ(bronze["game"]["result"].Int(), 1);
    EXPECT_EQ(bronze["profile"]["total_solved"].Int(), 3);

    // The panel's picture for each result, where it goes: a silver star
    // (neutral and bright), the computer's bulb (its grey base) and a
    // bronze star (orange).
    testing_pictures::Rgba silverStar = run.Pixel("silver.png", 423, 248);
    EXPECT_GT(std::min({silverStar.r, silverStar.g, silverStar.b}), 180);
    EXPECT_LT(
        std::max({silverStar.r, silverStar.g, silverStar.b}) - std::min({silverStar.r, silverStar.g, silverStar.b}),
        30);
    testing_pictures::Rgba bulbBase = run.Pixel("computer.png", 423, 324);
    EXPECT_GT(bulbBase.b, bulbBase.r);
    EXPECT_GT(bulbBase.r, 120);
    testing_pictures::Rgba bronzeStar = run.Pixel("bronze.png", 423, 288);
    EXPECT_GT(bronzeStar.r, 200);
    EXPECT_LT(bronzeStar.g, 190);
    EXPECT_LT(bronzeStar.b, 140);

    for (const char* shot : {"merge.png", "silver.png", "computer.png", "bronze.png"})
        run.Keep(shot, std::string("board-") + shot);
}

// Undo animated and instant, the back key while a piece is held, and the
// menu's restart and solve after moves (both through the fly-out, the solve
// once the player has said yes to losing the moves).
TEST(BoardPlay, UndoBackKeyWhileDraggingRestartAndSolveAfterMoves)
{
    e2e::GameRun run;
    auto fixtures = e2e::FixturePack();
    run.UseLevels(fixtures);
    run.PrepareProfile([](PlayerProfile& p) { p.SetShowShadows(true); });
    LevelPlan plan = LevelPlan::Read(fixtures["e_level1.txt"]);
    e2e::Script& s = run.script;

    int f = plan.DragStep(s, kPlayable, 1, 10);  // A to (2, 1)
    s.State(f, "one-move.json").Tap(f + 2, e2e::game::kUndo.x, e2e::game::kUndo.y);
    s.State(f + 5, "undoing.json").State(f + 40, "undone.json");
    f += 45;
    // B lifted and dragged up; the back key comes while the finger holds it.
    s.Down(f, LevelPlan::ScreenX(3), LevelPlan::ScreenY(3)).Move(f + 1, LevelPlan::ScreenX(3), LevelPlan::ScreenY(1));
    s.Shot(f + 3, "lifted.png").State(f + 3, "lifted.json");
    s.State(f + 11, "before-back.json").Key(f + 12, "back").State(f + 14, "menu-over-drag.json");
    s.Up(f + 16, LevelPlan::ScreenX(3), LevelPlan::ScreenY(1));
    s.Shot(f + 30, "menu.png");
    s.Key(f + 35, "back");  // resume
    f += 70;
    s.State(f, "resumed.json");
    // A move, then restart from the menu: the pieces fly out and in again.
    plan = LevelPlan::Read(fixtures["e_level1.txt"]);
    f = plan.DragStep(s, f + 5, 1, 10);
    s.Key(f, "back").Tap(f + 25, e2e::game::kRestart.x, e2e::game::kRestart.y);
    s.State(f + 60, "restart-out.json").State(f + 120, "restart-in.json").State(f + 400, "restarted.json");
    f += 405;
    plan = LevelPlan::Read(fixtures["e_level1.txt"]);
    f = plan.DragStep(s, f, 1, 10);
    // Solve after moves asks first; its Solve answers.
    s.Key(f, "back")
        .Tap(f + 25, e2e::game::kSolve.x, e2e::game::kSolve.y)
        .Tap(f + 70, e2e::game::kQuestionSolve.x, e2e::game::kQuestionSolve.y);
    s.State(f + 110, "solve-out.json").State(f + 170, "solve-in.json");
    s.At(f + 171, "quit");
    ASSERT_TRUE(run.Go({"--level", "e:2"}, f + 300)) << run.Errors();

    EXPECT_EQ(run.State("one-move.json")["game"]["moves"].Int(), 1);
    Json undoing = run.State("undoing.json")["game"];
    EXPECT_EQ(undoing["state"].Int(), kUndoing) << "undos are animated by default";
    Json undone = run.State("undone.json");
    EXPECT_EQ(undone["game"]["state"].Int(), kPlaying);
    EXPECT_EQ(undone["game"]["moves"].Int(), 0);
    EXPECT_EQ(undone["game"]["undo_steps"].Int(), 0);
    EXPECT_EQ(undone["game"]["grid"][1][0][0].Int(), 1) << "A is back at its start";
    EXPECT_EQ(undone["profile"]["total_undos"].Int(), 1);

    Json lifted = run.State("lifted.json")["game"];
    EXPECT_EQ(lifted["grid"][3][3][0].Int(), 0) << "the lifted piece has left the grid";
    Json menu = run.State("menu-over-drag.json");
    EXPECT_EQ(menu["top_board"].String(), "GameMenu");
    EXPECT_EQ(menu["stack"][0].String(), "GameBoard");
    EXPECT_EQ(menu["game"]["grid"][3][3][0].Int(), 2) << "B is stored where it was lifted";
    EXPECT_EQ(menu["game"]["grid"][3][4][0].Int(), 2);
    EXPECT_EQ(menu["game"]["undo_steps"].Int(), 0) << "without the steps of that drag";
    EXPECT_EQ(run.State("before-back.json")["game"]["undo_steps"].Int(), 1) << "the drag had made a step";
    Json resumed = run.State("resumed.json");
    EXPECT_EQ(resumed["top_board"].String(), "GameBoard");
    EXPECT_EQ(resumed["game"]["grid"][3][3][0].Int(), 2) << "the lift ended with the menu";

    EXPECT_EQ(run.State("restart-out.json")["game"]["state"].Int(), kRestartFlyOut);
    EXPECT_EQ(run.State("restart-in.json")["game"]["state"].Int(), kRestartFlyIn);
    Json restarted = run.State("restarted.json")["game"];
    EXPECT_EQ(restarted["state"].Int(), kPlaying);
    EXPECT_EQ(restarted["moves"].Int(), 0);
    EXPECT_EQ(restarted["grid"][1][0][0].Int(), 1);

    EXPECT_EQ(run.State("solve-out.json")["game"]["state"].Int(), kSolveFlyOut) << "after moves the solve flies out";
    EXPECT_EQ(run.State("solve-in.json")["game"]["state"].Int(), kSolveFlyIn);

    run.Keep("lifted.png", "board-lifted-with-shadow.png");
    run.Keep("menu.png", "board-menu.png");
}

// With the instant-undo setting the piece is back in the same frame.
TEST(BoardPlay, InstantUndo)
{
    e2e::GameRun run;
    auto fixtures = e2e::FixturePack();
    run.UseLevels(fixtures);
    run.PrepareProfile([](PlayerProfile& p) { p.SetAnimatedUndos(false); });
    LevelPlan plan = LevelPlan::Read(fixtures["e_level1.txt"]);
    e2e::Script& s = run.script;
    int f = plan.DragStep(s, kPlayable, 1, 10);
    s.Tap(f + 2, e2e::game::kUndo.x, e2e::game::kUndo.y).State(f + 4, "undone.json");
    s.At(f + 5, "quit");
    ASSERT_TRUE(run.Go({"--level", "e:2"}, f + 100)) << run.Errors();

    Json undone = run.State("undone.json")["game"];
    EXPECT_EQ(undone["state"].Int(), kPlaying);
    EXPECT_EQ(undone["moves"].Int(), 0);
    EXPECT_EQ(undone["grid"][1][0][0].Int(), 1);
    EXPECT_EQ(undone["grid"][1][2][0].Int(), 0);
}

// A level with a hint shown from the start explains it once with its
// balloon, which holds the pieces until it is tapped; the hint button then
// reveals the next hint.
TEST(BoardPlay, FreeHintBalloon)
{
    e2e::GameRun run;
    run.UseLevels(e2e::FixturePack());
    e2e::Script& s = run.script;
    s.Shot(kLanding + 50, "free-hint.png").State(kLanding + 50, "balloon.json");
    s.Carry(kLanding + 55, LevelPlan::ScreenX(0), LevelPlan::ScreenY(1), LevelPlan::ScreenX(2), LevelPlan::ScreenY(1),
            20);
    s.State(kLanding + 90, "held.json").Tap(kLanding + 95, 685, 136);
    s.State(kLanding + 130, "dismissed.json")
        .Tap(kLanding + 135, e2e::game::kHint.x, e2e::game::kHint.y)
        .State(kLanding + 140, "hint.json");
    s.At(kLanding + 141, "quit");
    ASSERT_TRUE(run.Go({"--level", "e:5"}, kLanding + 200)) << run.Errors();

    Json balloon = run.State("balloon.json");
    EXPECT_EQ(balloon["game"]["tutorial_step"].Int(), 8);
    EXPECT_EQ(balloon["game"]["hints_revealed"].Int(), 1);
    EXPECT_TRUE(balloon["profile"]["seen_tutorial"].Bool()) << "a later level counts the lesson as seen";
    Json held = run.State("held.json")["game"];
    EXPECT_EQ(held["grid"][1][0][0].Int(), 1) << "the balloon holds the pieces";
    EXPECT_EQ(held["moves"].Int(), 0);
    Json dismissed = run.State("dismissed.json")["game"];
    EXPECT_EQ(dismissed["tutorial_step"].Int(), -1);
    EXPECT_EQ(dismissed["state"].Int(), kIntro);
    Json hint = run.State("hint.json");
    EXPECT_EQ(hint["game"]["hints_revealed"].Int(), 2);
    EXPECT_EQ(hint["game"]["hints_left"].Int(), 0);
    EXPECT_EQ(hint["profile"]["total_hints"].Int(), 1);
    run.Keep("free-hint.png", "board-free-hint.png");
}

}  // namespace
