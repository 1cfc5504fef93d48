// The puzzle board as a screen: construction and destruction, its buttons,
// touches and keys, the exchange with the in-game menu and leaving. The
// frame update is in GameBoardFlow.cpp, the drawing in GameBoardDraw.cpp.
#include "puzzle/GameBoard.h"

#include "BuildSettings.h"
#include "framework/QuestionDialog.h"
#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/ScreenLinks.h"
#include "framework/Transition.h"
#include "services/RateManager.h"
#include "storage/PlayerProfile.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/ButtonMakers.h"
#include "widgets/KVAnimation.h"
#include "widgets/ParticleManager.h"

namespace {

enum ButtonId { kUndo = 15, kHint = 16, kMenu = 17, kRetry = 18, kNext = 19, kRedo = 20 };

// A disabled undo or hint button shows its normal picture, dimmed.
constexpr int kDisabledButtonAlpha = 128;

// The redo control stands on the undo button's top-right corner, beside its
// arrow, and is drawn only while a redo is offered.
constexpr int kRedoButtonX = 906, kRedoButtonY = 341;

AlphaButton* NewRedoButton()
{
    AlphaButton* b = MakeRowButton(kRedo, &IMAGE_REDO_BUTTON, 0, kRedoButtonX, kRedoButtonY);
    b->setLetManagerDraw(false);
    b->setDisabled(true, 255);
    return b;
}

AlphaButton* NewGameButton(int id, int x, int y, int row)
{
    return MakeRowButton(id, &IMAGE_GAME_BUTTONS, row, x, y);
}

KVAnimation* NewGlintAnimation(PCImage** image)
{
    KVAnimation* a = new KVAnimation(image);
    for (int c = 0; c <= 8; ++c) a->addFrame(c, 6, 0, 0);
    return a;
}

void PlayClick()
{
    Board::PlaySound(SOUND_WOOD_BUTTON_DOWN, 0.4f, 0, 1.0f);
}

}  // namespace

GameBoard::GameBoard(bool replay, bool resume, bool tutorial) : GameBoard(ModelOnly{})
{
    if (!IMAGE_GAME_BG) {
        LoadGameBoardResources(false);
        LoadMosaicGameBoardResources(false);
        mLoadedResources = true;
    }
    mReplay = replay;
    mFromHelp = tutorial;
    mHasNextLevel = true;
    mPanelOffset = -80;

    // The first game, and the help screen's lesson, are the guided game on
    // the first easy level; a saved game waits until it is over.
    if (tutorial || !gPlayerProfile.HasSeenTutorial()) {
        mTutorial = true;
        mStartedWithTutorial = true;
        gPlayerProfile.SetDifficulty(0);
        gPlayerProfile.SetLevel(0);
        mLevel = 0;
        mTutorialStep = kStepWelcome;
        resume = false;
    }

    mSolveRequested = mRestartRequested = false;
    mRestarts = 0;
    mThresholdFlipTimer = 0;
    mMoveFlipTimer = 0;
    mGoldAlpha = mSilverAlpha = mBronzeAlpha = 0;
    mThresholdAlpha = 1;
    mBalloonState = kBalloonSteady;
    mShadowPhase = 0;
    mState = Playing;

    mResultParticles = new ParticleManager();
    mPieceParticles = new ParticleManager();
    mBoardParticles = new ParticleManager();
    mButtons = new AlphaButtonManager();
    mUndoButton = NewGameButton(kUndo, 826, 340, 0);
    mHintButton = NewGameButton(kHint, 826, 437, 1);
    mMenuButton = NewGameButton(kMenu, 826, 534, tutorial ? 3 : 2);
    mButtons->AddButton(mUndoButton);
    mButtons->AddButton(mHintButton);
    mButtons->AddButton(mMenuButton);
    // Added last, so that over the undo button's edge it takes the touch.
    mRedoButton = NewRedoButton();
    mButtons->AddButton(mRedoButton);
    SetUndoButtonEnabled(false);
    SetHintButtonEnabled(false);

    if (resume) {
        LoadBoard();
    } else {
        mLevel = gPlayerProfile.Level();
        InitGrid(mLevel);
        GenerateFlyEffect(false);
    }

    mGlint = NewGlintAnimation(&IMAGE_GLINT);
    mSmallGlint = NewGlintAnimation(&IMAGE_SMALL_GLINT);
    mBoardGlintTimer = 0;

    if (Transition* t = GetTransition()) t->FadeIn(this, 1);
}

GameBoard::~GameBoard()
{
    if (mLoadedResources) {
        DeleteGameBoardResources(false);
        DeleteMosaicGameBoardResources(false);
    }
    FreeFlyEffects();
    // The results buttons belong to the button group while they exist.
    if (mResultButtonsExist && mButtons) {
        mButtons->Remove(mResultButtonRetry, true);
        mButtons->Remove(mResultButtonNext, true);
    }
    delete mButtons;
    delete mResultParticles;
    delete mPieceParticles;
    delete mBoardParticles;
    delete mGlint;
    delete mSmallGlint;
}

// ---- Buttons ----

// Only a change touches the button: it would forget that a finger is
// pressing it.
static void SetEnabled(AlphaButton* b, bool enabled)
{
    if (b && b->disabled() == enabled) b->setDisabled(!enabled, kDisabledButtonAlpha);
}

void GameBoard::SetHintButtonEnabled(bool enabled)
{
    SetEnabled(mHintButton, enabled);
}

void GameBoard::SetUndoButtonEnabled(bool enabled)
{
    SetEnabled(mUndoButton, enabled);
}

void GameBoard::SetRedoButtonEnabled(bool enabled)
{
    if (mRedoButton && mRedoButton->disabled() == enabled) mRedoButton->setDisabled(!enabled, 255);
}

void GameBoard::ClearPieceGlints()
{
    if (mPieceParticles) mPieceParticles->clear();
}

// ---- Touches ----

void GameBoard::TouchBegan(int x, int y, unsigned int count)
{
    Board::TouchBegan(x, y, count);
    if (mButtons && mButtons->TouchBegan(x, y, count) != 0) return;
    // The map held shows the goal at full size; it lifts nothing.
    if (OnMap(x, y)) {
        mGoalTouch = true;
        return;
    }
    // The tap that cuts a flight or the results short does nothing else;
    // during the logo it may lift a piece as any touch there does.
    const int before = mState;
    if (SkipWhatWasSeen() && before != Intro) return;
    TutorialTouchBegan(x, y);
    PieceTouchBegan(x, y);
}

void GameBoard::TouchMoved(int x, int y, unsigned int count)
{
    Board::TouchMoved(x, y, count);
    if (mButtons) {
        mButtons->TouchMoved(x, y, count);
        if (mButtons->ActiveButton()) return;
    }
    PieceTouchMoved(x, y);
}

void GameBoard::TouchEnded(int x, int y, unsigned int count)
{
    Board::TouchEnded(x, y, count);
    mGoalTouch = false;
    if (mButtons && mButtons->ActiveButton()) {
        int id = mButtons->TouchEnded(x, y, count);
        if (id == 0) return;
        PlayClick();
        bool inPlay = mState == Intro || mState == Playing;
        switch (id) {
            case kUndo:
                RequestUndo();
                break;
            case kRedo:
                RequestRedo();
                break;
            case kHint:
                if (inPlay && !mHints.IsEmpty()) ShowHint();
                break;
            case kMenu:
                OpenMenu();
                break;
            case kRetry:
            case kNext:
                if (id == kNext && RateManager::TimeForDialog(false)) {
                    // The player presses next again to go on.
                    RateManager::ShowNativeDialog(
                        "Rate Facetfall!",
                        "If you enjoy playing this game, please support us by rating it!\n\nThanks for your support!",
                        FACETFALL_STORE_URL, true);
                    break;
                }
                SavePlayerFiles();
                if (mResultButtonRetry) mResultButtonRetry->setDisabled(true, 255);
                if (mResultButtonNext) mResultButtonNext->setDisabled(true, 255);
                mState = ResultsClosing;
                if (id == kRetry) mRetryRequested = mRetrying = true;
                break;
            default:
                break;
        }
        return;
    }
    PieceTouchEnded(x, y);
}

// ---- Keys and the in-game menu ----

void GameBoard::BackButtonPressed()
{
    if (!mButtons || !mButtons->IsEnabled()) return;
    OpenMenu();
}

void GameBoard::MenuButtonPressed()
{
    BackButtonPressed();
}

void GameBoard::OpenMenu()
{
    // Once the board has started to fade away there is nothing to pause.
    if (mState == Gone) return;
    if (mFromHelp) {
        if (mButtons) mButtons->SetDisabled(true);
        LeaveBoard();
        return;
    }
    SavePlayerFiles();
    // A refused level has nothing to solve, and the solver must not mark it.
    bool canSolve = !mSolveRequested && !mLevelRefused && (mState < Solving || mState > SolveFlyIn);
    bool canRestart = canSolve && !mRestartRequested && mState != RestartFlyOut && mState != RestartFlyIn;
    if (TutorialRuns()) canSolve = canRestart = false;
    PushBoard();
    SetBoard(NewGameMenu(canRestart, canSolve), false);
}

void GameBoard::Popped(int message)
{
    if (!gPlayerProfile.ShowShadows()) HideShadow();
    if (mAskingToSolve) {
        // The solve question's answer: going ahead solves, Cancel keeps the moves.
        mAskingToSolve = false;
        if (message == TwoButtonDialog::kLeftAnswer) RequestSolve();
        return;
    }
    switch (message) {
        case kMenuSolve:
            // The solver starts over from the level's start; moves made would
            // be lost, so the player is asked first.
            if (PiecesAtStart()) {
                RequestSolve();
                break;
            }
            mAskingToSolve = true;
            PushBoard();
            SetBoard(NewQuestionDialog(&IMAGE_SOLVE_HEADER, &IMAGE_SOLVE_TEXT, &IMAGE_SOLVE_BUTTON, 0), false);
            break;
        case kMenuRestart:
            SetHintButtonEnabled(false);
            SetUndoButtonEnabled(false);
            mRestartRequested = true;
            break;
        case kMenuLeave:
            gPlayerProfile.SetHasSeenTutorial(true);
            SavePlayerFiles();
            if (mLoadedResources) ReleaseResources();
            GoToLevelSelection();
            break;
        default:
            break;
    }
}

void GameBoard::RequestSolve()
{
    mSolveRequested = true;
    SetHintButtonEnabled(false);
    SetUndoButtonEnabled(false);
}

void GameBoard::DialogClosed(DDialog*) {}

void GameBoard::FadeInCompleted(int) {}

void GameBoard::Tilt(float x, float y, float z)
{
    Board::Tilt(x, y, z);
}

// ---- Leaving ----

void GameBoard::LeaveBoard()
{
    if (mButtons) mButtons->SetDisabled(true);
    if (Transition* t = GetTransition()) t->FadeOut(this, 0, 0);
}

void GameBoard::FadeOutCompleted(int)
{
    if (mFromHelp) {
        PopBoard(0, true);
        return;
    }
    ReleaseResources();
    SavePlayerFiles();
    GoToLevelSelection();
}

void GameBoard::ReleaseResources()
{
    // Once only: the destructor must not let go of them again.
    DeleteGameBoardResources(false);
    DeleteMosaicGameBoardResources(false);
    mLoadedResources = false;
}

void GameBoard::GoToLevelSelection()
{
    SetBoard(NewLevelBoard(), true);
}

void GameBoard::WillTerminate()
{
    SavePlayerFiles();
}

Board* NewGameBoard(bool replay, bool resume, bool tutorial)
{
    return new GameBoard(replay, resume, tutorial);
}
