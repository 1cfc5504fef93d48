// Redo. Each undo keeps the move it took back, most recent first; a redo
// lifts that move's piece and slides it again through every cell where it
// came to rest during the run, at the speed of a finger, committing each
// cell as a drag does: the move counts once, for the level and the
// player's totals, and leaves the same undo steps as it did by hand.
#include "puzzle/GameBoard.h"

#include "base/Math.h"
#include "framework/Resources.h"
#include "storage/PlayerProfile.h"

std::vector<int32_t> GameBoard::FrontRunCells(int piece) const
{
    std::vector<int32_t> cells;
    for (Traverser<UndoStep> t(mUndoSteps); t.Valid() && t.Value().piece == piece; t.Next())
        cells.push_back(t.Value().cell);
    return cells;
}

bool GameBoard::FrontRunAsRedo(RedoMove* move) const
{
    if (mUndoSteps.IsEmpty()) return false;
    const int piece = mUndoSteps.First().piece;
    int cornerX, cornerY, type = 0, colour = 0;
    if (!FindPiece(piece, &cornerX, &cornerY, &type, &colour)) return false;
    const std::vector<int32_t> before = FrontRunCells(piece);
    move->piece = piece;
    move->cells.assign(before.rbegin(), before.rend());
    move->cells.push_back(cornerX + kGridWidth * cornerY);
    return true;
}

bool GameBoard::RedoOffered() const
{
    if (mRedoMoves.IsEmpty() || TutorialRuns()) return false;
    return mState == Intro || mState == Playing || mState == Undoing || mState == Redoing;
}

void GameBoard::RequestRedo()
{
    if (mRedoMoves.IsEmpty() || TutorialRuns() || (mState != Intro && mState != Playing) || PieceLifted()) return;
    RedoMove move = mRedoMoves.First();
    mRedoMoves.PopFirst();

    // The undo left the piece where its run began, and nothing has moved
    // since but back where it was lifted; anything else is a board the
    // moves no longer belong to.
    int cornerX, cornerY, type = 0, colour = 0;
    const bool inPlace = move.cells.size() >= 2 && FindPiece(move.piece, &cornerX, &cornerY, &type, &colour) &&
                         cornerX + kGridWidth * cornerY == move.cells.front();
    if (!inPlace) {
        mRedoMoves.Clear();
        return;
    }
    LiftPieceInBox(move.piece, cornerX, cornerY);
    const int end = move.cells.back();
    if (!LiftedFits(end % kGridWidth, end / kGridWidth, 0, 0)) {
        WriteLiftedCells(cornerX, cornerY);
        mRedoMoves.Clear();
        return;
    }

    mLiftedPiece = move.piece;
    mLiftedType = type;
    mLiftedColour = colour;
    mPickupCell = mCurrentCell = move.cells.front();
    mCarrySteps = 0;
    mSlideMode = kSlideAtRest;
    mTargetX = mPieceX;
    mTargetY = mPieceY;
    ClearPieceGlints();
    ShadowLiftedPiece();
    PlayEffect(IsLargePieceType(type) ? SOUND_PICK_UP_PIECE_2 : SOUND_PICK_UP_PIECE_1, 0.5f);
    mRedoPath = move.cells;
    mRedoNext = 1;
    mState = Redoing;
}

void GameBoard::UpdatePieceRedo(float step)
{
    mGlintTimer += step;
    if (mGlintTimer > 10) {
        mGlintTimer -= 10;
        MaybeAddPieceRandomGlint();
    }
    if (mRedoNext >= mRedoPath.size()) {
        FinishRedo();
        return;
    }
    // Between two resting cells the run slid straight; horizontally first
    // keeps to the grid whatever a resumed history holds.
    const int cell = mRedoPath[mRedoNext];
    const float targetX = static_cast<float>(kCellSize * (cell % kGridWidth));
    const float targetY = static_cast<float>(kCellSize * (cell / kGridWidth));
    const bool there =
        Approach(&mPieceXF, targetX, kSlideSpeed * step) && Approach(&mPieceYF, targetY, kSlideSpeed * step);
    mPieceX = static_cast<int>(mPieceXF);
    mPieceY = static_cast<int>(mPieceYF);
    if (!there) return;
    CommitCell(cell);
    if (++mRedoNext < mRedoPath.size()) return;
    FinishRedo();
}

// The piece is put down where the move ended, with the sound of a piece
// put down; a redo that completes the puzzle goes on to the merge.
void GameBoard::FinishRedo()
{
    // Saving settles a redo in motion: the cells not reached yet are
    // committed at once.
    for (; mRedoNext < mRedoPath.size(); ++mRedoNext) CommitCell(mRedoPath[mRedoNext]);
    if (!mRedoPath.empty()) {
        mPieceX = kCellSize * (mRedoPath.back() % kGridWidth);
        mPieceY = kCellSize * (mRedoPath.back() / kGridWidth);
        mPieceXF = static_cast<float>(mPieceX);
        mPieceYF = static_cast<float>(mPieceY);
    }
    mRedoPath.clear();
    mRedoNext = 0;
    mState = Playing;
    PlayPutDownSound(mLiftedType);
    PlacePiece(true);
}
