#include "puzzle/GameBoard.h"

#include "platform/Log.h"
#include "puzzle/ResumedPosition.h"
#include "storage/BoardFile.h"
#include "storage/PlayerProfile.h"

#include <cstring>

// The game in progress goes to board.bin (storage/BoardFile.h), which keeps
// only what the level file and the profile cannot give back.

namespace {

// Far beyond any game played on one level, and far enough inside int that
// the counting of the moves that follow stays there.
constexpr int32_t kMostSavedMoves = 1000000;

// Each run of steps of one piece, most recent first, is one move to undo.
int MovesToUndo(const LinkedList<UndoStep>& steps)
{
    int moves = 0, piece = 0;
    steps.ForEach([&](const UndoStep& step) {
        if (step.piece != piece) moves += 1;
        piece = step.piece;
    });
    return moves;
}

// The states whose position is worth keeping; a held or sliding piece and
// an undo or a redo in motion are settled first.
bool InPlay(int state)
{
    return state == GameBoard::Entering || state == GameBoard::Intro || state == GameBoard::Playing ||
           state == GameBoard::Undoing || state == GameBoard::Redoing;
}

BoardFileCell SavedCell(const Cell& cell)
{
    BoardFileCell saved;
    saved.colour = cell.colour;
    saved.piece = cell.piece;
    saved.type = cell.type;
    for (int d = 0; d < kDirections; ++d) saved.link[d] = cell.link[d];
    return saved;
}

}  // namespace

// Puts a lifted piece back and ends any undo in motion, so that what is
// saved is what the board shows afterwards.
void GameBoard::SettleForSave()
{
    // The slide an undo waited for is over with the lift.
    mUndoRequested = false;
    if (mState == Undoing) {
        // The undo completes at once: the piece goes to where its run began
        // and the move count stays as the undo left it.
        int cell = mPieceX / kCellSize + kGridWidth * (mPieceY / kCellSize);
        int piece = mUndoSteps.IsEmpty() ? 0 : mUndoSteps.First().piece;
        while (!mUndoSteps.IsEmpty() && mUndoSteps.First().piece == piece) {
            cell = mUndoSteps.First().cell;
            mUndoSteps.PopFirst();
        }
        WriteLiftedCells(cell % kGridWidth, cell / kGridWidth);
        mPieceX = kCellSize * (cell % kGridWidth);
        mPieceY = kCellSize * (cell / kGridWidth);
        mLiftedPiece = 0;
        mState = Playing;
    } else if (mState == Redoing) {
        // The redo completes at once, its move counted as it would be.
        FinishRedo();
    } else if (PieceLifted() && mPickupCell >= 0) {
        // The piece goes back where it was lifted, without the steps of this
        // lift. A lift that began a move of its own has then made none, as
        // when a drag ends where it started; one that went on with the
        // piece's run leaves that run's move.
        WriteLiftedCells(mPickupCell % kGridWidth, mPickupCell / kGridWidth);
        for (int i = 0; i < mCarrySteps; ++i) mUndoSteps.PopFirst();
        bool runGoesOn = !mUndoSteps.IsEmpty() && mUndoSteps.First().piece == mLiftedPiece;
        if (mCarrySteps > 0 && !runGoesOn) mMoves -= 1;
        mCarrySteps = 0;
        mCurrentCell = mPickupCell;
        mPieceX = mTargetX = kCellSize * (mPickupCell % kGridWidth);
        mPieceY = mTargetY = kCellSize * (mPickupCell / kGridWidth);
        HideShadow();
    } else {
        return;
    }
    // The lift is over: the finger that held the piece is gone by the time
    // the board is seen again.
    mPieceXF = static_cast<float>(mPieceX);
    mPieceYF = static_cast<float>(mPieceY);
    mCarrying = false;
    mSettled = true;
    mSlideMode = kSlideAtRest;
    ClearLifted();
}

bool GameBoard::WorthResuming() const
{
    return InPlay(mState) && mMoves != 0;
}

// The two files cannot be replaced at one stroke, so the order decides what a
// process killed between the two writes leaves. A save that ends the game in
// progress (the level is finished, or nothing is left to resume) writes the
// profile first, so that the results are kept before the game is forgotten;
// one that keeps a game writes the game first, and then at most the totals
// since the last save lag behind.
void GameBoard::SavePlayerFiles()
{
    if (mFromHelp) return;
    // Settled first: a held piece put back can take its move, and with it the
    // game, away.
    if (InPlay(mState)) SettleForSave();
    if (WorthResuming()) {
        SaveBoard();
        gPlayerProfile.Save();
    } else {
        gPlayerProfile.Save();
        SaveBoard();
    }
}

void GameBoard::SaveBoard()
{
    // Without level data no level can have been played: the game in
    // progress stays for a start with the levels back.
    if (gPlayerProfile.LevelDataFailed()) return;
    if (InPlay(mState)) SettleForSave();

    BoardFile game;
    if (WorthResuming()) {
        game.level = mLevel;
        game.difficulty = gPlayerProfile.Difficulty();
        for (int x = 0; x < kGridWidth; ++x)
            for (int y = 0; y < kGridHeight; ++y) game.cells[x][y] = SavedCell(mGrid[x][y]);
        mUndoSteps.ForEach([&game](const UndoStep& step) {
            game.undoSteps.push_back({step.piece, step.cell, static_cast<uint8_t>(step.real ? 1 : 0)});
        });
        game.moves = mMoves;
        mHints.ForEach([&game](int32_t id) { game.hints.push_back(id); });
        mRevealedHints.ForEach([&game](int32_t id) { game.revealed.push_back(id); });
    }
    SaveBoardFile(game);
}

void GameBoard::LoadBoard()
{
    mLevel = gPlayerProfile.Level();
    InitGrid(mLevel);
    ResumeSavedGame();
    GenerateFlyEffect(false);
}

void GameBoard::ResumeSavedGame()
{
    BoardFile game;
    game.difficulty = gPlayerProfile.Difficulty();
    game.moves = -1;
    // The level's start, for the check of what the file holds.
    Cell start[kGridWidth][kGridHeight];
    bool resuming = false;
    auto begin = [this, &start, &resuming](BoardFile* file) {
        const int level = file->level, difficulty = file->difficulty;
        // A game of a level that is not there (or no game at all) is not resumed.
        if (level < 0 || difficulty < 0 || difficulty > 2 || level >= gPlayerProfile.LevelCount(difficulty)) {
            gPlayerProfile.SetLevel(mLevel);
            InitGrid(mLevel);
            return false;
        }
        mLevel = level;
        if (gPlayerProfile.Level() != level || gPlayerProfile.Difficulty() != difficulty) {
            gPlayerProfile.SetDifficulty(difficulty);
            gPlayerProfile.SetLevel(level);
            InitGrid(level);
        }
        // A cell the file does not hold keeps what the level gives it.
        std::memcpy(start, mGrid, sizeof start);
        for (int x = 0; x < kGridWidth; ++x)
            for (int y = 0; y < kGridHeight; ++y) file->cells[x][y] = SavedCell(mGrid[x][y]);
        resuming = true;
        return true;
    };
    ReadBoardFile(&game, begin);
    if (!resuming) return;

    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            Cell& cell = mGrid[x][y];
            const BoardFileCell& saved = game.cells[x][y];
            cell.colour = saved.colour;
            cell.piece = saved.piece;
            cell.type = saved.type;
            for (int d = 0; d < kDirections; ++d) cell.link[d] = saved.link[d] != 0;
            if (!IsValidPiece(cell.piece, cell.colour, cell.type)) cell.Reset();
        }
    }
    SanitiseLinks();

    mUndoSteps.Clear();
    for (const BoardFileStep& saved : game.undoSteps) mUndoSteps.Append({saved.piece, saved.cell, saved.piece != 0, 0});

    // A position that cannot have come from the level (a piece shown twice
    // or cut, one missing, a step that would undo a piece onto another) is
    // damage: the level starts afresh rather than resume it.
    char why[160];
    if (!ResumedPositionAddsUp(start, mGrid, mUndoSteps, why, sizeof why)) {
        platform::Log("board.bin: %s; level %d starts afresh", why, mLevel + 1);
        InitGrid(mLevel);
        return;
    }

    // A move count below the moves the steps undo, or beyond any game, is
    // damage: the moves are then the ones the steps undo.
    int undoable = MovesToUndo(mUndoSteps);
    mMoves = game.moves >= undoable && game.moves <= kMostSavedMoves ? game.moves : undoable;
    mShownMoves = mMoves;

    mHints.Clear();
    mRevealedHints.Clear();
    for (int32_t id : game.hints)
        if (IsSolutionPiece(id) && !mHints.Contains(id)) mHints.Append(id);
    for (int32_t id : game.revealed)
        if (IsSolutionPiece(id) && !mHints.Contains(id) && !mRevealedHints.Contains(id)) mRevealedHints.Append(id);
    mRevealedAtStart = mRevealedHints.Count();
    mMapAlpha = 0;
    SetMoveIndicatorFromMoves();
}

bool GameBoard::IsSolutionPiece(int id) const
{
    if (id <= 0) return false;
    for (int x = 0; x < kGridWidth; ++x)
        for (int y = 0; y < kGridHeight; ++y)
            if (mSolutionPiece[x][y] == id) return true;
    return false;
}

// Links join cells of one piece only, and the centre of a 2 x 2 block of one
// piece is shown: what the moved pieces had when they were saved.
void GameBoard::SanitiseLinks()
{
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            Cell& cell = mGrid[x][y];
            for (int d = 0; d < kDirections; ++d) {
                int nx = x + kDirectionDX[d], ny = y + kDirectionDY[d];
                bool joined = cell.piece > 0 && cell.colour < kObstacleColour && InsideGrid(nx, ny) &&
                              mGrid[nx][ny].piece == cell.piece;
                if (!joined) cell.link[d] = 0;
            }
        }
    }
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            Cell& cell = mGrid[x][y];
            bool block = x < kGridWidth - 1 && y < kGridHeight - 1 && cell.link[kRight] && cell.link[kDown] &&
                         mGrid[x + 1][y].link[kDown] && mGrid[x][y + 1].link[kRight];
            cell.centreFade = cell.centreGlow = block ? 1.0f : 0.0f;
        }
    }
}

void GameBoard::SetMoveIndicatorFromMoves()
{
    mBronzeAlpha = 0;
    if (mMoves <= mGoldThreshold) {
        mGoldAlpha = 1;
        mSilverAlpha = 0;
        mThresholdAlpha = 1;
        mShownThreshold = mGoldThreshold;
    } else if (mMoves <= mSilverThreshold) {
        mSilverAlpha = 1;
        mGoldAlpha = 0;
        mThresholdAlpha = 1;
        mShownThreshold = mSilverThreshold;
    } else {
        mBronzeAlpha = 1;
        mGoldAlpha = mSilverAlpha = mThresholdAlpha = 0;
        mShownThreshold = mSilverThreshold;
    }
}

int GameBoard::InProgress()
{
    return BoardFileLevel();
}

void GameBoard::ResetProgress()
{
    ClearBoardFile();
}
