#include "BoardFixture.h"

#include "platform/AudioEngine.h"
#include "platform/Keys.h"
#include "puzzle/SeenRecord.h"
#include "sound/SoundManager.h"
#include "tests/puzzle/PuzzleFixture.h"
#include "widgets/AlphaButton.h"

#include <SDL.h>

namespace {

// The puzzle screen with sound, for what a skip must still let be heard.
class QuickRetryTest : public BoardTest {
protected:
    void SetUp() override
    {
        platform::AudioEngine::Init();
        SoundManager::Init();
        BoardTest::SetUp();
    }
    void TearDown() override
    {
        BoardTest::TearDown();
        SoundManager::Terminate();
        platform::AudioEngine::End();
    }

    static void WaitForSilence()
    {
        for (int i = 0; i < 300 && platform::AudioEngine::PlayingEffectCount() > 0; ++i) SDL_Delay(10);
    }

    // The two moves of the two-move level, which complete it.
    void PlayTwoMoves()
    {
        board->mState = GameBoard::Playing;
        Drag(*board, 0, 1, 2, 1);
        Drag(*board, 3, 3, 3, 2);
    }

    void KeyDown(int key, unsigned modifiers = 0) { scene.onKeyPressed(key, modifiers, false); }

    // A board on easy level n that loads the board's pictures itself: the
    // one before goes first, with the pictures it loaded.
    GameBoard* Again(int n)
    {
        if (board) {
            scene.popAllBoards(true);
            scene.silentPopBoard(true);
            scene.safeDeleteBoards();
            board = nullptr;
        }
        return Start(n);
    }
    void KeyUp(int key) { scene.onKeyUp(key, 0); }
};

// An empty cell of the two-move level with no piece within reach of a tap.
constexpr int kBoardX = 555, kBoardY = 459;

// A level's entry runs in full on the first visit, whatever is tapped, and
// counts as seen once its pieces have landed; on later visits a tap, S or
// Space brings the board to play at once, the landing still heard.
TEST_F(QuickRetryTest, AnEntrySeenBeforeIsCutShortByATapOrAKey)
{
    Levels({TwoMoves()});
    Again(0);
    ASSERT_EQ(board->mState, GameBoard::Entering);
    Tap(kBoardX, kBoardY);
    KeyDown('S');
    EXPECT_EQ(board->mState, GameBoard::Entering) << "first visit";
    EXPECT_FALSE(SeenRecord::HasSeenEntry(0, 0));
    EXPECT_GT(FramesUntil(GameBoard::Intro), 60);
    EXPECT_TRUE(SeenRecord::HasSeenEntry(0, 0)) << "noted once the pieces have landed";
    Tap(kBoardX, kBoardY);
    EXPECT_EQ(board->mState, GameBoard::Intro) << "this visit's logo still runs in full";

    WaitForSilence();
    Again(0);
    Tap(kBoardX, kBoardY);
    EXPECT_EQ(board->mState, GameBoard::Playing);
    EXPECT_EQ(platform::AudioEngine::PlayingEffectCount(), 1) << "the landing is heard";

    const struct {
        const char* name;
        int key;  // 0: a tap
        int at;
    } skips[] = {{"a tap in the logo", 0, GameBoard::Intro},
                 {"S", 'S', GameBoard::Entering},
                 {"S in the logo", 'S', GameBoard::Intro},
                 {"Space", platform::kKeySpace, GameBoard::Entering}};
    for (const auto& s : skips) {
        SCOPED_TRACE(s.name);
        Again(0);
        if (s.at == GameBoard::Intro) FramesUntil(GameBoard::Intro);
        if (s.key)
            KeyDown(s.key);
        else
            Tap(kBoardX, kBoardY);
        EXPECT_EQ(board->mState, GameBoard::Playing);
        EXPECT_TRUE(board->mFlyEffects.IsEmpty());
        EXPECT_FALSE(board->mHintButton->disabled()) << "the buttons come as after the logo";
    }
}

// The results of a level cut short by a tap show at once as they end: the
// same record, stars and unlocked level as watched to the end, and the new
// record heard. Their first showing runs in full and is noted then.
TEST_F(QuickRetryTest, SkippedResultsRecordWhatWatchedOnesDo)
{
    Levels({TwoMoves(), TwoMoves()}, "e1 6 2\n");
    Again(0);
    FramesUntil(GameBoard::Playing);
    PlayTwoMoves();
    ASSERT_EQ(board->mState, GameBoard::Merging);
    Tap(kBoardX, kBoardY);
    EXPECT_EQ(board->mState, GameBoard::Merging) << "never watched: no skip";
    for (int i = 0; i < 2000 && !board->ResultsCountedUp(); ++i) Frames(1);
    ASSERT_TRUE(board->ResultsCountedUp());
    EXPECT_TRUE(SeenRecord::HasSeen(SeenRecord::kResults));
    const int record = gPlayerProfile.Record(0), stars = gPlayerProfile.Stars(0);
    const int unlocked = gPlayerProfile.LevelsUnlocked(-1), solved = gPlayerProfile.TotalSolved();

    // Nothing was saved: Levels() loads a fresh profile again.
    for (int tapAt : {GameBoard::Merging, GameBoard::Results}) {
        SCOPED_TRACE(tapAt);
        Levels({TwoMoves(), TwoMoves()}, "e1 6 2\n");
        Again(0);
        FramesUntil(GameBoard::Playing);
        PlayTwoMoves();
        if (tapAt == GameBoard::Results) FramesUntil(GameBoard::Results);
        // The completion's jingle is long; its sounds are counted where the
        // tap comes before it.
        const bool listen = tapAt == GameBoard::Merging;
        if (listen) WaitForSilence();
        Tap(kBoardX, kBoardY);
        EXPECT_EQ(board->mState, GameBoard::Results);
        EXPECT_TRUE(board->ResultsCountedUp());
        if (listen) {
            EXPECT_EQ(platform::AudioEngine::PlayingEffectCount(), 2) << "the completion and the new record";
        }
        EXPECT_EQ(gPlayerProfile.Record(0), record);
        EXPECT_EQ(gPlayerProfile.Stars(0), stars);
        EXPECT_EQ(gPlayerProfile.LevelsUnlocked(-1), unlocked);
        EXPECT_EQ(gPlayerProfile.TotalSolved(), solved);
    }
}

// Retry leads back to play in full the first time; afterwards a tap on the
// way back goes straight to play on the level started afresh.
TEST_F(QuickRetryTest, RetryWithATapGoesStraightToPlay)
{
    Levels({TwoMoves(), TwoMoves()});
    SeenRecord::SetSeen(SeenRecord::kResults);
    for (bool seen : {false, true}) {
        SCOPED_TRACE(seen ? "seen" : "first retry");
        Again(0);
        FramesUntil(GameBoard::Playing);
        PlayTwoMoves();
        Tap(kBoardX, kBoardY);
        ASSERT_TRUE(board->ResultsCountedUp());
        Tap(90 + 157, 438 + 55);  // retry
        ASSERT_EQ(board->mState, GameBoard::ResultsClosing);
        Frames(2);
        Tap(kBoardX, kBoardY);
        if (!seen) {
            EXPECT_EQ(board->mState, GameBoard::ResultsClosing);
            EXPECT_GT(FramesUntil(GameBoard::Playing), 100);
            EXPECT_TRUE(SeenRecord::HasSeen(SeenRecord::kRetry));
            continue;
        }
        EXPECT_EQ(board->mState, GameBoard::Playing);
        EXPECT_FALSE(board->mResultButtonsExist);
        EXPECT_EQ(board->mMoves, 0);
        EXPECT_EQ(PieceAt(*board, 0, 1), 1) << "the level from its start";
        EXPECT_EQ(board->mLevel, 0);
        EXPECT_EQ(gPlayerProfile.Level(), 0) << "the completion's step on is taken back";
    }
}

// Holding the map, or G, shows the goal at full size until let go; the
// touch lifts nothing, not even a piece of the column beside the map.
TEST_F(QuickRetryTest, TheGoalShowsWhileTheMapOrItsKeyIsHeld)
{
    LevelSketch beside = TwoMoves();
    beside.pieces[0] = ".......D";
    Levels({beside});
    Again(0);
    FramesUntil(GameBoard::Playing);
    const int mapLeft = board->mMapX + 2, mapTop = board->mMapY + 4;

    scene.onTouchBegan(static_cast<float>(mapLeft), static_cast<float>(640 - mapTop));
    Frames(12);
    EXPECT_FLOAT_EQ(board->mGoalAlpha, 1);
    EXPECT_FALSE(board->PieceLifted());
    scene.onTouchEnded(static_cast<float>(mapLeft), static_cast<float>(640 - mapTop));
    Frames(12);
    EXPECT_FLOAT_EQ(board->mGoalAlpha, 0);
    EXPECT_EQ(PieceAt(*board, 7, 0), PieceId('D'));

    KeyDown('G');
    Frames(3);
    EXPECT_GT(board->mGoalAlpha, 0);
    KeyUp('G');
    Frames(12);
    EXPECT_FLOAT_EQ(board->mGoalAlpha, 0);
}

// Solve after moves asks first: Cancel keeps the moves, Solve starts the
// solver over; without moves it solves at once, as always.
TEST_F(QuickRetryTest, SolveAfterMovesAsksFirst)
{
    const struct {
        const char* name;
        bool moved;
        int tapX;  // the answer tapped, 0 when no question comes
        bool solves;
    } cases[] = {
        {"moves, cancelled", true, 645, false}, {"moves, solved", true, 314, true}, {"no moves", false, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Levels({TwoMoves()});
        Again(0);
        FramesUntil(GameBoard::Playing);
        board->mState = GameBoard::Playing;
        if (c.moved) Drag(*board, 0, 1, 1, 1);
        scene.pushBoard();  // as the in-game menu does, closing with "solve"
        scene.setBoard(new Board(), false);
        scene.popBoard(1, true);
        if (c.tapX) {
            ASSERT_NE(scene.topBoard(), board) << "a question comes";
            Frames(60);
            Tap(c.tapX, 432);
            Frames(60);
        }
        ASSERT_EQ(scene.topBoard(), board);
        EXPECT_EQ(board->mSolveRequested || board->mState != GameBoard::Playing, c.solves);
        if (!c.solves) {
            EXPECT_EQ(board->mMoves, 1) << "the moves kept";
            EXPECT_EQ(PieceAt(*board, 2, 1), 1);
        }
        scene.safeDeleteBoards();
    }
}

// The redo control shows once there is something to redo and does it, as
// Ctrl+Y and Ctrl+Shift+Z do; plain Y does not.
TEST_F(QuickRetryTest, TheRedoControlAndKeysRedo)
{
    Levels({TwoMoves()});
    Again(0);
    FramesUntil(GameBoard::Playing);
    AlphaButton* redo = board->mRedoButton;
    const int redoX = redo->x() + redo->width() / 2, redoY = redo->y() + redo->height() / 2;
    const struct {
        const char* name;
        int key;
        unsigned modifiers;
        bool redoes;
    } ways[] = {{"the control", 0, 0, true},
                {"Ctrl+Y", 'Y', platform::kModCtrl, true},
                {"Ctrl+Shift+Z", 'Z', platform::kModCtrl | platform::kModShift, true},
                {"Y", 'Y', 0, false}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        Drag(*board, 0, 1, 1, 1);
        Frames(1);
        EXPECT_TRUE(redo->disabled()) << "nothing to redo yet";
        board->RequestUndo();
        Frames(20);
        ASSERT_EQ(PieceAt(*board, 0, 1), 1);
        EXPECT_FALSE(redo->disabled());
        EXPECT_FLOAT_EQ(board->mRedoAlpha, 1);
        if (w.key)
            KeyDown(w.key, w.modifiers);
        else
            Tap(redoX, redoY);
        Frames(20);
        EXPECT_EQ(PieceAt(*board, 2, 1), w.redoes ? 1 : 0);
        EXPECT_EQ(board->mMoves, w.redoes ? 1 : 0);
        if (w.redoes) {
            board->RequestUndo();
            Frames(20);
        }
        board->mRedoMoves.Clear();
    }
}

}  // namespace
