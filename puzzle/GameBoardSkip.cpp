// Cutting short what the player has watched before. The first time a level
// flies in, a level's results count up or a Retry leads back to play, it
// runs to its end; afterwards a tap (or the skip key) goes straight on. What
// the skipped pictures stand for still happens: the results are recorded at
// the completion as always, and the sounds that tell of the landing, the
// completion and a new record are heard.
#include "puzzle/GameBoard.h"

#include "framework/Resources.h"
#include "storage/PlayerProfile.h"
#include "widgets/AlphaButton.h"
#include "widgets/ParticleManager.h"

namespace {

// The states of the way back to play after Retry.
bool OnTheWayBack(int state)
{
    return state == GameBoard::ResultsClosing || state == GameBoard::Leaving || state == GameBoard::Entering ||
           state == GameBoard::Intro;
}

}  // namespace

bool GameBoard::SkipWhatWasSeen()
{
    if (TutorialRuns() || mFromHelp) return false;
    if (mRetrying && OnTheWayBack(mState)) {
        if (!(mSeenSequences & SeenRecord::kRetry)) return false;
        SkipRetry();
        return true;
    }
    if ((mState == Entering || mState == Intro) && mEntrySeen) {
        SkipEntry();
        return true;
    }
    const bool counting = mState == Merging || (mState == Results && !ResultsCountedUp());
    if (counting && (mSeenSequences & SeenRecord::kResults)) {
        SkipResults();
        return true;
    }
    return false;
}

void GameBoard::SkipEntry()
{
    if (mState == Entering) {
        if (!mFlySoundPlayed) {
            PlayEffect(SOUND_FLYING_PIECES_GLINT, 0.3f);
            mFlySoundPlayed = true;
        }
        FreeFlyEffects();
        mTilesAlpha = 255;
    }
    // The logo and its sparkles go; the buttons come as after the logo.
    if (mResultParticles) mResultParticles->clear();
    mLogoPhase = mLogoTimer = 0;
    mState = Playing;
    mRetrying = false;
    SetUndoButtonEnabled(true);
    SetHintButtonEnabled(!mHints.IsEmpty());
}

void GameBoard::SkipResults()
{
    if (mState == Merging) {
        FinishMerging();
        InitResults();
    }
    mPanelAlpha = mStarAlpha = 1;
    if (mResult != -1) {
        if (mRecordAlpha == 0 && RecordBeaten()) Board::PlaySound(SOUND_NEW_RECORD_2, 1.0f, 0, 1.0f);
        mRecordAlpha = mMovesTextAlpha = 1;
    }
    EnableResultButtons();
    mResultButtonsAlpha = 1;
}

void GameBoard::SkipRetry()
{
    if (mState == ResultsClosing) {
        RemoveResultButtons();
        mState = Leaving;
    }
    // The retry's way out loads the level again and lets it fly in.
    if (mState == Leaving) FinishLeaving();
    SkipEntry();
}

bool GameBoard::ResultsCountedUp() const
{
    const bool buttonsOn = mResultButtonNext && !mResultButtonNext->disabled() && mResultButtonsAlpha >= 1;
    const bool linesOn = mResult == -1 || (mRecordAlpha >= 1 && mMovesTextAlpha >= 1);
    return buttonsOn && linesOn && mPanelAlpha >= 1 && mStarAlpha >= 1;
}

void GameBoard::NoteSeen(SeenRecord::Sequence sequence)
{
    if (mFromHelp || (mSeenSequences & sequence)) return;
    mSeenSequences |= sequence;
    SeenRecord::SetSeen(sequence);
}

void GameBoard::NoteEntrySeen()
{
    if (mFromHelp || mEntrySeen) return;
    SeenRecord::SetSeenEntry(gPlayerProfile.Difficulty(), mLevel);
}
