#include <gtest/gtest.h>

#include "BoardLevels.h"
#include "GameRun.h"
#include "MenuRun.h"
#include "framework/Board.h"
#include "storage/PlayerProfile.h"

#include <filesystem>
#include <vector>

namespace {

using e2e::Json;
using e2e::LevelPlan;
using namespace e2e;

// An empty cell of the two-move level, away from its pieces.
constexpr int kBoardX = 555, kBoardY = 459;
// Frames from Next until the next level's pieces have landed.
constexpr int kNextPlayable = 290;
// A move, an undo or a redo of the two-move level is over within this.
constexpr int kSettle = 16;

// The two-move level: A goes right by two (cell 10), B up by one (cell 19).
constexpr int kA = 1, kB = 2;

// Level number's (1-based) record and stars, the easy levels unlocked and
// the levels solved, from the profile a run saved.
struct Result {
    int record, stars, unlocked, solved;
    bool operator==(const Result& o) const
    {
        return record == o.record && stars == o.stars && unlocked == o.unlocked && solved == o.solved;
    }
};

Result SavedResult(const e2e::GameRun& run, int number)
{
    Board::SetDataFolder(run.DataFile("").c_str());
    Board::SetResourceFolder((e2e::RunFolder(run) + "resources/").c_str());
    gPlayerProfile.Load();
    Result r{gPlayerProfile.Record(number - 1), gPlayerProfile.Stars(number - 1), gPlayerProfile.LevelsUnlocked(0),
             gPlayerProfile.TotalSolved()};
    Board::SetDataFolder("");
    Board::SetResourceFolder("");
    return r;
}

// The second level, in a small window: the runs are judged by their state,
// and a quarter of the pixels draws four times faster.
std::vector<std::string> Args()
{
    return {"--level", "e:2", "--window", testing_game::kStateRunWindow};
}

// The grid of a state dump's game, piece by piece, row by row.
std::vector<int> Pieces(const Json& game)
{
    std::vector<int> pieces;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) pieces.push_back(game["grid"][y][x][0].Int());
    return pieces;
}

}  // namespace

// A first visit runs a level's entry in full and its results to their end,
// taps or not; the next level's results, after those, are cut short by a tap
// and record what its moves earn. On the next visit a tap at the fly-in
// brings play within a few frames, undo then redo gives back the move, a new
// move forgets the redo, the goal shows while the map is held, and Solve
// after moves asks, Cancel keeping them.
TEST(QuickRetry, SeenOnceThenCutShortWithRedoGoalAndTheSolveQuestion)
{
    const auto fixtures = e2e::FixturePack();
    const std::string level = fixtures.at("e_level1.txt");

    e2e::GameRun run;
    run.UseLevels(fixtures);
    {
        e2e::Script& s = run.script;
        LevelPlan plan = LevelPlan::Read(level);
        s.Tap(30, kBoardX, kBoardY).State(38, "entering.json");
        s.Tap(kLanding + 10, kBoardX, kBoardY).State(kLanding + 16, "logo.json");
        int f = plan.DragStep(s, kLanding + 20, kA, 10);
        f = plan.DragStep(s, f, kB, 19);
        s.Tap(f + 4, kBoardX, kBoardY).State(f + 10, "merging.json");
        s.State(f + 200, "watched.json").Tap(f + 202, e2e::game::kNext.x, e2e::game::kNext.y);
        // The next level, the same two moves, flies in and is played during
        // its logo; its merge is cut short.
        plan = LevelPlan::Read(level);
        f = plan.DragStep(s, f + 202 + kNextPlayable, kA, 10);
        f = plan.DragStep(s, f, kB, 19);
        s.Tap(f + 4, kBoardX, kBoardY).Shot(f + 6, "results-at-once.png").State(f + 6, "skipped-results.json");
        s.At(f + 7, "quit");
        ASSERT_TRUE(run.Go(Args(), f + 60)) << run.Errors();
    }
    EXPECT_EQ(run.State("entering.json")["game"]["state"].Int(), kEntering) << "a tap on the first visit";
    EXPECT_EQ(run.State("logo.json")["game"]["state"].Int(), kIntro);
    EXPECT_NE(run.State("merging.json")["game"]["state"].Int(), kResults);
    Json watched = run.State("watched.json")["game"];
    ASSERT_EQ(watched["state"].Int(), kResults);
    EXPECT_TRUE(watched["results_seen"].Bool());
    Json skippedResults = run.State("skipped-results.json")["game"];
    EXPECT_EQ(skippedResults["level"].Int(), 2);
    EXPECT_EQ(skippedResults["state"].Int(), kResults) << "the count-up cut short";
    // Each level records its two moves and the stars its thresholds give for
    // them (gold on the second, silver on the third), watched or not.
    const Result second = SavedResult(run, 2), third = SavedResult(run, 3);
    EXPECT_EQ(second, (Result{2, 3, 3, 2}));
    EXPECT_EQ(third, (Result{2, 2, 3, 2}));
    EXPECT_EQ(skippedResults["result"].Int(), third.stars);
    run.Keep("results-at-once.png", "quick-retry-results-at-once.png");

    // The next visit, on the same data folder.
    e2e::NewScript(run);
    {
        e2e::Script& s = run.script;
        LevelPlan plan = LevelPlan::Read(level);
        s.Tap(30, kBoardX, kBoardY).State(38, "skipped.json");
        int f = plan.DragStep(s, 40, kA, 10);
        s.State(f + kSettle, "moved.json");
        s.Tap(f + kSettle, e2e::game::kUndo.x, e2e::game::kUndo.y).Shot(f + 2 * kSettle, "redo-offered.png");
        s.Tap(f + 2 * kSettle, e2e::game::kRedo.x, e2e::game::kRedo.y).State(f + 3 * kSettle, "redone.json");
        s.Tap(f + 3 * kSettle, e2e::game::kUndo.x, e2e::game::kUndo.y);
        f = plan.DragStep(s, f + 4 * kSettle, kB, 35);
        s.State(f + kSettle, "new-move.json");
        f += kSettle;
        s.Down(f, e2e::game::kMap.x, e2e::game::kMap.y)
            .Shot(f + 12, "goal.png")
            .State(f + 12, "goal.json")
            .Up(f + 13, e2e::game::kMap.x, e2e::game::kMap.y);
        f += 14;
        s.Tap(f, e2e::game::kMenuButton.x, e2e::game::kMenuButton.y)
            .Tap(f + 28, e2e::game::kSolve.x, e2e::game::kSolve.y);
        s.Shot(f + 80, "solve-question.png")
            .State(f + 80, "asked.json")
            .Tap(f + 81, e2e::game::kQuestionCancel.x, e2e::game::kQuestionCancel.y);
        s.State(f + 125, "cancelled.json").At(f + 126, "quit");
        ASSERT_TRUE(run.Go(Args(), f + 160)) << run.Errors();
    }
    Json skipped = run.State("skipped.json")["game"];
    EXPECT_EQ(skipped["state"].Int(), kPlaying) << "within 8 frames of the tap";
    EXPECT_TRUE(skipped["entry_seen"].Bool());

    Json moved = run.State("moved.json")["game"], redone = run.State("redone.json")["game"];
    EXPECT_EQ(redone["state"].Int(), kPlaying);
    EXPECT_EQ(Pieces(redone), Pieces(moved));
    EXPECT_EQ(redone["moves"].Int(), 1);
    EXPECT_EQ(redone["undo_steps"].Int(), moved["undo_steps"].Int());
    EXPECT_EQ(redone["redo_moves"].Int(), 0);

    Json newMove = run.State("new-move.json")["game"];
    EXPECT_EQ(newMove["moves"].Int(), 1);
    EXPECT_EQ(newMove["redo_moves"].Int(), 0) << "a new move clears the redo";

    EXPECT_TRUE(run.State("goal.json")["game"]["goal_shown"].Bool());
    Json asked = run.State("asked.json"), cancelled = run.State("cancelled.json");
    EXPECT_EQ(asked["top_board"].String(), "TwoButtonDialog");
    EXPECT_EQ(cancelled["top_board"].String(), "GameBoard");
    EXPECT_EQ(cancelled["game"]["state"].Int(), kPlaying);
    EXPECT_EQ(cancelled["game"]["moves"].Int(), 1);
    EXPECT_EQ(Pieces(cancelled["game"]), Pieces(newMove));
    for (const char* shot : {"redo-offered.png", "goal.png", "solve-question.png"})
        run.Keep(shot, std::string("quick-retry-") + shot);
}
