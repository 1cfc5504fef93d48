#pragma once

#include "base/LinkedList.h"
#include "framework/Board.h"
#include "puzzle/BoardCursor.h"
#include "puzzle/Cell.h"
#include "puzzle/PieceEffect.h"
#include "puzzle/PieceInfo.h"
#include "puzzle/PieceType.h"
#include "puzzle/RedoMove.h"
#include "puzzle/SeenRecord.h"
#include "puzzle/SlideMode.h"
#include "puzzle/TutorialSteps.h"
#include "puzzle/UndoStep.h"
#include "storage/SolutionStep.h"

#include <cstdint>
#include <string>
#include <vector>

class AlphaButton;
class AlphaButtonManager;
class BufferedGraphics;
class Graphics;
class KVAnimation;
class PCImage;
class ParticleManager;

// The puzzle board: a grid of 8 x 6 cells on which jewel pieces lie, the
// target map the player must cover, the moves, undo, hints, the solver's
// replay, completion and scoring, and the saved game in progress.
//
// The class is split over several files by concern. The model (everything
// below that does not draw) works without a window: GameBoardLevel.cpp (the
// catalogue, grid and level files), GameBoardPieces.cpp (lifting, sliding,
// placing), GameBoardUndo.cpp, GameBoardHints.cpp, GameBoardSolver.cpp,
// GameBoardScoring.cpp, GameBoardSave.cpp and GameBoardState.cpp. The screen
// (resources, buttons, the per-frame state machine, drawing, effects and the
// tutorial) builds on it; the few screen operations the model calls are
// grouped at the end of the operations.
class GameBoard : public Board {
public:
    // Values of mState.
    enum State {
        Entering = 0,        // the pieces of a new level fly in
        Intro = 1,           // the logo plays over the board; pieces can already move
        Playing = 2,         // normal play
        Undoing = 3,         // an animated undo moves a piece back
        Redoing = 4,         // a redo slides a piece through an undone move again
        Solving = 5,         // the solver moves pieces
        Merging = 6,         // the level is complete and same-coloured pieces merge
        Results = 7,         // the results panel is shown
        ResultsClosing = 8,  // the results panel fades out
        Leaving = 9,         // the pieces fly out after the results
        SolveFlyOut = 10,    // the pieces fly out before the solver starts over
        SolveFlyIn = 11,     // the reloaded level flies in, then the solver starts
        RestartFlyOut = 12,  // the pieces fly out for a restart
        RestartFlyIn = 13,   // the reloaded level flies in after a restart
        Gone = 14,           // the board is left; nothing of the grid is drawn
    };

    // Board pixels a piece slides per step, under a finger and in a redo.
    static constexpr float kSlideSpeed = 16.0f;

    // Builds the model alone: catalogue, empty grid, state Playing, no level
    // loaded, nothing of the screen. For tools and tests; the game uses the
    // full constructor.
    struct ModelOnly {};
    explicit GameBoard(ModelOnly);
    GameBoard(bool replay, bool resume, bool tutorial);
    ~GameBoard() override;

    // ---- Catalogue, grid and level files ----
    void CreatePieceTypes();
    void BuildPieceType(int type);
    // Loads level `level` of the profile's current difficulty.
    void InitGrid(int level);
    // Parses one level file into the model; a file that cannot be opened
    // leaves the model as it was.
    void InitGrid(const char* path);
    void ClearGrid();
    void MakeGridConnections();
    // Renumbers the pieces 1, 2, 3... in reading order by their links, so
    // that after merging each merged group is one piece.
    void BuildPieceIDs();
    void SetIdRec(int x, int y, int id);
    void AddPieceInfo(int piece, int value);
    PieceInfo* FindPieceInfo(int piece);

    // ---- Picking up, sliding and placing (screen coordinates in, board inside) ----
    // The piece parts of the touch handlers, reached after the buttons and
    // the tutorial have had the touch.
    void PieceTouchBegan(int sx, int sy);
    void PieceTouchMoved(int sx, int sy);
    void PieceTouchEnded(int sx, int sy);
    // Lifts the piece at board point (bx, by) as a touch down does, when
    // the board lets a piece be lifted now; true when one was.
    bool LiftPiece(int bx, int by, bool nearby);
    // The lifted piece is held from board point (bx, by) on.
    void HoldLiftedPiece(int bx, int by);
    // Lets go of the held piece: placed at once when at rest, else when it
    // has finished its slide.
    void ReleasePiece();
    bool PickUpPiece(int bx, int by, bool nearby);
    bool AnyPieceClose(int bx, int by, int* cellX, int* cellY);
    bool IsMoveable(int piece);
    void MarkConnected(int x, int y);
    // Marks the cells of the piece on (x, y), and no other, and gives the
    // corner of their box: how every lift starts.
    void MarkPieceAt(int x, int y, int* cornerX, int* cornerY);
    // Advances the lifted piece; called every frame after the grid update.
    void UpdatePiece(float step);
    void PlacePiece(bool quiet);
    // A piece is lifted or still moving.
    bool PieceLifted() const { return mCarrying || !mSettled; }

    // ---- Undo ----
    // The undo button's action, and that of any other way of asking for an
    // undo: in play, counts the undo and takes back the most recent move. A
    // piece sliding on after it was let go finishes first and is then the
    // move taken back; under a finger that still holds a piece nothing is
    // undone.
    void RequestUndo();
    // Takes back the most recent move; nothing while a piece is lifted or
    // moving, whose cells are not on the grid.
    void Undo();
    void UpdatePieceUndo(float step);
    void PickUpPieceFastUndo(int piece);

    // ---- Redo (GameBoardRedo.cpp) ----
    // Every undo keeps the move it took back; a redo makes the most recent of
    // them again, sliding the piece through the cells of its run as a finger
    // would, with the same moves and undo steps counted. A move by hand that
    // leaves a piece elsewhere than where it was lifted forgets them all.
    //
    // Whether the redo control is offered now.
    bool RedoOffered() const;
    // The redo control's and the keys' action: in play and with no piece in
    // hand, lifts the piece of the most recent undone move and sets it off.
    void RequestRedo();
    void UpdatePieceRedo(float step);

    // ---- Hints ----
    void CreateHints();
    void ShowHint();
    void GetHintPosition(int piece, int* x, int* y);
    bool HintInPlace(int solutionPiece);

    // ---- Solver ----
    void Solve();
    void UpdatePieceSolve(float step);

    // ---- Completion and scoring ----
    bool IsCompleted();
    void MakeGridCompleteConnections();
    // One frame of the merge animation; false once every border has joined
    // (the results panel opens then).
    bool UpdateMerging(float step);

    // ---- Cutting short what has been seen (GameBoardSkip.cpp) ----
    // A tap or the skip key during a level's entry (its pieces flying in and
    // the logo), the results' merge and count-up, or the way back to play
    // after Retry, once the player has watched that to its end before, takes
    // the board straight to where it leads: play, or the results at their
    // end. Nothing is skipped of what the sequence records or the sounds
    // that tell of it. True when something was cut short.
    bool SkipWhatWasSeen();
    void SkipEntry();
    void SkipResults();
    void SkipRetry();
    // The results panel has counted up to its end.
    bool ResultsCountedUp() const;
    // Notes a sequence watched to its end; the help screen's lesson notes nothing.
    void NoteSeen(SeenRecord::Sequence sequence);
    void NoteEntrySeen();

    // ---- The goal at full size (GameBoardGoal.cpp) ----
    // While the map is held (or the goal key), the target shows over the
    // board at the size of its cells, faded in, with the outlines of the
    // hints shown so far.
    bool OnMap(int x, int y) const;
    bool GoalHeld() const { return mGoalTouch || mGoalKey; }
    void UpdateGoal(float step);
    void DrawGoal(Graphics* g);

    // ---- Keys for retrying quickly (GameBoardQuickKeys.cpp) ----
    // Ctrl+Y and Ctrl+Shift+Z redo, S or Space cuts short what has been seen,
    // G held shows the goal; true when the key was one of them. The board's
    // keys (GameBoardKeys.cpp) ask these first.
    bool QuickKeyPressed(int key, unsigned modifiers, bool repeat);
    void KeyReleased(int key, unsigned modifiers) override;
    void AppDidBecomeActive() override;

    // ---- The game in progress (board.bin) ----
    // Writes the profile and the game in progress, as every way of leaving
    // or pausing the board does; the lesson the help screen opens writes
    // neither.
    void SavePlayerFiles();
    void SaveBoard();
    void LoadBoard();
    static int InProgress();
    static void ResetProgress();

    // ---- State dump ----
    // The "game" section of the automation state, one JSON object.
    std::string StateJson() const;

    // ---- Screen operations the model calls ----
    // The screen defines these with its particles, buttons and fly effects
    // (GameBoardEffects.cpp and GameBoardScreen.cpp).
    void GenerateFlyEffect(bool out);
    void MaybeAddPieceRandomGlint();
    void MaybeAddStar(int x, int y, int colour);
    void ClearPieceGlints();
    void SetHintButtonEnabled(bool enabled);
    void SetUndoButtonEnabled(bool enabled);
    void SetRedoButtonEnabled(bool enabled);

    // ---- The keyboard (GameBoardKeys.cpp) ----
    // The arrows move the cursor from piece to piece, Space or Enter lifts
    // the piece under it, the arrows then slide it cell by cell, Space or
    // Enter puts it down and Escape puts it back; U or Ctrl+Z undoes, H
    // asks for a hint, M opens the menu. At the results the focus goes
    // between their two buttons.
    bool KeyPressed(int key, unsigned modifiers, bool repeat) override;
    void KeyTargets(KeyTargetList& targets) override;
    // Once a frame after the piece has moved: the cursor follows a piece
    // the keyboard let go, and a slide that waited for the piece to come
    // to rest is made.
    void UpdateKeyCursor();
    // The cursor, while the keyboard is in use and pieces can move.
    void DrawKeyCursor(Graphics* g);
    bool KeyLifted() const { return mCursor.lifted && mCarrying; }

    // ---- The screen (GameBoardScreen.cpp and the files it names) ----
    void Popped(int message) override;
    void DialogClosed(DDialog* dialog) override;
    void TouchBegan(int x, int y, unsigned int count) override;
    void TouchMoved(int x, int y, unsigned int count) override;
    void TouchEnded(int x, int y, unsigned int count) override;
    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void WillTerminate() override;
    void FadeOutCompleted(int message) override;
    void FadeInCompleted(int message) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void Tilt(float x, float y, float z) override;

    // The back key's and the menu button's action: the in-game menu, or
    // back to the help screen.
    void OpenMenu();
    // Lets go of the game-board resource sets.
    void ReleaseResources();
    // Replaces the board by the level selection.
    void GoToLevelSelection();

    // Either tutorial: the guided first game or the free-hint balloon.
    bool TutorialRuns() const { return mTutorial || mHintTutorial; }

    // Frame update (GameBoardFlow.cpp).
    void UpdateGrid(float step);
    void UpdateMoveIndicator(float step);
    void ServeRequests();
    // The fly effects of the fly states, one frame; true while any moves.
    bool AdvanceFlyIn(float step, float speed);
    bool AdvanceFlyOut(float step, float speed);
    void MaybeWhoosh(const PieceEffect& e);
    // What comes after the pieces have flown out at the end of a level.
    void FinishLeaving();
    void UndoLevelAdvance();
    // Loads level `level` of the current difficulty and lets it fly in.
    void StartLevel(int level);
    // The fade-out that leaves the board.
    void LeaveBoard();

    // Drawing (GameBoardDraw.cpp).
    void DrawInterface(Graphics* g);
    void DrawMoveIndicator(Graphics* g);
    void DrawShadow(Graphics* g);
    void DrawGrid(Graphics* g);
    void DrawGridPlaying(Graphics* g);
    void DrawGridMerging(Graphics* g);
    void DrawPiece(Graphics* g, bool glow);
    void DrawSolution(Graphics* g);
    void DrawHintEffect(Graphics* g);
    // The number of hints left, on the hint button's corner.
    void DrawHintCount(Graphics* g);

    // Effects (GameBoardEffects.cpp).
    bool AddFlyEffect(int piece, bool out);
    void FreeFlyEffects();
    // Copies a piece's cells into the render buffer at their offsets from
    // its corner, leaving the grid as it is.
    void PickUpPiece(int piece);
    void DrawBigPiece(BufferedGraphics* g);
    void DrawGridEntering(Graphics* g);
    void MaybeAddRandomGlint();
    void UpdateKelvane(float step);
    void DrawKelvane(Graphics* g);

    // Completion panel (GameBoardResults.cpp).
    void InitResults();
    void UpdateResults(float step);
    void DrawResults(Graphics* g);
    void RemoveResultButtons();

    // Tutorial (GameBoardTutorial.cpp).
    void UpdateTutorial(float step);
    // The tutorial's part of a touch down: balloon taps and the step that
    // waits for any touch.
    void TutorialTouchBegan(int x, int y);
    void DismissBalloon();
    void DrawTutorialBalloons(Graphics* g);
    void DrawTutorialMarkings(Graphics* g);
    // The tutorial's part of a key: Space or Enter answers the balloon
    // that waits for a tap, and any key of play the one that waits for a
    // touch. True when the key answered a balloon.
    bool TutorialKeyPressed(bool answer);

    // ---- Model ----
    Cell mGrid[kGridWidth][kGridHeight] = {};       // [x][y]
    int32_t mTarget[kGridWidth][kGridHeight] = {};  // 0 none, 1..6 colour + 1, 7 an obstacle's place
    int32_t mSolutionPiece[kGridWidth][kGridHeight] = {};
    int32_t mInSolution[kGridWidth][kGridHeight] = {};
    int32_t mSolutionLinkRight[kGridWidth][kGridHeight] = {};
    int32_t mSolutionLinkDown[kGridWidth][kGridHeight] = {};
    int32_t mTileVariant[kGridWidth][kGridHeight] = {};  // background tile column per cell
    int32_t mMapX = 818, mMapY = 77;                     // the target map's screen position
    PieceType mPieceTypes[kPieceTypeCount];
    LinkedList<PieceInfo> mPieceInfos;
    LinkedList<SolutionStep> mSolution;
    int32_t mSolutionMoves = 0;
    int32_t mLevel = 0;
    int32_t mNextPieceID = 1;
    int32_t mGoldThreshold = 0, mSilverThreshold = 0;
    int32_t mRecord = 0;
    bool mHasNextLevel = true;
    bool mFinishedBefore = false;
    bool mLevelRefused = false;  // the level's file does not add up: shown empty, it records nothing
    float mSolverSpeed = 8.0f;
    int32_t mState = Playing;

    // The lifted piece.
    bool mCarrying = false;                   // a finger holds the lifted piece
    bool mSettled = true;                     // no piece is lifted or in motion
    int32_t mSlideMode = kSlideAtRest;        // a SlideMode
    Cell mLifted[kPieceBox][kPieceBox] = {};  // [x offset][y offset] from the piece's corner
    int32_t mPieceX = 0, mPieceY = 0;         // board pixels of that corner
    float mPieceXF = 0, mPieceYF = 0;
    int32_t mTargetX = 0, mTargetY = 0;          // corner position the finger asks for
    int32_t mGrabDX = 0, mGrabDY = 0;            // corner minus touch point at pick-up
    int32_t mGrabInCellX = 0, mGrabInCellY = 0;  // the touch point inside its cell at pick-up
    int32_t mPickupX = -1, mPickupY = -1;        // the touch point of the lift, board pixels
    int32_t mLiftedPiece = 0, mLiftedType = -1, mLiftedColour = 0;
    int32_t mPickupCell = -1;   // corner cell when the piece was lifted
    int32_t mCurrentCell = -1;  // corner cell where it last came to rest
    int32_t mCarrySteps = -1;   // undo steps recorded since the lift
    int32_t mMoves = 0;
    int32_t mShadowPiece = 0;
    PCImage** mShadowImage = nullptr;
    int32_t mShadowX = 0, mShadowY = 0;
    bool mShadowVisible = false;
    float mGlintTimer = 0;

    // Undo.
    LinkedList<UndoStep> mUndoSteps;  // most recent first
    int32_t mUndos = 0;               // undos used on this level
    bool mUndoRequested = false;      // asked for while the piece slid on; served when it rests

    // Hints.
    LinkedList<int32_t> mHints;          // solution pieces still to reveal, in order
    LinkedList<int32_t> mRevealedHints;  // most recent first
    int32_t mRevealedAtStart = 0;
    float mHintHighlight = 255;  // 0..255; 255 = no highlight running
    int32_t mHintType = 0, mHintX = 0, mHintY = 0, mHintColour = 0;
    int32_t mHintsUsed = 0;

    // Completion.
    int32_t mResult = 0;  // 3 gold, 2 silver, 1 bronze, -1 by the computer, 0 none yet

    // Values of the screen that the model sets when a level loads, resumes or
    // changes state.
    int32_t mShownMoves = 0;
    float mMoveFlipTimer = 0;
    int32_t mShownThreshold = 0;
    float mGoldAlpha = 0, mSilverAlpha = 0, mBronzeAlpha = 0, mThresholdAlpha = 1;  // the move indicator
    float mTilesAlpha = 0;
    float mMapAlpha = 0;
    float mPlayTime = 0;
    float mEffectTimer = 0;
    bool mFlySoundPlayed = false;
    bool mReplay = false;
    bool mFromHelp = false;
    bool mStartedWithTutorial = false;
    bool mSolveRequested = false, mRestartRequested = false, mRetryRequested = false;

    // ---- Screen ----
    AlphaButtonManager* mButtons = nullptr;
    AlphaButton* mUndoButton = nullptr;
    AlphaButton* mHintButton = nullptr;
    AlphaButton* mMenuButton = nullptr;
    AlphaButton* mResultButtonNext = nullptr;
    AlphaButton* mResultButtonRetry = nullptr;
    ParticleManager* mResultParticles = nullptr;  // results sparkles and the logo's
    ParticleManager* mPieceParticles = nullptr;   // glints on the lifted piece, drawn relative to it
    ParticleManager* mBoardParticles = nullptr;   // glints and stars on the board
    KVAnimation* mGlint = nullptr;
    KVAnimation* mSmallGlint = nullptr;
    bool mLoadedResources = false;
    float mThresholdFlipTimer = 0;
    float mShadowPhase = 0;  // radians, drives the shadow's pulse
    float mBoardGlintTimer = 0;
    int32_t mRestarts = 0;

    // Fly effects and the logo intro.
    LinkedList<PieceEffect> mFlyEffects;
    int32_t mEffectCount = 0;
    float mLogoPhase = 0, mLogoTimer = 0;
    Cell mBigPiece[kGridWidth][kGridHeight] = {};  // a piece copied for drawing into its own picture

    // The results panel.
    float mResultsTimer = 0;
    float mPanelAlpha = 0, mStarAlpha = 0, mRecordAlpha = 0, mMovesTextAlpha = 0, mResultButtonsAlpha = 0;
    int32_t mPanelOffset = -80;
    bool mResultButtonsExist = false;

    // ---- The tutorial: a TutorialStep and its balloon's BalloonState ----
    bool mTutorial = false;
    bool mHintTutorial = false;
    int32_t mTutorialStep = kStepWelcome;
    int32_t mBalloonState = kBalloonSteady;
    float mBalloonAlpha = 0;
    int32_t mDemoSteps = 0;
    float mMarkingAlpha = 0;

    // ---- Added by the keyboard, redo and cutting short ----
    // The keyboard's cursor.
    BoardCursor mCursor;

    // Redo: the undone moves it can make again, and the one in motion.
    LinkedList<RedoMove> mRedoMoves;     // most recent undo first
    std::vector<int32_t> mRedoPath;      // the cells of the redo in motion
    size_t mRedoNext = 0;                // the next of them the piece goes to
    AlphaButton* mRedoButton = nullptr;  // drawn by the board, faded in while a redo is offered
    float mRedoAlpha = 0;

    // Cutting short what has been seen, the goal at full size and the solve
    // question.
    bool mEntrySeen = false;      // this level's entry had been watched before this visit
    bool mRetrying = false;       // the way back to play after Retry runs
    unsigned mSeenSequences = 0;  // SeenRecord's sequences, as read when the level was loaded
    bool mGoalTouch = false, mGoalKey = false;
    float mGoalAlpha = 0;
    bool mAskingToSolve = false;  // the solve question is open; its answer comes through Popped

private:
    // Keyboard play (GameBoardKeys.cpp).
    bool KeyPlay(int key, unsigned modifiers, bool repeat);
    void ShowCursor();
    // Puts the cursor on a cell of a piece, remembering the piece.
    void AimCursor(int x, int y);
    // The cursor goes where its piece went.
    void FollowCursorPiece();
    void LiftByKey();
    void SlideByKey(int dx, int dy);
    void PutDownByKey();
    void PutBackByKey();
    void InitModel();
    void ClearLifted();
    void HideShadow();
    // Whether the lifted piece, resting with its corner on (cx, cy), fits one
    // cell further by (dx, dy).
    bool LiftedFits(int cx, int cy, int dx, int dy) const;
    bool SlideHorizontally(float step, int cellX, int cellY, int wantedX);
    bool SlideVertically(float step, int cellX, int cellY, int wantedY);
    template <typename Fits>
    bool SlideOnAxis(float step, int cell, int target, int& position, float& exact, Fits fits);
    void SlideLiftedPiece(float step);
    void ComeToRest(int cornerCell);
    // Counts an undo for the level and the player's totals, then undoes.
    void TakeBackMove();
    // The cells the front run of undo steps of piece slid from, most recent
    // first: where each of its slides began, the run's start last.
    std::vector<int32_t> FrontRunCells(int piece) const;
    // The front run of undo steps as the move a redo would make again.
    bool FrontRunAsRedo(RedoMove* move) const;
    void FinishRedo();
    // Shows the lifted piece's shadow where it was lifted, when shadows are on.
    void ShadowLiftedPiece();
    void CommitCell(int cornerCell);
    // Moves the marked cells into the lifted-piece buffer at their offsets
    // from the corner; false (nothing moved) when they do not fit the box.
    bool LiftMarkedCells(int cornerX, int cornerY);
    // Finds a piece's cells (its corner, type and colour) by scanning the grid.
    bool FindPiece(int piece, int* cornerX, int* cornerY, int* type, int* colour) const;
    // Moves the cells of a piece inside the 4 x 4 box at the corner into the
    // lifted-piece buffer.
    void LiftPieceInBox(int piece, int cornerX, int cornerY);
    // Writes the lifted cells into the grid with their corner on (cx, cy).
    void WriteLiftedCells(int cx, int cy);
    // A sound effect at the centre with its own pitch.
    static void PlayEffect(SoundEffect* effect, float volume) { Board::PlaySound(effect, volume, 0, 1.0f); }
    void PlayPutDownSound(int type);
    void OnCompleted();
    // Every border and centre of the merge joined at once.
    void FinishMerging();
    bool RecordBeaten() const { return mMoves < mRecord || mRecord == 0; }
    void EnableResultButtons();
    // The pieces are where the level starts: the solver needs no fly-out
    // and no move is lost to it.
    bool PiecesAtStart() const { return mUndoSteps.IsEmpty() || mMoves == 0; }
    void RequestSolve();
    void FinishSolving();
    void FinishDemonstration();
    void SettleForSave();
    // A game in progress that board.bin keeps, rather than "no game".
    bool WorthResuming() const;
    // Takes up the game board.bin keeps, when it can be resumed.
    void ResumeSavedGame();
    bool IsSolutionPiece(int id) const;
    void SanitiseLinks();
    void SetMoveIndicatorFromMoves();
    void ResetMoveIndicator();
    void RefuseLevel();
};
