#include "puzzle/GameBoard.h"

#include "storage/PlayerProfile.h"

#include <cstdlib>
#include <cstring>

GameBoard::GameBoard(ModelOnly)
{
    InitModel();
}

void GameBoard::InitModel()
{
    mBoardID = kPuzzleBoardID;

    std::memset(mTarget, 0, sizeof mTarget);
    std::memset(mSolutionPiece, 0, sizeof mSolutionPiece);
    std::memset(mInSolution, 0, sizeof mInSolution);
    std::memset(mSolutionLinkRight, 0, sizeof mSolutionLinkRight);
    std::memset(mSolutionLinkDown, 0, sizeof mSolutionLinkDown);
    for (int y = 0; y < kGridHeight; ++y)
        for (int x = 0; x < kGridWidth; ++x) mTileVariant[x][y] = rand() % 8;
    mMapX = 818;
    mMapY = 77;
    mSolutionMoves = 0;
    mLevel = 0;
    mNextPieceID = 1;
    mGoldThreshold = mSilverThreshold = 0;
    mRecord = 0;
    mHasNextLevel = true;
    mFinishedBefore = false;
    mLevelRefused = false;
    mSolverSpeed = 8.0f;
    mState = Playing;

    mCarrying = false;
    mSettled = true;
    mSlideMode = kSlideAtRest;
    mPieceX = mPieceY = 0;
    mPieceXF = mPieceYF = 0;
    mTargetX = mTargetY = 0;
    mGrabDX = mGrabDY = 0;
    mGrabInCellX = mGrabInCellY = 0;
    mPickupX = mPickupY = -1;
    mLiftedPiece = 0;
    mLiftedType = -1;
    mLiftedColour = 0;
    mPickupCell = mCurrentCell = -1;
    mCarrySteps = -1;
    mMoves = 0;
    mShadowPiece = 0;
    mShadowImage = nullptr;
    mShadowX = mShadowY = 0;
    mShadowVisible = false;
    mGlintTimer = 0;

    mUndos = 0;
    mUndoRequested = false;
    mRevealedAtStart = 0;
    mHintHighlight = 255;
    mHintType = mHintX = mHintY = mHintColour = 0;
    mHintsUsed = 0;
    mResult = 0;

    mShownMoves = 0;
    mMoveFlipTimer = 0;
    mShownThreshold = 0;
    mGoldAlpha = mSilverAlpha = mBronzeAlpha = 0;
    mThresholdAlpha = 1;
    mTilesAlpha = 0;
    mMapAlpha = 0;
    mPlayTime = 0;
    mEffectTimer = 0;
    mFlySoundPlayed = false;
    mReplay = false;
    mFromHelp = false;
    mStartedWithTutorial = false;
    mSolveRequested = mRestartRequested = mRetryRequested = false;

    mTutorial = false;
    mHintTutorial = false;
    mTutorialStep = kStepWelcome;
    mBalloonState = kBalloonSteady;
    mBalloonAlpha = 0;
    mDemoSteps = 0;
    mMarkingAlpha = 0;

    CreatePieceTypes();
    ClearGrid();
}
