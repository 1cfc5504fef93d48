/*
 * Opens the statistics, help and credits over a board laid beneath in SetUp and checks them as
 * frames pass: counters that roll towards the profile's totals, a tutorial played above the help,
 * and a list that scrolls in a loop. Profile totals are set before the statistics open, since the
 * screen is expected to count up to them. Frames of 0.04 s make four steps each, which lets speeds
 * and timers be worked out by hand; the wrapping of the credits is also tested on a scroller of
 * its own, without a screen.
 */
#include <gtest/gtest.h>

#include "framework/Resources.h"
#include "graphics/PCImage.h"
#include "puzzle/GameBoard.h"
#include "screens/CreditScroller.h"
#include "screens/CreditsBoard.h"
#include "screens/FunStatsBoard.h"
#include "screens/HelpBoard.h"
#include "tests/screens/ScreensFixture.h"

namespace {

class SubScreens : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        WriteLevels('e', 12);
        WriteLevels('n', 12);
        StartGame();
        PutBeneath();
    }
};

TEST_F(SubScreens, StatisticsOfAFreshProfileStayAtZero)
{
    FunStatsBoard* stats = Push(new FunStatsBoard());
    Frames(200);
    EXPECT_EQ(stats->mMoves + stats->mSolved + stats->mTime + stats->mHints + stats->mUndos, 0);
    EXPECT_EQ(stats->mTotalScore, 0);
    EXPECT_EQ(stats->mBronze + stats->mSilver + stats->mGold, 0);
}

TEST_F(SubScreens, StatisticsRollUpToTheProfilesTotals)
{
    gPlayerProfile.IncTotalMoves(12345);
    for (int i = 0; i < 7; ++i) gPlayerProfile.IncTotalSolved();
    // 119 seconds are 1 whole minute, since the 59 left over are dropped.
    gPlayerProfile.IncTotalTime(119);
    for (int i = 0; i < 3; ++i) gPlayerProfile.IncTotalHints();
    for (int i = 0; i < 4; ++i) gPlayerProfile.IncTotalUndos();
    for (int i = 0; i < 4; ++i) gPlayerProfile.IncLevel(true);
    // Stars of 3, 3, 2 and 1 make two gold, one silver and one bronze.
    gPlayerProfile.SetStars(0, 3);
    gPlayerProfile.SetStars(1, 3);
    gPlayerProfile.SetStars(2, 2);
    gPlayerProfile.SetStars(3, 1);

    FunStatsBoard* stats = Push(new FunStatsBoard());
    // The stars show at once, the counters start from nothing.
    EXPECT_EQ(stats->mBronze, 1);
    EXPECT_EQ(stats->mSilver, 1);
    EXPECT_EQ(stats->mGold, 2);
    EXPECT_EQ(stats->mMoves, 0);
    Frames(30);
    EXPECT_GT(stats->mMoves, 0);
    EXPECT_LT(stats->mMoves, 12345) << "still rolling";
    Frames(600);
    EXPECT_EQ(stats->mMoves, 12345);
    EXPECT_EQ(stats->mSolved, 7);
    EXPECT_EQ(stats->mTime, 1) << "whole minutes";
    EXPECT_EQ(stats->mHints, 3);
    EXPECT_EQ(stats->mUndos, 4);
    EXPECT_EQ(stats->mTotalScore, gPlayerProfile.TotalScore());
    EXPECT_GT(stats->mTotalScore, 0);
}

// Steps of 4 from an empty timer: 12 passes 10 (2 left), 10 does not, 14
// does (4 left), 12 does.
TEST_F(SubScreens, CountersMoveOnlyEveryTenSteps)
{
    // A total this large keeps the counter rolling for all nine frames, so that every flip changes
    // it.
    gPlayerProfile.IncTotalMoves(5000);
    FunStatsBoard* stats = Push(new FunStatsBoard());
    // The frames expected below hold only from an empty timer, so anything that opening the screen
    // left in it is dropped.
    stats->mFlipTimer = 0;
    std::vector<int> changedAt;
    int last = stats->mMoves;
    for (int frame = 1; frame <= 9; ++frame) {
        Frames(1, 0.04f);
        if (stats->mMoves != last) changedAt.push_back(frame);
        last = stats->mMoves;
    }
    // Frame 3 reaches 12 and leaves 2, frame 5 stops at 10, frame 6 reaches 14 and leaves 4, and
    // frame 8 reaches 12.
    EXPECT_EQ(changedAt, (std::vector<int>{3, 6, 8}));
}

TEST_F(SubScreens, HelpTutorialIsPlayedOverHelpAndGivesBackThePlayersPlace)
{
    gPlayerProfile.SetDifficulty(1);
    gPlayerProfile.SetLevel(5);
    HelpBoard* help = Push(new HelpBoard());
    SettleFade();
    Tap(311, 529);  // tutorial
    SettleFade();
    ASSERT_EQ(Top(), "GameBoard");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"HelpBoard", "BeneathBoard"}));
    GameBoard* tutorial = static_cast<GameBoard*>(scene.topBoard());
    EXPECT_TRUE(tutorial->mFromHelp);
    EXPECT_TRUE(tutorial->mTutorial);
    EXPECT_FALSE(HelpResourcesLoaded());

    // Popping the board takes the place of playing the tutorial to its end. The tutorial pointer
    // must not be used after this.
    scene.popBoard(0, true);  // the tutorial ends
    scene.safeDeleteBoards();
    EXPECT_EQ(Top(), "HelpBoard");
    EXPECT_EQ(gPlayerProfile.Difficulty(), 1);
    EXPECT_EQ(gPlayerProfile.Level(), 5);
    EXPECT_TRUE(HelpResourcesLoaded());
    EXPECT_TRUE(help->mButtons.IsEnabled());
    SettleFade();
    Tap(649, 529);  // back
    SettleFade();
    EXPECT_EQ(Top(), "BeneathBoard");
    EXPECT_EQ(popped, std::vector<int>{0});
    EXPECT_FALSE(HelpResourcesLoaded());
}

// The credits list with its spacing: every topic takes 32 before and -24
// after its picture, every person -24 after, the gap 48.
TEST_F(SubScreens, CreditsRunUpwardsEndlesslyAndPauseWhileHeld)
{
    CreditsBoard* credits = Push(new CreditsBoard());
    const CreditScroller& scroll = credits->mScroller;
    // Starts with the gap. A topic adds its height and 32 - 24 = 8, so one 60 high counts 68; a
    // person of the same height counts 36.
    float total = 48;
    for (PCImage* topic : {IMAGE_CB_KELVANE, IMAGE_CB_CONCEPT, IMAGE_CB_PROGRAMMER, IMAGE_CB_GRAPHICS,
                           IMAGE_CB_LEVEL_DESIGN, IMAGE_CB_AUDIO, IMAGE_CB_QUALITY})
        total += 32 + topic->GetHeight() - 24;
    for (PCImage* person : {IMAGE_CB_PERSON_3, IMAGE_CB_PERSON_2, IMAGE_CB_PERSON_3, IMAGE_CB_PERSON_3,
                            IMAGE_CB_PERSON_2, IMAGE_CB_PERSON_3, IMAGE_CB_PERSON_4, IMAGE_CB_PERSON_1,
                            IMAGE_CB_PERSON_5, IMAGE_CB_PERSON_6, IMAGE_CB_PERSON_7})
        total += person->GetHeight() - 24;
    EXPECT_FLOAT_EQ(scroll.TotalHeight(), total);
    // Just below the area, moved up 32 (and by the screen's first update).
    EXPECT_NEAR(scroll.ScrollPos(), 279 - 32, 0.01f);

    Frames(10, 0.04f);
    // Ten frames of 4 steps at 0.6 a step move the list up 24, from 247 to 223.
    EXPECT_NEAR(scroll.ScrollPos(), 247 - 0.6f * 40, 0.02f);

    // Held: the scroll follows the finger only.
    const float before = scroll.ScrollPos();
    Down(480, 300);
    EXPECT_TRUE(credits->mDragging);
    Frames(10);
    EXPECT_FLOAT_EQ(scroll.ScrollPos(), before);
    Move(480, 280);
    EXPECT_FLOAT_EQ(scroll.ScrollPos(), before - 20);
    Up(480, 280);
    EXPECT_FALSE(credits->mDragging);
    Frames(1, 0.04f);
    EXPECT_LT(scroll.ScrollPos(), before - 20) << "and runs on once let go";

    // Once the whole list has left the top it comes in again from below.
    while (scroll.ScrollPos() > -total + 5) Frames(1, 0.04f);
    // The loop stops at most 5 before the wrap and three frames move 3 * 2.4 = 7.2, so the list is
    // sure to wrap, to between 274.4 and 276.8.
    Frames(3, 0.04f);
    EXPECT_GT(scroll.ScrollPos(), 279 - 10);
    EXPECT_LE(scroll.ScrollPos(), 279);
}

TEST_F(SubScreens, CreditsDraggedPastEitherEndWrapAround)
{
    CreditScroller scroll;
    // Spaces alone give the list its 150, so no pictures are needed. One full turn is the list and
    // the area together, 150 + 279 = 429.
    scroll.AddSpace(100);
    scroll.AddSpace(50);
    scroll.SetRect(0, 177, 960, 279);
    scroll.Build();
    ASSERT_FLOAT_EQ(scroll.TotalHeight(), 150);
    EXPECT_FLOAT_EQ(scroll.ScrollPos(), 279);
    struct Case {
        float from, dy, to;
    } cases[] = {
        {0, 40, 40},              // inside: plain move
        {260, 30, 290 - 429},     // down past the start: the end shows from the top
        {-140, -20, -160 + 429},  // up past the end: the start comes from below
        {278, -1, 277},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // A relative move to the start position. Each start lies between -150 and 279, so this
        // first move does not wrap.
        scroll.Move(c.from - scroll.ScrollPos());
        ASSERT_FLOAT_EQ(scroll.ScrollPos(), c.from);
        scroll.Move(c.dy);
        EXPECT_FLOAT_EQ(scroll.ScrollPos(), c.to);
    }
}

TEST_F(SubScreens, CreditsBackButtonAndKeyReturn)
{
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        popped.clear();
        Push(new CreditsBoard());
        SettleFade();
        if (key)
            Key(platform::kKeyBack);
        else
            Tap(474, 529);
        SettleFade();
        EXPECT_EQ(Top(), "BeneathBoard");
        EXPECT_EQ(popped, std::vector<int>{0});
        EXPECT_FALSE(CreditsResourcesLoaded());
    }
}

}  // namespace
