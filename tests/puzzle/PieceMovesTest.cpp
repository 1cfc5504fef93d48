/*
 * Plays small sketched boards by touch and frame, then reads the board's own fields to check
 * lifting, sliding, stopping, shadows and move counting. A press lifts a piece, and the piece then
 * travels towards the finger as UpdatePiece runs. A lift can outlast the finger, so the tests wait
 * for rest or placement before they look at the grid. Undo steps and moves are counted
 * differently: a step for each straight slide, a move for each run of one piece.
 */
#include "tests/puzzle/PuzzleFixture.h"

#include <vector>

using PieceMoves = PuzzleTest;

TEST_F(PieceMoves, TouchPointsAddressCellsWithTheEdgeAllowances)
{
    LevelSketch level;
    level.pieces = {".......D", "", "", "", "", ".......C"};
    level.notes = {{PieceId('C'), 12}};
    // The lock goes bottom-left because the sketch needs both right corners: D at (7, 0) is the
    // piece a tolerant touch at x = 800 might have found, and C at (7, 5) is the one to lift.
    auto board = Play(sketches::Locked(level, sketches::Corner::kBottomLeft));
    EXPECT_FALSE(board->PickUpPiece(800, 0, true)) << "past the right column is nothing, even nearby";
    EXPECT_FALSE(board->PickUpPiece(700, 672, true)) << "below the allowance of the bottom row";
    ASSERT_TRUE(board->PickUpPiece(790, 600, false)) << "(790, 600) is cell (7, 5)";
    EXPECT_EQ(board->mLiftedPiece, PieceId('C'));
    EXPECT_EQ(board->mPickupCell, CellIndex(7, 5));
    EXPECT_EQ(PieceAt(*board, 7, 5), 0) << "the lifted piece leaves the grid";
    EXPECT_EQ(board->mPieceInfos.First().shown, 0) << "its note marks it touched";
}

TEST_F(PieceMoves, TheShadowStaysWherePieceFirstLeftWhileItIsShown)
{
    LevelSketch level;
    level.pieces = {"A", "", "B"};
    // A def is letter, colour, type. B gets type 9 so that the last check reads another entry of
    // mPieceTypes than A's.
    level.defs = {{'A', 0, 0}, {'B', 0, 9}};
    auto board = Play(level);
    Drag(*board, 0, 0, 2, 0);
    EXPECT_FALSE(board->mShadowVisible) << "shadows are off";

    gPlayerProfile.SetShowShadows(true);
    Drag(*board, 2, 0, 4, 0);
    ASSERT_TRUE(board->mShadowVisible);
    // Column 2 is where this drag lifted A. Its run began at column 0, but no shadow was shown
    // then.
    EXPECT_EQ(board->mShadowX, 2 * kCellSize + 22);
    EXPECT_EQ(board->mShadowImage, board->mPieceTypes[0].glow);
    Drag(*board, 4, 0, 6, 0);
    EXPECT_EQ(board->mShadowX, 2 * kCellSize + 22) << "lifted again: the shadow stays";
    Press(*board, 0, 2);
    EXPECT_EQ(board->mShadowPiece, PieceId('B'));
    EXPECT_EQ(board->mShadowY, 2 * kCellSize + 22);
    EXPECT_EQ(board->mShadowImage, board->mPieceTypes[9].glow);
}

TEST_F(PieceMoves, NearbyToleranceOnlyWhenTheTouchBeginsThere)
{
    LevelSketch level;
    level.pieces = {"", "", "..B"};
    auto board = Play(level);
    // 30 pixels right of B's cell, inside the empty cell (3, 2).
    int sx = kBoardOriginX + 3 * kCellSize + 30, sy = ScreenY(2);

    board->PieceTouchMoved(sx, sy);
    EXPECT_FALSE(board->mCarrying) << "a sliding finger gets no tolerance";

    board->PieceTouchBegan(sx, sy);
    EXPECT_TRUE(board->mCarrying);
    EXPECT_EQ(board->mLiftedPiece, PieceId('B'));
    // The grab offset is measured in the touched cell (3, 2), not from the left edge of B's cell,
    // which would give kCellSize + 30.
    EXPECT_EQ(board->mGrabInCellX, 30);
}

TEST_F(PieceMoves, NearbyTiesGoToThePieceAbove)
{
    LevelSketch level;
    // A at (3, 1) is directly above the empty cell and B at (2, 2) directly to its left, so a
    // touch 20 pixels in from both edges is equally near to each.
    level.pieces = {"", "...A", "..B."};
    auto board = Play(level);
    int cellX = 0, cellY = 0;
    // 20 from the top edge and 20 from the left edge of the empty cell (3, 2).
    ASSERT_TRUE(board->AnyPieceClose(3 * kCellSize + 20, 2 * kCellSize + 20, &cellX, &cellY));
    EXPECT_EQ(cellX, 3);
    EXPECT_EQ(cellY, 1);
    // Nothing within 48 pixels.
    EXPECT_FALSE(board->AnyPieceClose(3 * kCellSize + 60, 2 * kCellSize + 60, &cellX, &cellY));
}

TEST_F(PieceMoves, ObstaclesAndBoxedInPiecesCannotBeLifted)
{
    LevelSketch level;
    level.pieces = {"ABC.....", "D.......", "", "", "", "....E.FF"};
    // Colour 6 makes C an obstacle. The cells to its right and below are free, so nothing but the
    // colour holds it. The lock goes top-right because F fills the bottom-right corner.
    level.defs = {{'C', 6, 0}};
    auto board = Play(sketches::Locked(level, sketches::Corner::kTopRight));
    const struct {
        char piece;
        bool moveable;
    } cases[] = {
        {'A', false},  // the corner, held in by B and D
        {'B', true},   // free below
        {'C', false},  // an obstacle
        {'D', true},   // free to the right and below
        {'F', true},   // free above and to the left
    };
    for (const auto& c : cases) EXPECT_EQ(board->IsMoveable(PieceId(c.piece)), c.moveable) << c.piece;
    Press(*board, 0, 0);
    EXPECT_FALSE(board->mCarrying) << "boxed in, and the touch on it takes no neighbour";
    Press(*board, 2, 0);
    EXPECT_FALSE(board->mCarrying);
}

TEST_F(PieceMoves, DiagonalDragGoesHorizontallyFirst)
{
    LevelSketch level;
    level.pieces = {"", ".A...F"};
    level.defs = {{'F', 6, 0}};
    auto board = Play(level);
    Press(*board, 1, 1);
    MoveTo(*board, 5, 3);  // the obstacle stops the horizontal slide at column 4

    std::vector<std::pair<int, int>> path;
    // Being settled is not enough to end the loop, which has to run on until the piece rests at
    // row 3; 200 frames is the limit if it never does.
    for (int i = 0; i < 200 && !(board->mSettled && board->mPieceY == 3 * kCellSize); ++i) {
        board->UpdatePiece(kFrame);
        path.push_back({board->mPieceX, board->mPieceY});
    }
    ASSERT_EQ(path.back(), std::make_pair(4 * kCellSize, 3 * kCellSize));
    // While y is still row 1, x may have any value; from the first pixel downwards it has to be
    // column 4.
    for (auto [x, y] : path) {
        if (y != kCellSize) {
            EXPECT_EQ(x, 4 * kCellSize) << "moved down before the horizontal slide ended";
        }
    }

    // One undo step per straight slide: the start, then where the
    // horizontal slide ended.
    ASSERT_EQ(board->mUndoSteps.Count(), 2);
    EXPECT_EQ(board->mUndoSteps.At(0)->cell, CellIndex(4, 1));
    EXPECT_EQ(board->mUndoSteps.At(1)->cell, CellIndex(1, 1));
    EXPECT_EQ(board->mMoves, 1);
    Release(*board, 5, 3);
    UntilPlaced(*board);
    EXPECT_EQ(PieceAt(*board, 4, 3), PieceId('A'));
}

TEST_F(PieceMoves, MovesCountRunsOfOnePiece)
{
    LevelSketch level;
    level.pieces = {"A", "", "B"};
    const struct {
        const char* name;
        std::vector<char> order;
        int moves;
    } cases[] = {
        {"A, A", {'A', 'A'}, 1},
        {"A, B, A", {'A', 'B', 'A'}, 3},
        {"A, B, B", {'A', 'B', 'B'}, 2},
    };
    for (const auto& c : cases) {
        auto board = Play(level);
        int column[2] = {0, 0};
        for (char piece : c.order) {
            int row = piece == 'A' ? 0 : 2;
            int& x = column[piece - 'A'];
            Drag(*board, x, row, x + 1, row);
            ++x;
        }
        EXPECT_EQ(board->mMoves, c.moves) << c.name;
        EXPECT_EQ(board->mUndoSteps.Count(), static_cast<int>(c.order.size())) << c.name;
    }
    // 2 is the count of the last case alone. All three would add up to 1 + 3 + 2 = 6, but each
    // Play loads the profile again.
    EXPECT_EQ(gPlayerProfile.TotalMoves(), 2) << "the profile counts each counted move";
}

TEST_F(PieceMoves, BringingAPieceBackToWhereItsRunBeganCancelsTheRun)
{
    LevelSketch level;
    level.pieces = {"B", "", ".A"};
    auto board = Play(level);
    gPlayerProfile.SetShowShadows(true);
    Drag(*board, 0, 0, 0, 1);  // another piece's move first
    ASSERT_EQ(board->mMoves, 1);

    Press(*board, 1, 2);
    EXPECT_TRUE(board->mShadowVisible);
    MoveTo(*board, 3, 2);
    UntilRest(*board);
    EXPECT_EQ(board->mMoves, 2);
    MoveTo(*board, 1, 2);
    UntilRest(*board);
    // One step is B's and two are A's, there and back. Resting on the start cell under the finger
    // cancels nothing yet; that happens when the piece is put down.
    EXPECT_EQ(board->mUndoSteps.Count(), 3) << "one step per slide";
    Release(*board, 1, 2);
    UntilPlaced(*board);

    EXPECT_EQ(board->mMoves, 1);
    EXPECT_EQ(board->mUndoSteps.Count(), 1);
    EXPECT_EQ(board->mUndoSteps.First().piece, PieceId('B'));
    EXPECT_FALSE(board->mShadowVisible);
    EXPECT_EQ(PieceAt(*board, 1, 2), PieceId('A'));
}

TEST_F(PieceMoves, ARunIsCancelledAlsoAcrossLifts)
{
    LevelSketch level;
    level.pieces = {"A"};
    auto board = Play(level);
    Drag(*board, 0, 0, 2, 0);
    Drag(*board, 2, 0, 2, 3);
    ASSERT_EQ(board->mMoves, 1);
    // This drag ends at (2, 0), where the second lift began but not the run. The fourth ends at
    // (0, 0), where the run began, and so all four drags together count as no move.
    Drag(*board, 2, 3, 2, 0);
    Drag(*board, 2, 0, 0, 0);
    EXPECT_EQ(board->mMoves, 0);
    EXPECT_TRUE(board->mUndoSteps.IsEmpty());
}

TEST_F(PieceMoves, AFingerLiftedMidSlideLetsThePieceFinish)
{
    LevelSketch level;
    level.pieces = {"A"};
    auto board = Play(level);
    Press(*board, 0, 0);
    MoveTo(*board, 5, 0);
    Frames(*board, 8);
    // With the piece on a cell boundary, the checks below would not show a slide that outlives its
    // finger.
    ASSERT_NE(board->mPieceX % kCellSize, 0) << "the piece is between cells";
    Release(*board, 5, 0);
    EXPECT_FALSE(board->mCarrying);
    EXPECT_FALSE(board->mSettled);
    UntilPlaced(*board);
    EXPECT_EQ(PieceAt(*board, 5, 0), PieceId('A'));
    EXPECT_EQ(PieceAt(*board, 0, 0), 0);
    EXPECT_EQ(board->mMoves, 1);
    EXPECT_EQ(board->mUndoSteps.Count(), 1) << "a slide through several cells is one step";
}

TEST_F(PieceMoves, PiecesSlideAroundNothingAndStopAtEdgesAndPieces)
{
    LevelSketch level;
    level.pieces = {"AA..B"};
    level.defs = {{'A', 0, 1}};
    auto board = Play(level);
    // The finger holds A by its right cell, which stops at column 3 in front of B, so the left
    // cell ends at column 2.
    Drag(*board, 1, 0, 7, 0);  // stopped by B
    EXPECT_EQ(PieceAt(*board, 2, 0), PieceId('A'));
    EXPECT_EQ(PieceAt(*board, 3, 0), PieceId('A'));
    Drag(*board, 2, 0, 2, 9);  // stopped by the bottom edge
    EXPECT_EQ(PieceAt(*board, 2, 5), PieceId('A'));
    EXPECT_EQ(board->mGrid[2][5].link[kRight], 1) << "the links travel with the piece";
    EXPECT_EQ(PieceAt(*board, 2, 0), 0);
}

TEST_F(PieceMoves, ATouchLiftsNothingOutsidePlayOrWhileAPieceMoves)
{
    LevelSketch level;
    level.pieces = {"A.B"};
    auto board = Play(level);
    board->mState = GameBoard::Entering;
    Press(*board, 0, 0);
    EXPECT_FALSE(board->mCarrying);

    // Intro allows a lift, unlike Entering. No frame runs between A's release and the press on B,
    // so A is still on its way then.
    board->mState = GameBoard::Intro;
    Press(*board, 0, 0);
    MoveTo(*board, 0, 3);
    Release(*board, 0, 3);
    Press(*board, 2, 0);
    EXPECT_EQ(board->mLiftedPiece, PieceId('A')) << "B waits until A has settled";
    UntilPlaced(*board);
    Press(*board, 2, 0);
    EXPECT_EQ(board->mLiftedPiece, PieceId('B'));
}
