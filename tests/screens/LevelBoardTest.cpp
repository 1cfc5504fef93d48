/*
 * Tests the level screen by touch: its layout in pages, locked levels, page turning, the
 * difficulty switch, the ways out and the news shown over it. A test writes its level files,
 * starts the game and then opens the screen, in that order, because the screen builds its buttons
 * from those files. Taps go to fixed screen positions, and results are read from the board's
 * members, the player profile and the scene's top board. The page count and current page belong to
 * the Board class, not to one screen, so they are checked again after leaving it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "framework/Resources.h"
#include "puzzle/GameBoard.h"
#include "screens/BigNewsBoard.h"
#include "screens/LevelBoard.h"
#include "services/Downloads.h"
#include "storage/KeyStore.h"
#include "tests/screens/ScreensFixture.h"
#include "widgets/AlphaButton.h"

namespace {

class LevelBoardTest : public ScreensTest {
protected:
    // Returns with the opening fade finished, so that taps meet a screen at rest. The scene keeps
    // the board; tests that open several pop and delete it before the next.
    LevelBoard* Open()
    {
        LevelBoard* board = Show(new LevelBoard());
        SettleFade();
        return board;
    }

    // The centre of level n's button (1-based) on its page, on screen.
    static void LevelCentre(int n, int levels, int* x, int* y)
    {
        // The page is left out of x, so the level's page must be the one showing. Level 10 has j =
        // 1, giving x = 70 + 200 + 110 = 380.
        const int j = (n - 1) % 8;
        // Integer division makes this true for 8 to 15 levels only: 12 / 8 * 8 is 8, while 7 gives
        // 0 and 16 gives 16.
        const int baseY = levels / 8 * 8 == 8 ? 147 : 135;
        *x = 70 + 200 * (j % 4) + 110;
        *y = baseY + 170 * (j / 4) + 93;
    }

    void TapLevel(int n, int levels)
    {
        int x, y;
        LevelCentre(n, levels, &x, &y);
        Tap(x, y);
    }

    static AlphaButton* LevelButton(LevelBoard* b, int n) { return b->mLevelButtons.GetButton(n); }
};

TEST_F(LevelBoardTest, LevelsLieEightToAPageInTwoRows)
{
    // The counts lie on both sides of a full page, 7 and 8 or 16 and 17, and the pages round up:
    // 45 levels are five full pages and one of five.
    struct Case {
        int levels, pages, baseY;
    } cases[] = {{7, 1, 135}, {8, 1, 147}, {12, 2, 147}, {16, 2, 135}, {17, 3, 135}, {45, 6, 135}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        WriteLevels('e', c.levels);
        StartGame();
        LevelBoard* board = Open();
        EXPECT_EQ(Board::SweepHPages(), c.pages);
        EXPECT_EQ(board->mLevelButtons.ButtonCount(), c.levels);
        EXPECT_GE(static_cast<int>(board->mLevelImages.size()), c.levels) << "every level has its picture";
        for (int n = 1; n <= c.levels; ++n) {
            const int j = n - 1, page = j / 8;
            AlphaButton* b = LevelButton(board, n);
            ASSERT_NE(b, nullptr);
            // Each page lies 960 further right: level 10 has j = 9, so x = 70 + 200 * 1 + 960 =
            // 1230.
            EXPECT_EQ(b->x(), 70 + 200 * (j % 4) + 960 * page) << n;
            EXPECT_EQ(b->y(), c.baseY + 170 * (j % 8 / 4)) << n;
        }
        scene.silentPopBoard(true);
        scene.safeDeleteBoards();
        // The level files go too, so that the next case counts only its own.
        std::filesystem::remove_all(resources.Path() + kLevelDataFolder);
        std::filesystem::create_directories(resources.Path() + kLevelDataFolder);
    }
}

TEST_F(LevelBoardTest, LockedLevelsAreDimmedAndCannotBeChosen)
{
    WriteLevels('e', 10);
    StartGame();
    LevelBoard* board = Open();
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(LevelButton(board, n)->disabled(), n > 1) << n;
    // Earlier sounds must end first, or the count of 1 below would not be the thud alone.
    WaitForSilence();
    TapLevel(2, 10);
    EXPECT_EQ(Playing(), 1) << "a locked level thuds";
    Frames(3);
    EXPECT_EQ(fade->GetState(), Transition::kIdle);
    EXPECT_EQ(Top(), "LevelBoard");
}

// A tap on a locked level shakes its button sideways for a moment; a sweep
// that begins on it does not.
TEST_F(LevelBoardTest, ALockedLevelShakesWhenTapped)
{
    WriteLevels('e', 10);
    StartGame();
    LevelBoard* board = Open();
    AlphaButton* locked = LevelButton(board, 3);
    // Follows the button for 30 frames and returns its widest distance from its resting x, as a
    // single frame might catch it at the middle of a swing.
    auto swing = [&]() {
        int widest = 0;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            widest = std::max(widest, std::abs(locked->drawX() - locked->x()));
        }
        return widest;
    };
    TapLevel(3, 10);
    EXPECT_GE(swing(), 4) << "it shakes";
    EXPECT_EQ(locked->drawX(), locked->x()) << "and comes to rest where it was";
    EXPECT_EQ(LevelButton(board, 1)->drawX(), LevelButton(board, 1)->x()) << "the others stay";

    int x, y;
    LevelCentre(3, 10, &x, &y);
    Down(x, y);
    Move(x - 40, y);
    Up(x - 40, y);
    EXPECT_EQ(swing(), 0) << "no tap, no shake";
}

TEST_F(LevelBoardTest, ChoosingALevelStartsItAndTellsWhetherItHadStars)
{
    // Only a positive star count makes a replay; -1 counts as none, like 0.
    struct Case {
        int stars;
        bool replay;
    } cases[] = {{0, false}, {2, true}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        WriteLevels('e', 10);
        StartGame();
        // Two steps open levels 1 to 3 and make the third current, so the 1 read after the tap on
        // level 2 comes from that tap.
        gPlayerProfile.IncLevel(true);
        gPlayerProfile.IncLevel(true);
        gPlayerProfile.SetStars(1, c.stars);
        Open();
        TapLevel(2, 10);
        EXPECT_EQ(gPlayerProfile.Level(), 1);
        SettleFade();
        ASSERT_EQ(Top(), "GameBoard");
        EXPECT_EQ(static_cast<GameBoard*>(scene.topBoard())->mReplay, c.replay);
        EXPECT_EQ(Board::SweepHPages(), 1) << "the next screen starts without pages";
        EXPECT_FALSE(LevelBoardResourcesLoaded());
        scene.silentPopBoard(true);
        scene.safeDeleteBoards();
    }
}

TEST_F(LevelBoardTest, ScrollButtonsTurnPagesAndAreOffAtTheEnds)
{
    WriteLevels('e', 17);
    StartGame();
    LevelBoard* board = Open();
    Frames(1);
    EXPECT_TRUE(board->mScrollLeft->disabled());
    EXPECT_FALSE(board->mScrollRight->disabled());

    WaitForSilence();
    Tap(930, 300);  // right
    EXPECT_GT(Playing(), 0) << "the wooden click";
    Tap(930, 300);  // pressed again while it turns: one page further
    Frames(120);
    EXPECT_EQ(Board::SweepHPage(), 2);
    EXPECT_FALSE(board->mScrollLeft->disabled());
    EXPECT_TRUE(board->mScrollRight->disabled());
    Tap(930, 300);
    Frames(60);
    EXPECT_EQ(Board::SweepHPage(), 2) << "a disabled button turns nothing";

    Tap(26, 300);  // left
    Frames(120);
    EXPECT_EQ(Board::SweepHPage(), 1);
}

TEST_F(LevelBoardTest, OnePageHasBothScrollButtonsOff)
{
    WriteLevels('e', 5);
    StartGame();
    LevelBoard* board = Open();
    Frames(1);
    EXPECT_TRUE(board->mScrollLeft->disabled());
    EXPECT_TRUE(board->mScrollRight->disabled());
}

TEST_F(LevelBoardTest, SweepingTurnsPagesButNotFromAFixedButton)
{
    WriteLevels('e', 24);
    StartGame();
    LevelBoard* board = Open();
    Drag(700, 300, 200, 300, 30);  // slow, past half a page
    EXPECT_TRUE(board->mLevelButtons.IsEnabled()) << "the buttons are back when the finger lifts";
    Frames(120);
    EXPECT_EQ(Board::SweepHPage(), 1);

    // A flick from the main-menu button drags the button, not the page.
    Drag(480, 590, 300, 590, 5);
    Frames(120);
    EXPECT_EQ(Board::SweepHPage(), 1);
    EXPECT_EQ(Top(), "LevelBoard") << "released off the button: no main menu";
    EXPECT_EQ(fade->GetState(), Transition::kIdle);
}

TEST_F(LevelBoardTest, StartPageIsTheRememberedLevelsOrAfterTheLastFinished)
{
    for (char letter : {'e', 'n'}) WriteLevels(letter, 30);
    StartGame();
    gPlayerProfile.SetDifficulty(1);
    // These go to the normal difficulty chosen just above, so they must come before the switch
    // back to easy.
    for (int i = 0; i < 20; ++i) gPlayerProfile.IncLevel(true);
    gPlayerProfile.SetStars(16, 1);  // the last normal level finished
    gPlayerProfile.SetDifficulty(0);
    gPlayerProfile.SetLevel(9);
    LevelBoard* board = Open();
    EXPECT_EQ(Board::SweepHPage(), 1) << "level 10 lies on the second page";

    Tap(475, 54);  // normal
    EXPECT_EQ(gPlayerProfile.Difficulty(), 1);
    // Index 17 follows the finished 16, and 17 / 8 is page 2.
    EXPECT_EQ(Board::SweepHPage(), 2) << "level 18 follows the last finished one";
    Tap(267, 54);  // easy again: the difficulty the screen was made with
    EXPECT_EQ(Board::SweepHPage(), 1);
    (void)board;
}

TEST_F(LevelBoardTest, SwitchingDifficultyRebuildsWithASoundButTheSameOneDoesNothing)
{
    WriteLevels('e', 10);
    WriteLevels('x', 20);
    StartGame();
    gPlayerProfile.SetLevel(3);
    LevelBoard* board = Open();
    // Kept to compare by address: a rebuild would give the screen new buttons.
    AlphaButton* first = LevelButton(board, 1);

    WaitForSilence();
    Tap(267, 54);  // easy: already chosen
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(LevelButton(board, 1), first) << "not rebuilt";
    EXPECT_EQ(gPlayerProfile.Level(), 3) << "the level stays";
    EXPECT_TRUE(board->mDifficultyButtons[0]->checked()) << "pressing the chosen one keeps it chosen";

    Tap(680, 54);  // hard
    EXPECT_EQ(Playing(), 1) << "the radio click";
    EXPECT_EQ(gPlayerProfile.Difficulty(), 2);
    EXPECT_EQ(board->mLevelButtons.ButtonCount(), 20);
    EXPECT_EQ(Board::SweepHPages(), 3);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(board->mDifficultyButtons[d]->checked(), d == 2) << d;
}

TEST_F(LevelBoardTest, MainMenuButtonAndTheBackKeyLeaveForTheMainMenu)
{
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        WriteLevels('e', 20);
        StartGame();
        Open();
        if (key)
            Key(platform::kKeyBack);
        else
            Tap(480, 590);
        SettleFade();
        EXPECT_EQ(Top(), "MainMenu");
        EXPECT_EQ(Board::SweepHPages(), 1);
        scene.silentPopBoard(true);
        scene.safeDeleteBoards();
    }
}

// The thumbnail shows the level's target: a cell of the map is painted, an
// empty one is not.
TEST_F(LevelBoardTest, PictureShowsTheTargetCells)
{
    // One level with a single target cell, at column 3 of row 2, so that the picture has one
    // painted spot and empty ground around it.
    LevelSketch level;
    level.pieces = {"A......."};
    level.defs = {{'A', 2, 0}};
    level.targets = {"........", "........", "...2...."};
    WriteLevel('e', 0, level);
    StartGame();
    Open();
    DrawOnce();
    // One cell at column 3, row 2: it centres the picture on it. Picture at
    // (70 + 29, 135 + 29); cell at (81 - 49 + 42, 50 - 35 + 28).
    const testing_gl::Rgba cell = Pixel(70 + 29 + 74 + 7, 135 + 29 + 43 + 7);
    // 28 further right in the same row, past the edge of the cell, is empty ground.
    const testing_gl::Rgba beside = Pixel(70 + 29 + 74 + 7 + 28, 135 + 29 + 43 + 7);
    auto sum = [](testing_gl::Rgba c) { return c.r + c.g + c.b; };
    // Colours are compared by brightness with a margin, so the test does not depend on the exact
    // shades.
    EXPECT_GT(sum(cell), sum(beside) + 60);
}

TEST_F(LevelBoardTest, NewsIsShownOverTheScreenWhichWaitsForIt)
{
    const char news[] = "5\nhttps://127.0.0.1:9/news.png\nhttps://127.0.0.1:9/\n";
    // The terminating null is left out of the length.
    SetNewsData(news, sizeof news - 1);
    WriteLevels('e', 10);
    StartGame();
    // Open is not used here, because it would run the fade to its end before the waiting state
    // could be read.
    LevelBoard* board = Show(new LevelBoard());
    EXPECT_TRUE(board->mNewsPending);
    EXPECT_FALSE(board->mFixedButtons.IsEnabled());
    SettleFade();
    ASSERT_EQ(Top(), "BigNewsBoard");
    EXPECT_EQ(Stack(), std::vector<std::string>{"LevelBoard"});

    // Nothing answers at that address: the news screen closes itself.
    for (int i = 0; i < 300 && Top() != "LevelBoard"; ++i) {
        Frames(1);
        // The download fails in real time, not in frames, so each round also waits; 300 rounds
        // allow at least 3 seconds.
        SDL_Delay(10);
    }
    ASSERT_EQ(Top(), "LevelBoard");
    EXPECT_EQ(GetDownloadCount(), 0);
    EXPECT_TRUE(board->mFixedButtons.IsEnabled());
    EXPECT_TRUE(board->mLevelButtons.IsEnabled());
    SetNewsData(nullptr, 0);
}

}  // namespace
