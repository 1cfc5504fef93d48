#include "puzzle/GameBoard.h"

#include "base/Math.h"
#include "framework/Resources.h"

#include <algorithm>

namespace {

// Pixels per step of the demonstration in the guided game.
constexpr float kDemonstrationSpeed = 2.0f;

}  // namespace

// Lifts the piece of the first remaining solution step. The solver replays
// the level's stored solution from its starting position.
void GameBoard::Solve()
{
    if (mSolution.IsEmpty()) return;
    mMoves += 1;

    int piece = mSolution.First().piece;
    int cornerX, cornerY, type = 0, colour = 0;
    if (!FindPiece(piece, &cornerX, &cornerY, &type, &colour)) {
        // A step for a piece that is not on the grid carries nothing there.
        cornerX = mSolution.First().cell % kGridWidth;
        cornerY = mSolution.First().cell / kGridWidth;
    }
    mLiftedPiece = piece;
    mLiftedType = type;
    mLiftedColour = colour;
    LiftPieceInBox(piece, cornerX, cornerY);
}

void GameBoard::UpdatePieceSolve(float step)
{
    if (mSolution.IsEmpty()) {
        // Nothing (left) to replay, as on a level stored without a solution:
        // the solve still ends, as a computer completion (the profile has
        // been told at the request), and the guided game's demonstration
        // hands over to the player.
        if (mTutorial)
            FinishDemonstration();
        else
            FinishSolving();
        return;
    }
    const SolutionStep s = mSolution.First();
    float speed = (mTutorial ? kDemonstrationSpeed : mSolverSpeed) * step;
    float targetX = static_cast<float>(kCellSize * (s.cell % kGridWidth));
    float targetY = static_cast<float>(kCellSize * (s.cell / kGridWidth));
    bool there = Approach(&mPieceXF, targetX, speed) && Approach(&mPieceYF, targetY, speed);
    mPieceX = static_cast<int>(mPieceXF);
    mPieceY = static_cast<int>(mPieceYF);
    if (!there) return;

    mSolution.PopFirst();
    if (mTutorial) {
        // The demonstration places two steps and counts them as one move.
        mDemoSteps += 1;
        if (mDemoSteps == 1) {
            PlacePiece(true);
            Solve();
            mMoves -= 1;
        } else {
            PlayPutDownSound(mLiftedType);
            PlacePiece(true);
            FinishDemonstration();
        }
        return;
    }

    // Consecutive steps of one piece are one uninterrupted trip.
    if (!mSolution.IsEmpty() && mSolution.First().piece == s.piece) return;
    PlayPutDownSound(mLiftedType);
    PlacePiece(true);
    if (!mSolution.IsEmpty())
        Solve();
    else
        FinishSolving();
}

void GameBoard::FinishSolving()
{
    mResult = -1;
    mState = Merging;
    MakeGridCompleteConnections();
    PlayEffect(SOUND_FLYING_PIECES_GLINT, 0.3f);
}

void GameBoard::FinishDemonstration()
{
    mState = Playing;
    mTutorialStep = kStepYourTurn;
    mBalloonState = kBalloonFadingIn;
}
