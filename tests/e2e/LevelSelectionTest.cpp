#include <gtest/gtest.h>

#include "MenuRun.h"

namespace {

using namespace e2e;

// A player twelve easy levels in, with stars on the first four, who last
// played level 10.
void TwelveLevelsIn(GameRun& run)
{
    PreparePlayer(run, [](PlayerProfile& p) {
        for (int i = 0; i < 11; ++i) p.IncLevel(true);
        const int stars[] = {3, 2, 1, -1};
        for (int i = 0; i < 4; ++i) p.SetStars(i, stars[i]);
        p.SetLevel(9);
    });
}

TEST(LevelSelection, PagesDifficultiesAndChoosingALevel)
{
    GameRun run;
    ASSERT_TRUE(run.UsePack());
    TwelveLevelsIn(run);
    Script& s = run.script;
    AnswerTerms(s);
    Tap(s, kMenuReady, menu::kPlay);
    s.WaitTop(kMenuReady + 2, "LevelBoard");
    const int open = kMenuReady + 2 + kFade + 5;  // faded in
    s.State(open, "open.json").Shot(open, "page2.png");
    // Level 14 is locked.
    Tap(s, open + 5, levels::Level(14)).State(open + 20, "locked.json");
    // A slow sweep to the left, past half a page, turns one page on.
    s.Drag(open + 25, 800, 300, 150, 300, 20).State(open + 150, "swept.json").Shot(open + 150, "page3.png");
    // The left scroll button, twice quickly: two pages back.
    Tap(s, open + 155, levels::kScrollLeft);
    Tap(s, open + 158, levels::kScrollLeft);
    s.State(open + 250, "scrolled.json").Shot(open + 250, "page1.png");
    // Normal: its first page; back to easy: the page of the level played last.
    Tap(s, open + 255, levels::kNormal).State(open + 260, "normal.json").Shot(open + 290, "normal.png");
    Tap(s, open + 295, levels::kEasy).State(open + 300, "easy.json");
    // Level 3 of page 1 starts the puzzle.
    Tap(s, open + 305, levels::kScrollLeft);
    const int chosen = open + 400;
    Tap(s, chosen, levels::Level(3));
    s.WaitTop(chosen + 2, "GameBoard").State(chosen + 12, "game.json");
    // Leaving the level through the in-game menu comes back here.
    Tap(s, chosen + 200, game::kMenuButton);
    Tap(s, chosen + 245, game::kLevels);
    const int backAt = chosen + 247;
    s.WaitTop(backAt, "LevelBoard").State(backAt + kFade + 10, "back.json").Shot(backAt + kFade + 10, "back.png");
    s.At(backAt + kFade + 11, "quit");
    ASSERT_TRUE(run.Go({}, chosen + 600)) << run.Errors();

    const Json opened = run.State("open.json");
    EXPECT_EQ(opened["top_board"].String(), "LevelBoard");
    const Json screen = opened["screen"];
    EXPECT_EQ(screen["pages"].Int(), 5) << "40 levels, 8 to a page";
    EXPECT_EQ(screen["page"].Int(), 1) << "the page of the level played last";
    EXPECT_EQ(screen["locked"].Int(), 28);
    EXPECT_TRUE(screen["scroll_left_enabled"].Bool());

    const Json locked = run.State("locked.json");
    EXPECT_EQ(locked["top_board"].String(), "LevelBoard");
    EXPECT_EQ(locked["screen"]["transition"].Int(), 0) << "a locked level does not start";
    EXPECT_EQ(run.State("swept.json")["screen"]["page"].Int(), 2);
    EXPECT_EQ(run.State("scrolled.json")["screen"]["page"].Int(), 0);
    EXPECT_FALSE(run.State("scrolled.json")["screen"]["scroll_left_enabled"].Bool());

    const Json normal = run.State("normal.json");
    EXPECT_EQ(normal["profile"]["difficulty"].Int(), 1);
    EXPECT_EQ(normal["screen"]["page"].Int(), 0);
    EXPECT_EQ(normal["screen"]["locked"].Int(), 39);
    EXPECT_TRUE(normal["screen"]["difficulty_checked"][1].Bool());
    EXPECT_FALSE(normal["screen"]["difficulty_checked"][0].Bool());
    EXPECT_EQ(run.State("easy.json")["screen"]["page"].Int(), 1);

    const Json game = run.State("game.json");
    EXPECT_EQ(game["top_board"].String(), "GameBoard");
    EXPECT_EQ(game["game"]["level"].Int(), 2);
    EXPECT_EQ(game["game"]["difficulty"].Int(), 0);
    const Json back = run.State("back.json");
    EXPECT_EQ(back["top_board"].String(), "LevelBoard");
    EXPECT_EQ(back["stack"].Size(), 0u);
    EXPECT_EQ(back["screen"]["page"].Int(), 0);
    EXPECT_EQ(back["profile"]["level"].Int(), 2);

    for (const char* shot : {"page1.png", "page2.png", "page3.png", "normal.png", "back.png"})
        run.Keep(shot, std::string("levels-") + shot);
}

}  // namespace
