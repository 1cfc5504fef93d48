/*
 * Loads a puzzle level into the board and builds the tables that lifting, sliding and hints later
 * read. The level-number InitGrid takes thresholds from the player profile, has the path InitGrid
 * fill the grid from the file, then puts the profile's targets over the file's and checks the
 * result. Cells of a piece share a number and are joined by links; the links can also be used to
 * number the pieces afresh. A level that fails the check is emptied again, but the state setup
 * after it still runs.
 */
#include "puzzle/GameBoard.h"

#include "framework/Resources.h"
#include "platform/Log.h"
#include "puzzle/LevelCheck.h"
#include "storage/LevelFile.h"
#include "storage/PlayerProfile.h"

#include <cstring>

void GameBoard::CreatePieceTypes()
{
    // Shape and neighbour flags are only ever switched on for filled squares below, so the table
    // has to start at zero.
    std::memset(mPieceTypes, 0, sizeof mPieceTypes);
    for (int type = 0; type < kPieceTypeCount; ++type) {
        PieceType& p = mPieceTypes[type];
        // A null row or the third row ends a shape, and the terminating zero ends a row. Columns
        // are the first index: a top row of "##" sets shape[0][0] and shape[1][0].
        for (int y = 0; y < 3 && kPieceShapeRows[type][y]; ++y)
            for (int x = 0; kPieceShapeRows[type][y][x]; ++x) p.shape[x][y] = kPieceShapeRows[type][y][x] == '#';
        p.glow = GlowImage(type);
        // Needs the finished shape, since the neighbour flags are derived from it.
        BuildPieceType(type);
    }
}

void GameBoard::BuildPieceType(int type)
{
    PieceType& p = mPieceTypes[type];
    for (int x = 0; x < kPieceBox; ++x) {
        for (int y = 0; y < kPieceBox; ++y) {
            if (!p.shape[x][y]) continue;
            for (int d = 0; d < kDirections; ++d) {
                int nx = x + kDirectionDX[d], ny = y + kDirectionDY[d];
                // Tested before the shape is read, so a square on the edge of the box gets false
                // for that direction instead of an index outside the array.
                bool inside = nx >= 0 && nx < kPieceBox && ny >= 0 && ny < kPieceBox;
                p.neighbours[x][y][d] = inside && p.shape[nx][ny];
            }
        }
    }
}

// Resets play state, undo, redo and solution lists, but leaves mTarget, mSolutionPiece and the
// hint lists alone; a caller that wants those empty must clear them itself.
void GameBoard::ClearGrid()
{
    mCarrying = false;
    mSettled = true;
    mSlideMode = kSlideAtRest;
    mNextPieceID = 1;
    mMoves = 0;
    mShownMoves = 0;
    mMoveFlipTimer = 0;
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            mGrid[x][y].Reset();
            mInSolution[x][y] = 0;
            mSolutionLinkRight[x][y] = 0;
            mSolutionLinkDown[x][y] = 0;
        }
    }
    ClearLifted();
    mUndoSteps.Clear();
    mUndoRequested = false;
    mRedoMoves.Clear();
    mRedoPath.clear();
    mRedoNext = 0;
    mSolution.Clear();
    mPieceInfos.Clear();
}

void GameBoard::ClearLifted()
{
    for (int i = 0; i < kPieceBox; ++i)
        for (int j = 0; j < kPieceBox; ++j) mLifted[i][j].Reset();
}

void GameBoard::HideShadow()
{
    mShadowVisible = false;
}

void GameBoard::InitGrid(int level)
{
    mShadowPiece = 0;
    mShadowVisible = false;
    mEffectTimer = 0;
    mRetryRequested = false;
    // Levels count from zero: with 30 levels, level 28 has a next one and level 29 has not.
    mHasNextLevel = level < gPlayerProfile.LevelCount(-1) - 1;
    mFinishedBefore = gPlayerProfile.Stars(-1) != 0;

    const LevelInfo* info = gPlayerProfile.GetLevelInfo(level, -1);
    // Set before the file is loaded, because the path InitGrid may call ResetMoveIndicator, which
    // copies the gold threshold.
    mGoldThreshold = info ? info->mGoldThreshold : 0;
    mSilverThreshold = info ? info->mSilverThreshold : 0;

    char path[260];
    PlayerProfile::LevelFileName(path, sizeof path, gPlayerProfile.Difficulty(), level);
    InitGrid(path);

    if (info) {
        // mCells is flat, column after column with six entries each, so x = 2, y = 3 reads entry
        // 15.
        for (int x = 0; x < kGridWidth; ++x)
            for (int y = 0; y < kGridHeight; ++y) mTarget[x][y] = info->mCells[6 * x + y];
    }
    mRecord = gPlayerProfile.Record(level);
    mEntrySeen = SeenRecord::HasSeenEntry(gPlayerProfile.Difficulty(), level);
    mSeenSequences = 0;
    for (SeenRecord::Sequence s : {SeenRecord::kResults, SeenRecord::kRetry})
        if (SeenRecord::HasSeen(s)) mSeenSequences |= s;
    mLevelRefused = false;
    char why[128];
    // Runs only after the profile's targets are in place, so that the check sees the map that will
    // be played.
    if (!LevelAddsUp(mGrid, mTarget, why, sizeof why)) {
        platform::Log("level %s does not add up: %s; it is not played", path, why);
        RefuseLevel();
    }

    // A fly-out in progress continues as the matching fly-in; from any other state the level
    // enters afresh with its tiles invisible. mState must keep its old value until here, as the
    // path InitGrid tests it.
    if (mState == RestartFlyOut) {
        mState = RestartFlyIn;
    } else if (mState == SolveFlyOut) {
        mState = SolveFlyIn;
        mSolveRequested = false;
    } else {
        mState = Entering;
        mTilesAlpha = 0;
        mSolveRequested = false;
    }
    mFlySoundPlayed = false;

    mPickupX = mPickupY = -1;
    mPickupCell = mCurrentCell = -1;
    mCarrySteps = -1;
    mLiftedPiece = 0;
    mLiftedType = -1;
    mLiftedColour = 0;
    mHintType = mHintX = mHintY = mHintColour = 0;
}

void GameBoard::InitGrid(const char* path)
{
    mPlayTime = 0;
    mResult = 0;
    mUndos = 0;
    mHintsUsed = 0;

    LevelFile level;
    if (!ReadLevelFile(path, &level)) return;

    ClearGrid();
    int largestPiece = 0;
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            const LevelFileCell& in = level.cells[x][y];
            Cell& cell = mGrid[x][y];
            cell.piece = in.piece;
            cell.colour = in.colour;
            cell.type = in.type;
            // The profile's normalised map replaces this when the level is
            // loaded through the profile; a bare file gets the same rule.
            mTarget[x][y] = LevelInfo::NormalisedTarget(in.colour, in.target);
            mSolutionPiece[x][y] = in.solutionPiece;
            mInSolution[x][y] = in.solutionPiece > 0;
            if (in.piece > largestPiece) largestPiece = in.piece;
        }
    }

    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            int s = mSolutionPiece[x][y];
            if (s <= 0) continue;
            // Only right and down are stored, so each joint between two solution cells is recorded
            // once, by its left or upper cell.
            mSolutionLinkRight[x][y] = x < kGridWidth - 1 && mSolutionPiece[x + 1][y] == s;
            mSolutionLinkDown[x][y] = y < kGridHeight - 1 && mSolutionPiece[x][y + 1] == s;
        }
    }

    mMapX = 818;
    mMapY = 77;
    // Needs all piece numbers in the grid, as it compares neighbouring cells.
    MakeGridConnections();

    for (const LevelFileNote& note : level.notes) AddPieceInfo(note.piece, note.value);

    mSolutionMoves = 0;
    int previous = 0;
    for (const SolutionStep& step : level.solution) {
        mSolution.Append(step);
        // Consecutive steps of one piece count as one move: steps of pieces 3, 3, 5, 3 make three
        // moves.
        if (step.piece != previous) ++mSolutionMoves;
        previous = step.piece;
    }

    if (mState != Solving && mState != SolveFlyOut && mState != SolveFlyIn) ResetMoveIndicator();

    float growth = 0.1f * mSolutionMoves;
    // The speed grows by 0.1 per move from 8 and stops at 16: 20 moves give 10, and 80 or more
    // give 16.
    mSolverSpeed = growth < 8 ? 8 + growth : 16;
    // One above the highest number in the file, so a new piece cannot share a number with a loaded
    // one. ClearGrid had set it to 1.
    mNextPieceID = largestPiece + 1;

    CreateHints();
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            int h = mSolutionPiece[x][y];
            // Several cells of a solution piece may be flagged as revealed; the Contains test
            // moves its hint across only once.
            if (!level.cells[x][y].revealed || h <= 0 || mRevealedHints.Contains(h)) continue;
            mRevealedHints.PushFront(h);
            mHints.Remove(h);
        }
    }

    mMapAlpha = 0;
    mHintHighlight = 255;
    mRevealedAtStart = mRevealedHints.Count();
    if (mRevealedAtStart > 0 && !gPlayerProfile.HasSeenFreeHintTutorial()) {
        mHintTutorial = true;
        mTutorialStep = kStepFreeHint;
        mBalloonState = kBalloonSteady;
    }
}

// A refused level is shown empty, as one whose file is missing: no piece to
// move, no target, hint or solution, and so no result to record.
void GameBoard::RefuseLevel()
{
    // Clears the pieces already loaded; the target, solution map and hints that ClearGrid keeps
    // are emptied one by one below.
    ClearGrid();
    std::memset(mTarget, 0, sizeof mTarget);
    std::memset(mSolutionPiece, 0, sizeof mSolutionPiece);
    mHints.Clear();
    mRevealedHints.Clear();
    mRevealedAtStart = 0;
    mHintTutorial = false;
    mLevelRefused = true;
}

void GameBoard::ResetMoveIndicator()
{
    mShownThreshold = mGoldThreshold;
    mGoldAlpha = 1;
    mSilverAlpha = 0;
    mBronzeAlpha = 0;
    mThresholdAlpha = 1;
}

// Only sets links and never removes one, so it relies on cells that were reset beforehand.
// Obstacles and empty cells get none of their own.
void GameBoard::MakeGridConnections()
{
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            Cell& cell = mGrid[x][y];
            if (cell.piece <= 0 || cell.colour >= kObstacleColour) continue;
            for (int d = 0; d < kDirections; ++d) {
                int nx = x + kDirectionDX[d], ny = y + kDirectionDY[d];
                if (!InsideGrid(nx, ny) || mGrid[nx][ny].piece != cell.piece) continue;
                cell.link[d] = 1;
                cell.linkDelay[d] = 0;
            }
        }
    }
    for (int x = 0; x < kGridWidth - 1; ++x) {
        for (int y = 0; y < kGridHeight - 1; ++y) {
            Cell& cell = mGrid[x][y];
            // These four links join all cells of a 2 by 2 block, whose upper left cell then
            // carries the centre values.
            if (cell.piece && cell.link[kRight] && cell.link[kDown] && mGrid[x + 1][y].link[kDown] &&
                mGrid[x][y + 1].link[kRight]) {
                cell.centreFade = 1.0f;
                cell.centreGlow = 1.0f;
            }
        }
    }
}

// Renumbers pieces by their links alone. Occupied cells are first marked -1, meaning not yet
// numbered, then each one still marked starts a new number, row by row from the top. Parts that
// are no longer linked end up as separate pieces.
void GameBoard::BuildPieceIDs()
{
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            Cell& cell = mGrid[x][y];
            if (cell.piece != 0) {
                cell.piece = -1;
            } else {
                for (int d = 0; d < kDirections; ++d) cell.link[d] = 0;
            }
        }
    }
    int id = 1;
    for (int y = 0; y < kGridHeight; ++y)
        for (int x = 0; x < kGridWidth; ++x)
            if (mGrid[x][y].piece == -1) SetIdRec(x, y, id++);
}

void GameBoard::SetIdRec(int x, int y, int id)
{
    Cell& cell = mGrid[x][y];
    // Written before the recursion: the cell no longer reads -1, so linked neighbours cannot call
    // back into it and the walk ends.
    cell.piece = id;
    const Direction order[] = {kLeft, kRight, kUp, kDown};
    for (Direction d : order) {
        int nx = x + kDirectionDX[d], ny = y + kDirectionDY[d];
        if (cell.link[d] && InsideGrid(nx, ny) && mGrid[nx][ny].piece == -1) SetIdRec(nx, ny, id);
    }
}

void GameBoard::AddPieceInfo(int piece, int value)
{
    int minX = kGridWidth, maxX = 0, minY = kGridHeight, maxY = 0;
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            if (mGrid[x][y].piece != piece) continue;
            if (x < minX) minX = x;
            if (x > maxX) maxX = x;
            if (y < minY) minY = y;
            if (y > maxY) maxY = y;
        }
    }
    PieceInfo info;
    info.piece = piece;
    info.value = value;
    // The middle of the piece's bounding box in board pixels. Columns 2 to 3 give (5 + 1) *
    // kCellSize / 2, the border between the two.
    info.centreX = ((minX + maxX) * kCellSize + kCellSize) / 2;
    info.centreY = ((minY + maxY) * kCellSize + kCellSize) / 2;
    info.shown = 1;
    mPieceInfos.Append(info);
}

// Returns the list's own entry, so a caller can change it in place, as PickUpPiece does to hide a
// note; null when the piece has none.
PieceInfo* GameBoard::FindPieceInfo(int piece)
{
    for (Traverser<PieceInfo> t(mPieceInfos); t.Valid(); t.Next())
        if (t.Value().piece == piece) return &t.Value();
    return nullptr;
}
