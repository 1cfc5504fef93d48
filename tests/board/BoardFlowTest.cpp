#include "BoardFixture.h"

#include "BuildSettings.h"
#include "screens/GameMenu.h"
#include "screens/HelpBoard.h"
#include "services/RateManager.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"

#include <cmath>

namespace {

constexpr int kBack = 6;
constexpr float kStep = 100.0f / 60;

// Ten single jewels in a row make ten fly effects; one of them is asked
// for in a corner.
LevelSketch TenJewels()
{
    LevelSketch s;
    s.pieces = {"", "", "ABCDEFGH", "IJ......"};
    s.targets = {"", "", "", "", "", ".......0"};
    return s;
}

TEST_F(BoardTest, PiecesFlyInOneAfterAnotherAndLand)
{
    Levels({TenJewels()});
    Start(0);
    ASSERT_EQ(board->mState, GameBoard::Entering);
    ASSERT_EQ(board->mEffectCount, 10);
    // The last piece in reading order goes first, 16 steps apart.
    float expected = 100;
    int piece = 10;
    for (Traverser<PieceEffect> t(board->mFlyEffects); t.Valid(); t.Next(), expected += 16, --piece) {
        // The scene gives a new top board one update of 0.01 steps.
        EXPECT_NEAR(t.Value().delay, expected, 0.02);
        EXPECT_EQ(t.Value().piece, piece);
        EXPECT_FLOAT_EQ(t.Value().progress, 1);
        EXPECT_NE(t.Value().image, nullptr);
    }
    // The last delay ends after 244 steps; then 8 frames to land.
    int frames = FramesUntil(GameBoard::Intro);
    EXPECT_NEAR(frames, 244 / kStep + 8, 2);
    EXPECT_TRUE(board->mFlyEffects.IsEmpty());
}

TEST_F(BoardTest, ObstaclesFlyLastAndAnEmptyGridEntersAtOnce)
{
    LevelSketch one;
    one.pieces = {"X.X", "", "..A"};
    one.defs = {{'X', 6, 0}, {'A', 2, 0}};
    one.targets = {"X.X", "", "", "", "", ".......2"};
    Levels({one, LevelSketch{}});
    Start(0);
    ASSERT_EQ(board->mFlyEffects.Count(), 3);
    EXPECT_NE(board->mFlyEffects.First().image, nullptr);
    EXPECT_NEAR(board->mFlyEffects.First().delay, 100, 0.02);
    EXPECT_EQ(board->mFlyEffects.At(1)->image, nullptr);
    EXPECT_EQ(board->mFlyEffects.At(2)->image, nullptr);

    Start(1);
    EXPECT_EQ(board->mEffectCount, 0);
    EXPECT_EQ(FramesUntil(GameBoard::Intro, 1), 1);
}

TEST_F(BoardTest, BackKeyOpensTheMenuWithWhatCanBeAsked)
{
    Levels({TwoMoves()});
    Start(0);
    struct Case {
        int state;
        bool solveRequested;
        bool canRestart, canSolve;
    };
    const Case cases[] = {
        {GameBoard::Playing, false, true, true},   {GameBoard::SolveFlyIn, false, false, false},
        {GameBoard::Solving, false, false, false}, {GameBoard::RestartFlyIn, false, false, true},
        {GameBoard::Playing, true, false, false},
    };
    for (const Case& c : cases) {
        board->mState = c.state;
        board->mSolveRequested = c.solveRequested;
        Key(kBack);
        GameMenu* menu = dynamic_cast<GameMenu*>(scene.topBoard());
        ASSERT_NE(menu, nullptr) << c.state;
        EXPECT_EQ(!menu->Buttons()->GetButton(GameMenu::kRestart)->disabled(), c.canRestart) << c.state;
        EXPECT_EQ(!menu->Buttons()->GetButton(GameMenu::kSolve)->disabled(), c.canSolve) << c.state;
        scene.popBoard(0, true);
        scene.safeDeleteBoards();
    }
    board->mSolveRequested = false;

    // While the buttons are disabled, as during the fade that leaves, the
    // key does nothing.
    board->mButtons->SetDisabled(true);
    Key(kBack);
    EXPECT_EQ(scene.topBoard(), board);
}

TEST_F(BoardTest, RequestsWaitForPlayWithNothingInHand)
{
    Levels({TwoMoves()});
    Start(0);
    board->mState = GameBoard::Intro;
    board->mRestartRequested = true;
    Frames(1);
    EXPECT_TRUE(board->mRestartRequested);
    EXPECT_EQ(board->mState, GameBoard::Intro);

    board->mState = GameBoard::Playing;
    board->mSettled = false;  // a piece still sliding
    board->ServeRequests();
    EXPECT_TRUE(board->mRestartRequested);
    board->mSettled = true;
    board->ServeRequests();
    EXPECT_FALSE(board->mRestartRequested);
    EXPECT_EQ(board->mState, GameBoard::RestartFlyOut);
    EXPECT_EQ(board->mRestarts, 1);
    EXPECT_GT(FramesUntil(GameBoard::RestartFlyIn), 1) << "the pieces fly out first";
    EXPECT_GT(FramesUntil(GameBoard::Playing), 1);
    EXPECT_EQ(board->mMoves, 0);
}

// A level that does not add up is not offered to the solver, which would
// count it as the computer's and unlock the next one.
TEST_F(BoardTest, ARefusedLevelCannotBeSolved)
{
    LevelSketch solved;
    solved.pieces = {"A"};
    solved.targets = {"0"};
    solved.steps = {{1, 0}};
    Levels({solved, TwoMoves()});
    Start(0);
    ASSERT_TRUE(board->mLevelRefused);
    FramesUntil(GameBoard::Playing);
    Key(kBack);
    auto* menu = dynamic_cast<GameMenu*>(scene.topBoard());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Buttons()->GetButton(GameMenu::kSolve)->disabled());

    board->mSolveRequested = true;
    board->ServeRequests();
    EXPECT_FALSE(board->mSolveRequested);
    EXPECT_EQ(board->mState, GameBoard::Playing);
    EXPECT_EQ(gPlayerProfile.Stars(0), 0);
    EXPECT_EQ(gPlayerProfile.LevelsUnlocked(-1), 1);
}

TEST_F(BoardTest, SolveWithoutMovesStartsAtOnceAndCountsTheLevelAsTheComputers)
{
    Levels({TwoMoves(), TwoMoves()});
    Start(0);
    board->mState = GameBoard::Playing;
    board->mSolveRequested = true;
    board->ServeRequests();
    EXPECT_EQ(board->mState, GameBoard::Solving);
    EXPECT_EQ(gPlayerProfile.Stars(0), -1);
    EXPECT_EQ(gPlayerProfile.Level(), 1);
    EXPECT_EQ(gPlayerProfile.LevelsUnlocked(-1), 2);
    int frames = FramesUntil(GameBoard::Results);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(board->mResult, -1);
    EXPECT_TRUE(board->mResultButtonsExist);
}

TEST_F(BoardTest, TheMoveIndicatorRollsToSilverAndItsThreshold)
{
    Levels({TwoMoves()}, "e1 6 2\n");
    Start(0);
    board->mState = GameBoard::Playing;
    EXPECT_EQ(board->mShownThreshold, 2);
    // Past gold the silver threshold shows; past silver there is none left.
    const struct {
        int moves;
        float gold, silver, bronze, threshold;
        int shownThreshold;
    } steps[] = {
        {4, 0, 1, 0, 1, 6},
        {7, 0, 0, 1, 0, 6},
    };
    for (const auto& step : steps) {
        board->mMoves = step.moves;
        Frames(120);
        EXPECT_EQ(board->mShownMoves, step.moves);
        EXPECT_FLOAT_EQ(board->mGoldAlpha, step.gold) << step.moves;
        EXPECT_FLOAT_EQ(board->mSilverAlpha, step.silver) << step.moves;
        EXPECT_FLOAT_EQ(board->mBronzeAlpha, step.bronze) << step.moves;
        EXPECT_FLOAT_EQ(board->mThresholdAlpha, step.threshold) << step.moves;
        EXPECT_EQ(board->mShownThreshold, step.shownThreshold) << step.moves;
    }
}

TEST_F(BoardTest, TheShadowPulsesPerFrameWhateverTheStep)
{
    Levels({TwoMoves()});
    Start(0);
    float before = board->mShadowPhase;
    board->UpdateF(4);
    board->UpdateF(0.5f);
    EXPECT_NEAR(board->mShadowPhase - before, 0.2f, 1e-5);
    for (int i = 0; i < 100; ++i) board->UpdateF(1);
    EXPECT_LT(board->mShadowPhase, 6.2832f);
    EXPECT_GE(board->mShadowPhase, 0);
}

// Where a finished level leads once its pieces have flown out.
TEST_F(BoardTest, LeavingAfterTheResults)
{
    struct Case {
        const char* name;
        bool retry, finishedBefore, replay, startedWithTutorial;
        int starsOfNext;
        bool leaves;
        int level;  // the level loaded, or the profile's level when leaving
    };
    const Case cases[] = {
        {"retry", true, false, false, false, 0, false, 0},
        {"first finish goes on", false, false, false, false, 0, false, 1},
        {"replayed level back to the selection", false, true, true, false, 3, true, 0},
        {"guided game back to the selection", false, false, false, true, 0, true, 0},
        {"played again from the menu goes on", false, true, false, false, 3, false, 1},
        {"next level already done", false, false, false, false, 3, true, 1},
    };
    for (const Case& c : cases) {
        Levels({TwoMoves(), TwoMoves(), TwoMoves()});
        Start(0);
        gPlayerProfile.SetStars(1, c.starsOfNext);
        gPlayerProfile.SetStars(0, 3);
        gPlayerProfile.IncLevel(true);  // as the completion did
        board->mState = GameBoard::Leaving;
        board->mRetryRequested = c.retry;
        board->mFinishedBefore = c.finishedBefore;
        board->mReplay = c.replay;
        board->mStartedWithTutorial = c.startedWithTutorial;
        board->FinishLeaving();
        if (c.leaves) {
            EXPECT_EQ(board->mState, GameBoard::Gone) << c.name;
            EXPECT_EQ(fade->GetState(), Transition::kFadingOut) << c.name;
            EXPECT_FALSE(board->mButtons->IsEnabled()) << c.name;
            EXPECT_EQ(gPlayerProfile.Level(), c.level) << c.name;
        } else {
            EXPECT_EQ(board->mState, GameBoard::Entering) << c.name;
            EXPECT_EQ(board->mLevel, c.level) << c.name;
            EXPECT_EQ(gPlayerProfile.Level(), c.level) << c.name;
        }
        fade->SetState(Transition::kIdle);
    }
}

// On the last level the completion cannot move the profile on, so nothing
// is taken back when the player retries or leaves.
TEST_F(BoardTest, TheLastLevelStaysTheProfilesLevel)
{
    Levels({TwoMoves(), TwoMoves()});
    Start(1, true);
    ASSERT_FALSE(board->mHasNextLevel);
    gPlayerProfile.SetStars(1, 3);
    gPlayerProfile.IncLevel(false);
    ASSERT_EQ(gPlayerProfile.Level(), 1);
    board->mRetryRequested = true;
    board->FinishLeaving();
    EXPECT_EQ(board->mLevel, 1);
    board->mFinishedBefore = true;
    board->FinishLeaving();
    EXPECT_EQ(board->mState, GameBoard::Gone);
    EXPECT_EQ(gPlayerProfile.Level(), 1);
}

// Next on the last level of a set leads back to the level selection, also
// when the level had been finished before (finished, retried, finished).
TEST_F(BoardTest, NextOnTheLastLevelLeavesWhetherOrNotItWasFinishedBefore)
{
    for (bool finishedBefore : {false, true}) {
        SCOPED_TRACE(finishedBefore);
        Levels({TwoMoves(), TwoMoves()});
        if (finishedBefore) gPlayerProfile.SetStars(1, 2);
        Start(1);
        ASSERT_FALSE(board->mHasNextLevel);
        ASSERT_EQ(board->mFinishedBefore, finishedBefore);
        gPlayerProfile.SetStars(1, 3);
        gPlayerProfile.IncLevel(!finishedBefore);
        board->mState = GameBoard::Leaving;
        board->FinishLeaving();
        EXPECT_EQ(board->mState, GameBoard::Gone);
        EXPECT_EQ(fade->GetState(), Transition::kFadingOut);
        EXPECT_EQ(gPlayerProfile.Level(), 1);
        fade->SetState(Transition::kIdle);
    }
}

TEST_F(BoardTest, TheMenuComesBackWithItsMessage)
{
    Levels({TwoMoves()});
    Start(0);
    FramesUntil(GameBoard::Playing);
    Key(kBack);
    auto* menu = dynamic_cast<GameMenu*>(scene.topBoard());
    ASSERT_NE(menu, nullptr);
    Frames(5);
    // Resume while it still slides in: it slides back from where it is.
    ASSERT_LT(menu->mMenuProgress, 1);
    Tap(790, 355);
    EXPECT_EQ(menu->mMenuState, GameMenu::kClosing);
    Key(kBack);  // ignored while closing
    EXPECT_EQ(menu->mCloseMessage, 0);
    Frames(8);
    EXPECT_EQ(scene.topBoard(), board);

    // Restart pops with 2; the board then asks for it.
    Key(kBack);
    Frames(20);
    Tap(487, 355);
    Frames(30);
    ASSERT_EQ(scene.topBoard(), board);
    EXPECT_TRUE(board->mRestartRequested || board->mState == GameBoard::RestartFlyOut);
    EXPECT_TRUE(board->mUndoButton->disabled());
    EXPECT_TRUE(board->mHintButton->disabled());
}

// A second tap while the menu slides away, on no button, keeps what the
// first chose.
TEST_F(BoardTest, ATapWhileTheMenuClosesKeepsItsChoice)
{
    struct Case {
        const char* name;
        int x, y;
        int message;
        int stateAfter;  // what the board does with the message
    };
    const Case cases[] = {
        {"restart", 487, 355, 2, GameBoard::RestartFlyOut},
        {"solve", 487, 479, 1, GameBoard::Solving},
    };
    for (const Case& c : cases) {
        Levels({TwoMoves()});
        Start(0);
        FramesUntil(GameBoard::Playing);
        Key(kBack);
        auto* menu = dynamic_cast<GameMenu*>(scene.topBoard());
        ASSERT_NE(menu, nullptr) << c.name;
        Frames(30);
        Tap(c.x, c.y);
        ASSERT_EQ(menu->mMenuState, GameMenu::kClosing) << c.name;
        Frames(2);
        Tap(150, 600);
        EXPECT_EQ(menu->mCloseMessage, c.message) << c.name;
        for (int i = 0; i < 60 && scene.topBoard() != board; ++i) Frames(1);
        ASSERT_EQ(scene.topBoard(), board) << c.name;
        Frames(1);
        EXPECT_EQ(board->mState, c.stateAfter) << c.name;
    }
}

TEST_F(BoardTest, ADisabledSolveButtonCannotBePressed)
{
    Levels({TwoMoves()});
    Start(0);
    board->mState = GameBoard::Solving;
    Key(kBack);
    auto* menu = dynamic_cast<GameMenu*>(scene.topBoard());
    ASSERT_NE(menu, nullptr);
    Frames(30);
    Tap(487, 479);
    Frames(30);
    EXPECT_EQ(scene.topBoard(), menu);
    EXPECT_EQ(menu->mMenuState, GameMenu::kOpen);
}

TEST_F(BoardTest, TutorialBalloonsTakeOnlyFullyShownTaps)
{
    Levels({TwoMoves()});
    gPlayerProfile.SetHasSeenTutorial(false);
    Start(0);
    ASSERT_TRUE(board->mTutorial);
    FramesUntil(GameBoard::Playing);
    ASSERT_EQ(board->mTutorialStep, 0);
    Frames(10);
    Tap(685, 136);  // still fading in
    Frames(40);
    EXPECT_EQ(board->mBalloonState, 14);
    EXPECT_EQ(board->mTutorialStep, 0);
    Tap(300, 300);  // outside the balloon
    EXPECT_EQ(board->mBalloonState, 14);
    Tap(685, 136);
    EXPECT_EQ(board->mBalloonState, 9);
    Frames(20);
    EXPECT_EQ(board->mTutorialStep, 1);

    // At step 3 any touch, also on an empty cell, moves on.
    board->mTutorialStep = 3;
    board->mBalloonState = 14;
    Tap(27 + 96 * 7 + 48, 27 + 96 * 4 + 48);
    EXPECT_EQ(board->mTutorialStep, 4);
    EXPECT_EQ(board->mBalloonState, 9);
}

// The lesson the help screen opens plays on the player's profile but never
// writes the player's files: not at its results' retry and next, not on the
// back key, not when the game ends over it.
TEST_F(BoardTest, TheHelpScreensLessonLeavesThePlayersFilesAlone)
{
    const char* exits[] = {"retry", "next", "back key", "the game ends"};
    for (const char* exit : exits) {
        SCOPED_TRACE(exit);
        Levels({TwoMoves(), TwoMoves()});
        gPlayerProfile.SetLevel(1);
        gPlayerProfile.Save();
        folders.Data().Write("board.bin", "a game in progress");
        const std::string profile = folders.Data().Read("player.bin");

        scene.setBoard(new HelpBoard(), true);
        Frames(40);
        scene.pushBoard();
        board = new GameBoard(false, false, true);
        scene.setBoard(board, false);
        Frames(20);
        const std::string which = exit;
        if (which == "retry" || which == "next") {
            board->mResult = 3;
            board->InitResults();
            Frames(200);
            ASSERT_FALSE(board->mResultButtonNext->disabled());
            if (which == "retry")
                Tap(247, 493);
            else
                Tap(590, 493);
            ASSERT_EQ(board->mState, GameBoard::ResultsClosing);
            Frames(300);
        } else if (which == "back key") {
            Key(kBack);
            Frames(60);
        } else {
            scene.appWillTerminate();
        }
        EXPECT_EQ(folders.Data().Read("board.bin"), "a game in progress");
        EXPECT_EQ(folders.Data().Read("player.bin"), profile);
        scene.popAllBoards(true);
        scene.safeDeleteBoards();
        fade->SetState(Transition::kIdle);
    }
}

TEST_F(BoardTest, ABoardLeftDuringTheResultsFreesItsButtons)
{
    Levels({TwoMoves()});
    Start(0);
    board->mResult = 2;
    board->InitResults();
    ASSERT_TRUE(board->mResultButtonsExist);
    EXPECT_EQ(board->mButtons->ButtonCount(), 6) << "undo, hint, menu, redo and the two of the results";
    Frames(200);
    EXPECT_FALSE(board->mResultButtonNext->disabled());
    // The scene deletes the board with its buttons (the sanitiser run checks
    // that nothing is lost or freed twice).
    scene.setBoard(new GameBoard(false, false, false), true);
    scene.safeDeleteBoards();
    board = static_cast<GameBoard*>(scene.topBoard());
    EXPECT_FALSE(board->mResultButtonsExist);
}

}  // namespace

namespace {

// When the rating prompt is due, next asks for a rating and nothing else
// happens; the next press goes on.
TEST_F(BoardTest, NextAsksForARatingWhenItIsDue)
{
    Levels({TwoMoves(), TwoMoves()});
    Start(0);
    RateManager::Unload();
    RateManager::TimeForDialog(false);  // loads the fresh state
    RateManager::mCounter = 100;
    RateManager::mActivations = 100;
    RateManager::mStoreURL[0] = '\0';
    board->mResult = 3;
    board->InitResults();
    Frames(130);
    ASSERT_FALSE(board->mResultButtonNext->disabled());
    Tap(590, 493);
    EXPECT_EQ(board->mState, GameBoard::Results);
    EXPECT_STREQ(RateManager::mStoreURL, FACETFALL_STORE_URL);

    RateManager::mDone = true;  // answered
    Tap(590, 493);
    EXPECT_EQ(board->mState, GameBoard::ResultsClosing);
    RateManager::Unload();
}

}  // namespace
