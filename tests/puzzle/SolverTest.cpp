/*
 * Checks how the board plays a stored solution by itself. StartSolving sets the state and calls
 * Solve, which lifts the first piece; UpdatePiece then carries it, places it and goes on to the
 * next trip until the state becomes Merging. A step pairs a piece number, A being 1, with a target
 * cell counted along rows of eight, so 10 is column 2 of row 1.
 */
#include "tests/puzzle/PuzzleFixture.h"

using Solver = PuzzleTest;

namespace {

void StartSolving(GameBoard& board)
{
    board.mState = GameBoard::Solving;
    board.Solve();
}

}  // namespace

TEST_F(Solver, StepsOfOnePieceAreOneTripAndEachTripOneMove)
{
    LevelSketch level;
    level.pieces = {"..C", "", "", "", "", ".....E"};
    // C goes through cell 10 to 12, which is (4, 1), in one trip, and E then goes to 40, which is
    // (0, 5). Three steps therefore make two moves.
    level.steps = {{3, 10}, {3, 12}, {5, 40}};
    auto board = Play(level);
    StartSolving(*board);
    EXPECT_EQ(board->mMoves, 1);
    EXPECT_EQ(PieceAt(*board, 2, 0), 0) << "the piece is lifted for its trip";

    bool placedOnTheWay = false;
    for (int i = 0; i < 2000 && board->mState == GameBoard::Solving; ++i) {
        board->UpdatePiece(kFrame);
        placedOnTheWay = placedOnTheWay || PieceAt(*board, 2, 1) == 3;
    }
    EXPECT_FALSE(placedOnTheWay) << "cell 10 is passed without stopping";
    EXPECT_EQ(PieceAt(*board, 4, 1), 3);
    EXPECT_EQ(PieceAt(*board, 0, 5), 5);
    EXPECT_EQ(board->mMoves, 2);
    EXPECT_EQ(board->mResult, -1);
    EXPECT_EQ(board->mState, GameBoard::Merging);
}

TEST_F(Solver, ThePieceMovesHorizontallyFirstAtTheSolversSpeed)
{
    LevelSketch level;
    level.pieces = {"A......B"};
    // Forty steps alternate between A to (6, 5) and B to (7, 5). A's first target lies both right
    // and down, so an unchanged y after one frame shows that x goes first.
    for (int i = 0; i < 40; ++i) level.steps.push_back(i % 2 ? std::make_pair(2, 47) : std::make_pair(1, 46));
    auto board = Play(level);
    ASSERT_FLOAT_EQ(board->mSolverSpeed, 12.0f);
    StartSolving(*board);
    board->UpdatePiece(kFrame);
    EXPECT_NEAR(board->mPieceXF, 12.0f * kFrame, 1e-3);
    EXPECT_EQ(board->mPieceY, 0);
}

TEST_F(Solver, APieceAlreadyOnItsTargetIsPlacedAtOnce)
{
    LevelSketch level;
    level.pieces = {"", ".A", "", "", "", "B"};
    // Cell 9 is (1, 1), where A already stands, so a single frame both places A and lifts B.
    level.steps = {{1, 9}, {2, 41}};
    auto board = Play(level);
    StartSolving(*board);
    board->UpdatePiece(kFrame);
    EXPECT_EQ(PieceAt(*board, 1, 1), 1);
    EXPECT_EQ(PieceAt(*board, 0, 5), 0) << "the next piece is on its way";
}

// A level stored without a solution still ends the solve, as a completion by
// the computer, instead of waiting for a step that never comes.
TEST_F(Solver, AnEmptySolutionEndsAsAComputerCompletion)
{
    LevelSketch level;
    level.pieces = {"A"};
    auto board = Play(level);
    StartSolving(*board);
    EXPECT_EQ(board->mMoves, 0);
    board->UpdatePiece(kFrame);
    EXPECT_EQ(board->mState, GameBoard::Merging);
    EXPECT_EQ(board->mResult, -1);
    EXPECT_EQ(PieceAt(*board, 0, 0), 1);
}

TEST_F(Solver, TheGuidedDemonstrationPlacesTwoStepsAsOneMove)
{
    LevelSketch level;
    level.pieces = {"A.B"};
    // The third step must remain: the demonstration uses up two steps, returns to Playing and
    // leaves a count of 1.
    level.steps = {{1, 8}, {2, 11}, {1, 0}};
    auto board = Play(level);
    board->mTutorial = true;
    board->mTutorialStep = 2;
    StartSolving(*board);
    board->UpdatePiece(kFrame);
    EXPECT_NEAR(board->mPieceYF, 2.0f * kFrame, 1e-3) << "the demonstration moves slowly";
    UntilPlaced(*board);
    EXPECT_EQ(board->mState, GameBoard::Playing);
    EXPECT_EQ(board->mTutorialStep, 3);
    EXPECT_EQ(board->mBalloonState, 0);
    EXPECT_EQ(board->mMoves, 1);
    EXPECT_EQ(PieceAt(*board, 0, 1), 1);
    EXPECT_EQ(PieceAt(*board, 3, 1), 2);
    EXPECT_EQ(board->mSolution.Count(), 1);
}
