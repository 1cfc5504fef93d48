/*
 * Takes back the latest move, which is the run of steps for one piece at the front of mUndoSteps.
 * A request made before the board has settled is kept for later. Undo then either lifts the piece
 * and lets UpdatePieceUndo slide it from cell to cell, or drops the whole run at once and writes
 * the piece at its last cell. The finding and lifting helpers serve the solver too.
 */
#include "puzzle/GameBoard.h"

#include "base/Math.h"
#include "storage/PlayerProfile.h"

#include <algorithm>

namespace {

// Board pixels an undone piece covers per step on its way back.
constexpr float kUndoSpeed = 32.0f;

}  // namespace

// The corner is the top left of the piece's bounding box and need not be one of its cells: cells
// (3,1) and (2,2) give (2,1). When nothing is found the corner lies off the grid and type and
// colour stay as the caller set them, so check the result first.
bool GameBoard::FindPiece(int piece, int* cornerX, int* cornerY, int* type, int* colour) const
{
    bool found = false;
    *cornerX = kGridWidth;
    *cornerY = kGridHeight;
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            const Cell& cell = mGrid[x][y];
            if (cell.piece != piece) continue;
            if (!found) {
                *type = cell.type;
                *colour = cell.colour;
            }
            found = true;
            *cornerX = std::min(*cornerX, x);
            *cornerY = std::min(*cornerY, y);
        }
    }
    return found;
}

void GameBoard::LiftPieceInBox(int piece, int cornerX, int cornerY)
{
    mCarrying = false;
    // Cells of an earlier piece would otherwise stay in the buffer beside the new ones.
    ClearLifted();
    for (int i = 0; i < kPieceBox; ++i) {
        for (int j = 0; j < kPieceBox; ++j) {
            int x = cornerX + i, y = cornerY + j;
            if (!InsideGrid(x, y) || mGrid[x][y].piece != piece) continue;
            mLifted[i][j] = mGrid[x][y];
            mGrid[x][y].Reset();
        }
    }
    mPieceX = kCellSize * cornerX;
    mPieceY = kCellSize * cornerY;
    // The float position carries the fractions of a slide, which the integer one drops.
    mPieceXF = static_cast<float>(mPieceX);
    mPieceYF = static_cast<float>(mPieceY);
}

void GameBoard::RequestUndo()
{
    if ((mState != Intro && mState != Playing) || mCarrying) return;
    if (!mSettled) {
        mUndoRequested = true;
        return;
    }
    TakeBackMove();
}

void GameBoard::TakeBackMove()
{
    if (!mUndoSteps.IsEmpty()) {
        mUndos += 1;
        gPlayerProfile.IncTotalUndos();
    }
    Undo();
}

void GameBoard::Undo()
{
    // A lifted or moving piece is in the lifted-piece buffer, which the undo
    // is about to fill with another.
    if (mUndoSteps.IsEmpty() || PieceLifted()) return;
    // Must come before either way below, since both remove the run from mUndoSteps.
    RedoMove redo;
    if (FrontRunAsRedo(&redo)) mRedoMoves.PushFront(redo);
    mMoves -= 1;
    HideShadow();
    mShadowPiece = 0;

    int piece = mUndoSteps.First().piece;
    if (gPlayerProfile.AnimatedUndos()) {
        // The piece slides back through every cell where it came to rest.
        if (mState != Solving) mState = Undoing;
        int cornerX, cornerY, type = 0, colour = 0;
        if (FindPiece(piece, &cornerX, &cornerY, &type, &colour)) {
            mLiftedType = type;
            mLiftedColour = colour;
        } else {
            // With no cell on the grid, the slide starts at the first step's own cell. Cells count
            // along the rows: on a grid 8 wide, 19 is x 3, y 2.
            cornerX = mUndoSteps.First().cell % kGridWidth;
            cornerY = mUndoSteps.First().cell / kGridWidth;
        }
        LiftPieceInBox(piece, cornerX, cornerY);
        return;
    }

    int cell = mUndoSteps.First().cell;
    mUndoSteps.PopFirst();
    // Only the run's last cell matters here: steps to 12, 11 and 10 of one piece put it straight
    // at 10, and the next piece's steps stay for another undo.
    while (!mUndoSteps.IsEmpty() && mUndoSteps.First().piece == piece) {
        cell = mUndoSteps.First().cell;
        mUndoSteps.PopFirst();
    }
    PickUpPieceFastUndo(piece);
    WriteLiftedCells(cell % kGridWidth, cell / kGridWidth);
}

void GameBoard::UpdatePieceUndo(float step)
{
    if (mUndoSteps.IsEmpty()) {
        mState = Playing;
        PlacePiece(true);
        return;
    }
    const UndoStep s = mUndoSteps.First();
    float targetX = static_cast<float>(kCellSize * (s.cell % kGridWidth));
    float targetY = static_cast<float>(kCellSize * (s.cell / kGridWidth));
    // The second call runs only once the first reports arrival, so the piece travels along x
    // before y.
    bool there = Approach(&mPieceXF, targetX, kUndoSpeed * step) && Approach(&mPieceYF, targetY, kUndoSpeed * step);
    mPieceX = static_cast<int>(mPieceXF);
    mPieceY = static_cast<int>(mPieceYF);
    if (!there) return;

    mUndoSteps.PopFirst();
    // The same piece has further to go, so it stays lifted and heads for the next cell on the next
    // update.
    if (!mUndoSteps.IsEmpty() && mUndoSteps.First().piece == s.piece) return;
    mLiftedPiece = 0;
    // Playing before the placement, so that an undo that completes the
    // puzzle goes on to the merge like any other completing move.
    mState = Playing;
    PlacePiece(true);
}

void GameBoard::PickUpPieceFastUndo(int piece)
{
    mCarrying = false;
    ClearLifted();
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            if (mGrid[x][y].piece != piece) continue;
            int cornerX, cornerY;
            MarkPieceAt(x, y, &cornerX, &cornerY);
            LiftMarkedCells(cornerX, cornerY);
            // One cell is enough to mark and lift the whole piece, so the scan ends here; a piece
            // not on the grid leaves the buffer cleared.
            return;
        }
    }
}
