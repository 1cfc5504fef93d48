// The puzzle board's frame update: the state machine that lets levels fly
// in and out, serves the menu's requests, runs the merge and the results,
// and keeps the move indicator and the counters rolling.
#include "puzzle/GameBoard.h"

#include "base/Math.h"
#include "framework/Resources.h"
#include "framework/Transition.h"
#include "storage/PlayerProfile.h"
#include "storage/TextUtils.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/ParticleManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps between two rolls of the move counter and of the threshold.
constexpr float kFlipInterval = 15.0f;
// Fade of the redo control, per step.
constexpr float kControlFade = 0.1f;

}  // namespace

Board* GameBoard::UpdateF(float step)
{
    // Any state off the way back from Retry ends it (its landing notes it).
    if (mState != ResultsClosing && mState != Leaving && mState != Entering && mState != Intro) mRetrying = false;
    if (mButtons) mButtons->UpdateF(step);
    for (ParticleManager* p : {mResultParticles, mPieceParticles, mBoardParticles})
        if (p) p->update(step);

    if (mState == Intro || mState == Playing) {
        mMapAlpha = Raise(mMapAlpha, 0.012f * step);
        if (!TutorialRuns()) SetUndoButtonEnabled(!mUndoSteps.IsEmpty());
    }
    UpdateGoal(step);
    // Shown while a redo is offered, pressed only in play.
    const bool redoOffered = RedoOffered();
    SetRedoButtonEnabled(redoOffered && (mState == Intro || mState == Playing));
    mRedoAlpha = redoOffered ? Raise(mRedoAlpha, kControlFade * step) : Lower(mRedoAlpha, kControlFade * step);

    mThresholdFlipTimer += step;
    if (mThresholdFlipTimer > kFlipInterval) {
        mThresholdFlipTimer -= kFlipInterval;
        bool frozen = mState == Solving || mState == Results || mState == ResultsClosing || mState == SolveFlyOut ||
                      mState == SolveFlyIn;
        if (!frozen) {
            int target = mShownMoves > mGoldThreshold ? mSilverThreshold : mGoldThreshold;
            mShownThreshold = numberFlip(mShownThreshold, target);
        }
    }

    UpdateMoveIndicator(step);
    ServeRequests();

    // Once per frame, whatever the step: the pulse keeps its pace on screen.
    mShadowPhase = std::fmod(mShadowPhase + 0.1f, kTwoPi);

    UpdateGrid(step);
    UpdatePiece(step);
    UpdateKeyCursor();

    if (!mTutorial) {
        mHintHighlight = Raise(mHintHighlight, 4 * step, 255);
    } else if (mTutorialStep == kStepHintFlashes) {
        mHintHighlight = Raise(mHintHighlight, 4 * step, 255);
        if (mHintHighlight >= 255) {
            mTutorialStep = kStepLast;
            mBalloonState = kBalloonFadingIn;
        }
    }

    if (mState == Playing) {
        int before = static_cast<int>(mPlayTime * 0.01f);
        mPlayTime += step;
        int after = static_cast<int>(mPlayTime * 0.01f);
        if (after > before) gPlayerProfile.IncTotalTime(after - before);
    }

    if (mShownMoves != mMoves) {
        mMoveFlipTimer += step;
        if (mMoveFlipTimer > kFlipInterval) {
            mMoveFlipTimer -= kFlipInterval;
            mShownMoves = numberFlip(mShownMoves, mMoves);
        }
    }

    if (mState == Playing || mState == Merging || mState == Results) {
        float interval = mState == Playing ? 100.0f : mState == Merging ? 2.0f : 5.0f;
        mBoardGlintTimer += step;
        if (mBoardGlintTimer > interval) {
            mBoardGlintTimer -= interval;
            MaybeAddRandomGlint();
        }
    }

    if (mState == Results || mState == ResultsClosing)
        UpdateResults(step);
    else if (mState == Intro)
        UpdateKelvane(step);

    if (TutorialRuns()) UpdateTutorial(step);
    return nullptr;
}

// The stars beside the move counter: gold while the shown moves are within
// the gold threshold, silver within the silver one, bronze above; the one
// going away fades out before the next fades in.
void GameBoard::UpdateMoveIndicator(float step)
{
    if (mShownMoves <= mGoldThreshold) {
        mSilverAlpha = Lower(mSilverAlpha, 0.04f * step);
        mBronzeAlpha = Lower(mBronzeAlpha, 0.04f);
        mGoldAlpha = Raise(mGoldAlpha, 0.02f * step);
        mThresholdAlpha = Raise(mThresholdAlpha, 0.02f * step);
    } else if (mShownMoves <= mSilverThreshold) {
        mBronzeAlpha = Lower(mBronzeAlpha, 0.04f);
        if (mBronzeAlpha == 0) {
            mGoldAlpha = Lower(mGoldAlpha, 0.04f * step);
            mSilverAlpha = Raise(mSilverAlpha, 0.02f * step);
            mThresholdAlpha = Raise(mThresholdAlpha, 0.02f * step);
        }
    } else {
        mGoldAlpha = Lower(mGoldAlpha, 0.04f * step);
        mSilverAlpha = Lower(mSilverAlpha, 0.04f * step);
        mThresholdAlpha = Lower(mThresholdAlpha, 0.04f * step);
        if (mSilverAlpha == 0) mBronzeAlpha = Raise(mBronzeAlpha, 0.02f * step);
    }
}

// The menu's restart and solve wait for normal play with nothing in the
// player's hand.
void GameBoard::ServeRequests()
{
    if (mState != Playing || TutorialRuns() || PieceLifted()) return;
    // Restarting and solving renumber or move the pieces the undone moves
    // name.
    if (mRestartRequested || mSolveRequested) mRedoMoves.Clear();
    if (mRestartRequested) {
        BuildPieceIDs();
        GenerateFlyEffect(true);
        mEffectTimer = 0;
        mState = RestartFlyOut;
        mRestarts += 1;
        mRestartRequested = false;
    } else if (mSolveRequested && mLevelRefused) {
        mSolveRequested = false;
    } else if (mSolveRequested) {
        HideShadow();
        int stars = gPlayerProfile.Stars(mLevel);
        if (stars == 0) gPlayerProfile.SetStars(mLevel, -1);
        gPlayerProfile.IncLevel(stars == 0);
        if (PiecesAtStart()) {
            // The pieces are where the stored solution starts.
            mState = Solving;
            Solve();
        } else {
            BuildPieceIDs();
            GenerateFlyEffect(true);
            mState = SolveFlyOut;
            mEffectTimer = 0;
        }
        mSolveRequested = false;
    }
}

void GameBoard::UpdateGrid(float step)
{
    switch (mState) {
        case Playing:
            mTilesAlpha = Raise(mTilesAlpha, 4 * step, 255);
            break;
        case Entering:
        case SolveFlyIn:
        case RestartFlyIn: {
            if (mState == Entering) mTilesAlpha = Raise(mTilesAlpha, 4 * step, 255);
            if (AdvanceFlyIn(step, mState == Entering ? 1.0f : 2.0f)) break;
            FreeFlyEffects();
            // A level's pieces have landed: its entry, and the way back after a
            // Retry, count as seen from the next time on (a player who finishes
            // during the logo has seen them too).
            if (mState == Entering) {
                NoteEntrySeen();
                if (mRetrying) NoteSeen(SeenRecord::kRetry);
            }
            if (mState == RestartFlyIn) {
                mState = Playing;
                SetUndoButtonEnabled(true);
                SetHintButtonEnabled(!mHints.IsEmpty());
            } else if (mState == SolveFlyIn) {
                mState = Solving;
                Solve();
            } else if (mTutorial) {
                mState = Playing;
                mTutorialStep = kStepWelcome;
                mBalloonState = kBalloonFadingIn;
                mBalloonAlpha = 0;
            } else if (mHintTutorial) {
                mState = Playing;
                mBalloonAlpha = 0;
                mTutorialStep = kStepFreeHint;
                mBalloonState = kBalloonFadingIn;
            } else {
                mState = Intro;
                mLogoPhase = mLogoTimer = 0;
                SetUndoButtonEnabled(true);
                SetHintButtonEnabled(!mHints.IsEmpty());
            }
            break;
        }
        case Merging:
            if (!UpdateMerging(step)) InitResults();
            break;
        case Results:
            mTilesAlpha = Lower(mTilesAlpha, 4 * step);
            break;
        case Leaving:
        case SolveFlyOut:
        case RestartFlyOut:
            if (AdvanceFlyOut(step, mState == Leaving ? 1.0f : 2.0f)) break;
            if (mState == Leaving) {
                FinishLeaving();
            } else {
                // InitGrid turns the fly-out state into its fly-in.
                InitGrid(mLevel);
                GenerateFlyEffect(false);
            }
            break;
        default:
            break;
    }
}

void GameBoard::StartLevel(int level)
{
    mLevel = level;
    InitGrid(mLevel);
    GenerateFlyEffect(false);
}

// The completion (or the solver) moved the profile on to the next level;
// on the last level it stayed, and so there is nothing to take back.
void GameBoard::UndoLevelAdvance()
{
    if (mHasNextLevel) gPlayerProfile.SetLevel(std::max(0, gPlayerProfile.Level() - 1));
}

void GameBoard::FinishLeaving()
{
    FreeFlyEffects();
    if (mRetryRequested) {
        UndoLevelAdvance();
        StartLevel(gPlayerProfile.Level());
        mRestarts = 0;
        return;
    }
    if (mFinishedBefore && mReplay) {
        UndoLevelAdvance();
        LeaveBoard();
    } else if (mFromHelp) {
        LeaveBoard();
    } else if (mStartedWithTutorial) {
        UndoLevelAdvance();
        LeaveBoard();
    } else if (mHasNextLevel && (gPlayerProfile.Stars(-1) == 0 || mFinishedBefore)) {
        // On the last level of a set the profile stayed on it: there is no
        // next level to go on to, however often it was finished.
        StartLevel(gPlayerProfile.Level());
        mRestarts = 0;
        return;
    } else {
        LeaveBoard();
    }
    mState = Gone;
}
