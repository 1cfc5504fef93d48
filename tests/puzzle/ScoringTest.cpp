/*
 * Checks what completing a level does to the board and to the player's profile: how the move count
 * turns into a result, when the board counts as complete, which record and stars are kept, and how
 * same-coloured neighbours join. The scoring tests play a sketched level, drag pieces to their
 * targets and then read the board and gPlayerProfile. The merge tests skip the play: Merged builds
 * a board and makes its connections directly, and UpdateMerging then advances the joining frame by
 * frame.
 */
#include "tests/puzzle/PuzzleFixture.h"

// The merge after a completed level: a board of the pieces given, with the
// borders between same-coloured neighbours made.
class Scoring : public PuzzleTest {
protected:
    std::unique_ptr<GameBoard> Merged(std::vector<std::string> pieces, std::vector<PieceDef> defs)
    {
        LevelSketch level;
        level.pieces = std::move(pieces);
        level.defs = std::move(defs);
        auto board = Play(level);
        // Called directly, so the new borders can be examined before any frame of the merge has
        // run and without a completed level leading to it.
        board->MakeGridCompleteConnections();
        return board;
    }
};

namespace {

// Piece A (colour 0) one cell left of its target; a second level after it.
LevelSketch OneMoveLevel()
{
    LevelSketch level;
    level.pieces = {"A", "", "", "", "", ".......B"};
    level.defs = {{'B', 6, 0}};
    level.targets = {".0", "", "", "", "", ".......X"};
    return level;
}

}  // namespace

TEST_F(Scoring, ResultAgainstTheThresholds)
{
    LevelSketch level;
    level.pieces = {"A"};
    level.targets = {".0"};
    auto board = Play(level);
    Drag(*board, 0, 0, 1, 0);
    const struct {
        int gold, silver, moves, result;
    } cases[] = {
        {0, 0, 0, 3},                // no thresholds: gold only without a move
        {0, 0, 1, 1}, {5, 8, 5, 3},  // equal to gold is gold
        {5, 8, 6, 2},                // one above is silver
        {5, 8, 8, 2}, {5, 8, 9, 1},
    };
    // IsCompleted works out mResult again from the moves and thresholds on each call, so one
    // solved board serves all the cases, and the call has to come before mResult is read. Against
    // 5/8, 6 moves are above 5 but not above 8, which gives 2, while 9 moves are above both and
    // give 1.
    for (const auto& c : cases) {
        board->mGoldThreshold = c.gold;
        board->mSilverThreshold = c.silver;
        board->mMoves = c.moves;
        ASSERT_TRUE(board->IsCompleted());
        EXPECT_EQ(board->mResult, c.result) << c.moves << " moves against " << c.gold << "/" << c.silver;
    }
}

TEST_F(Scoring, EveryMarkedCellNeedsItsColourAndObstaclesTheirPlace)
{
    LevelSketch level;
    level.pieces = {"A.B", "C"};
    level.defs = {{'A', 0, 0}, {'B', 1, 0}, {'C', 6, 0}};
    level.targets = {"01", "X"};
    auto board = Play(level);
    EXPECT_FALSE(board->IsCompleted());
    Drag(*board, 2, 0, 1, 0);
    EXPECT_TRUE(board->IsCompleted());
    // Grid indices are [x][y], so this is the cell B was dragged to. The colour goes back to 1
    // before the obstacle's cell is emptied; otherwise the last check would still pass because of
    // the wrong colour.
    board->mGrid[1][0].colour = 2;
    EXPECT_FALSE(board->IsCompleted()) << "a jewel of another colour";
    board->mGrid[1][0].colour = 1;
    board->mGrid[0][1].piece = 0;
    EXPECT_FALSE(board->IsCompleted()) << "an obstacle's place left empty";
}

TEST_F(Scoring, CompletingALevelRecordsItInTheProfile)
{
    mFolders.AddLevel('e', 1, OneMoveLevel());
    mFolders.SetStars("e1 3 1\n");
    auto board = Play(OneMoveLevel());
    // The single move below earns 3 only if it is within this threshold, so the test stops here if
    // the stars text did not reach the board.
    ASSERT_EQ(board->mGoldThreshold, 1);

    Drag(*board, 0, 0, 1, 0);
    EXPECT_EQ(board->mState, GameBoard::Merging);
    EXPECT_EQ(board->mResult, 3);
    EXPECT_TRUE(board->mUndoSteps.IsEmpty());
    EXPECT_EQ(board->mRecord, 0) << "the board keeps the old record for the panel";
    gPlayerProfile.SetLevel(0);
    EXPECT_EQ(gPlayerProfile.Record(0), 1);
    EXPECT_EQ(gPlayerProfile.Stars(0), 3);
    EXPECT_EQ(gPlayerProfile.TotalSolved(), 1);
    EXPECT_EQ(gPlayerProfile.LevelsUnlocked(0), 2);
}

TEST_F(Scoring, APlayersResultReplacesTheComputersWithoutCountingASolve)
{
    mFolders.AddLevel('e', 1, OneMoveLevel());
    auto board = Play(OneMoveLevel());
    // -1 is the value a solve by the computer leaves, as mResult does after a solver run. It
    // already counts as having stars, so the player's 1 replaces it, but TotalSolved stays 0 and
    // no further level opens. The level is started again after the profile has been changed.
    gPlayerProfile.SetStars(0, -1);
    board = StartLevel(0);
    Drag(*board, 0, 0, 1, 0);
    EXPECT_EQ(board->mResult, 1);
    gPlayerProfile.SetLevel(0);
    EXPECT_EQ(gPlayerProfile.Stars(0), 1);
    EXPECT_EQ(gPlayerProfile.TotalSolved(), 0);
    EXPECT_EQ(gPlayerProfile.LevelsUnlocked(0), 1) << "the level had stars, so nothing new is unlocked";
}

TEST_F(Scoring, AReplayThatIsNoBetterKeepsRecordAndStars)
{
    auto board = Play(OneMoveLevel());
    gPlayerProfile.SetRecord(0, 1);
    gPlayerProfile.SetStars(0, 3);
    board = StartLevel(0);
    // The detour takes three drags, but they all move the same piece in a row and count as one
    // move. That equals the record of 1 without beating it.
    Drag(*board, 0, 0, 0, 2);
    Drag(*board, 0, 2, 1, 2);
    Drag(*board, 1, 2, 1, 0);
    EXPECT_EQ(board->mState, GameBoard::Merging);
    EXPECT_EQ(board->mMoves, 1) << "one piece's run";
    EXPECT_EQ(gPlayerProfile.Record(0), 1);
    EXPECT_EQ(gPlayerProfile.Stars(0), 3);
}

TEST_F(Scoring, NewBordersJoinInReadingOrder)
{
    // In reading order A-B is the first new horizontal border and E-F the second, so they wait 25
    // and 50. Both sides of a border hold the same delay.
    auto board =
        Merged({"AB", "CD", "", "EF"}, {{'A', 1, 0}, {'B', 1, 0}, {'C', 1, 0}, {'D', 2, 0}, {'E', 3, 0}, {'F', 3, 0}});
    const Cell& a = board->mGrid[0][0];
    EXPECT_FLOAT_EQ(a.linkDelay[kRight], 25);
    EXPECT_FLOAT_EQ(board->mGrid[1][0].linkDelay[kLeft], 25);
    EXPECT_FLOAT_EQ(a.linkFade[kRight], 0);
    EXPECT_FLOAT_EQ(board->mGrid[0][3].linkDelay[kRight], 50);
    EXPECT_EQ(board->mGrid[1][0].link[kDown], 0) << "B and D differ in colour";
    // A vertical border that no horizontal one reaches starts at once.
    EXPECT_EQ(a.link[kDown], 1);
    // A's right border waits 25, yet A's down border does not take that delay. In the next test it
    // is the cell on the right of the new border that passes the delay to its vertical one.
    EXPECT_FLOAT_EQ(a.linkDelay[kDown], 0);
    EXPECT_FLOAT_EQ(a.linkFade[kDown], 0);
}

TEST_F(Scoring, AVerticalBorderBesideANewOneJoinsWithIt)
{
    auto board = Merged({".B", "AC"}, {{'A', 1, 0}, {'B', 1, 0}, {'C', 1, 0}});
    // A's right border is the first new one; C's up border gets its delay.
    EXPECT_FLOAT_EQ(board->mGrid[0][1].linkDelay[kRight], 25);
    EXPECT_FLOAT_EQ(board->mGrid[1][1].linkDelay[kUp], 25);
    EXPECT_FLOAT_EQ(board->mGrid[1][0].linkDelay[kDown], 25);
}

TEST_F(Scoring, MergeAnimationRunsUntilEveryBorderHasJoined)
{
    auto board = Merged({"AABB", "AABB"}, {{'A', 4, 7}, {'B', 4, 7}});
    // UpdateMerging returns true while borders are still joining. The cap of 1000 ends the loop if
    // that never stops, and the upper check below then fails.
    int frames = 0;
    while (board->UpdateMerging(kFrame) && frames < 1000) ++frames;
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 1000);
    // All directions of all eight cells are checked, so borders inside a piece and those on the
    // block's outer edge must also end at 1.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            for (int d = 0; d < kDirections; ++d) EXPECT_FLOAT_EQ(board->mGrid[x][y].linkFade[d], 1.0f);
        }
    }
    // The new 2 x 2 block in the middle has its centre now.
    EXPECT_FLOAT_EQ(board->mGrid[1][0].centreFade, 1.0f);
}

TEST_F(Scoring, ABoardWithoutSameColouredNeighboursHasNothingToMerge)
{
    // The two cells of C belong to one piece, so the border between them is not a new one and
    // gives the merge nothing to animate.
    auto board = Merged({"AB", "CC"}, {{'A', 1, 0}, {'B', 2, 0}, {'C', 3, 1}});
    EXPECT_FALSE(board->UpdateMerging(kFrame));
}
