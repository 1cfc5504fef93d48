#include "puzzle/GameBoard.h"

#include "framework/Resources.h"
#include "puzzle/LevelCheck.h"
#include "storage/PlayerProfile.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Steps between two borders joining in the merge animation.
constexpr float kMergeSpacing = 25.0f;
// Progress of a fading border or centre per step.
constexpr float kMergeFadeSpeed = 0.01f;

// Calls visit(cell, x, y, d) for every border a piece's cell shares with its
// own piece, column by column.
template <class Visit>
void ForEachLink(Cell (&grid)[kGridWidth][kGridHeight], Visit visit)
{
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            Cell& cell = grid[x][y];
            if (cell.piece == 0) continue;
            for (int d = 0; d < kDirections; ++d)
                if (cell.link[d]) visit(cell, x, y, d);
        }
    }
}

// Whether the cell at (x, y) is the top left of a 2 x 2 block of one piece:
// its four inner borders all joined.
bool IsJoinedBlock(const Cell (&grid)[kGridWidth][kGridHeight], int x, int y)
{
    if (x >= kGridWidth - 1 || y >= kGridHeight - 1) return false;
    const Cell& cell = grid[x][y];
    return cell.piece != 0 && cell.link[kRight] && cell.link[kDown] && grid[x + 1][y].link[kDown] &&
           grid[x][y + 1].link[kRight];
}

}  // namespace

// Every cell the target map marks must hold a piece of the colour asked
// for; a 7 asks for an obstacle. Unmarked cells may hold anything. A level
// refused at its load is never complete.
bool GameBoard::IsCompleted()
{
    if (mLevelRefused || !TargetsMet(mGrid, mTarget)) return false;
    if (mMoves <= mGoldThreshold)
        mResult = 3;
    else if (mMoves <= mSilverThreshold)
        mResult = 2;
    else
        mResult = 1;
    return true;
}

void GameBoard::OnCompleted()
{
    // mRecord keeps the old record for the results panel.
    if (mMoves < mRecord || mRecord == 0) gPlayerProfile.SetRecord(mLevel, mMoves);
    int starsBefore = gPlayerProfile.Stars(mLevel);
    if (starsBefore == 0) gPlayerProfile.IncTotalSolved();
    // A result of the player's own also replaces the computer's -1.
    if (starsBefore < mResult) gPlayerProfile.SetStars(mLevel, mResult);
    gPlayerProfile.IncLevel(starsBefore == 0);

    mState = Merging;
    mRetrying = false;
    HideShadow();
    MakeGridCompleteConnections();
    mUndoSteps.Clear();
    mRedoMoves.Clear();
    SetHintButtonEnabled(false);
    SetUndoButtonEnabled(false);
    PlayEffect(SOUND_FLYING_PIECES_GLINT, 0.3f);
}

void GameBoard::MakeGridCompleteConnections()
{
    // Neighbours of one colour link; a border that is new starts unjoined.
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            Cell& cell = mGrid[x][y];
            if (cell.piece == 0 || cell.colour >= kObstacleColour) continue;
            for (int d = 0; d < kDirections; ++d) {
                int nx = x + kDirectionDX[d], ny = y + kDirectionDY[d];
                if (!InsideGrid(nx, ny)) continue;
                const Cell& next = mGrid[nx][ny];
                if (cell.link[d]) {
                    cell.linkDelay[d] = 0;
                    cell.linkFade[d] = 1;
                    cell.linkGlow[d] = 1;
                } else if (next.piece != 0 && next.colour == cell.colour) {
                    cell.link[d] = 1;
                    cell.linkDelay[d] = 0;
                    cell.linkFade[d] = 0;
                    cell.linkGlow[d] = 0;
                }
            }
        }
    }

    // The new borders join one after another in reading order; a vertical
    // border beside a new horizontal one joins with it.
    float delay = kMergeSpacing;
    auto scheduleVertical = [&](int x, int y) {
        Cell& cell = mGrid[x][y];
        if (cell.link[kUp] && cell.linkFade[kUp] == 0 && y > 0) {
            cell.linkDelay[kUp] = delay;
            mGrid[x][y - 1].linkDelay[kDown] = delay;
        }
        if (cell.link[kDown] && cell.linkFade[kDown] == 0 && y < kGridHeight - 1) {
            cell.linkDelay[kDown] = delay;
            mGrid[x][y + 1].linkDelay[kUp] = delay;
        }
    };
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            Cell& cell = mGrid[x][y];
            if (cell.piece == 0) continue;
            if (x < kGridWidth - 1 && cell.link[kRight] && cell.linkFade[kRight] == 0 && cell.linkDelay[kRight] == 0) {
                cell.linkDelay[kRight] = delay;
                mGrid[x + 1][y].linkDelay[kLeft] = delay;
                scheduleVertical(x + 1, y);
                delay += kMergeSpacing;
            }
            if (x > 0 && cell.link[kLeft] && cell.linkFade[kLeft] == 0 && cell.linkDelay[kLeft] == 0) {
                cell.linkDelay[kLeft] = delay;
                mGrid[x - 1][y].linkDelay[kRight] = delay;
                scheduleVertical(x - 1, y);
                delay += kMergeSpacing;
            }
        }
    }
}

bool GameBoard::UpdateMerging(float step)
{
    SoundEffect* const glints[] = {SOUND_GLINT_1, SOUND_GLINT_2, SOUND_GLINT_4, SOUND_GLINT_6};
    bool changed = false;
    ForEachLink(mGrid, [&](Cell& cell, int x, int y, int d) {
        if (cell.linkDelay[d] > 0) {
            changed = true;
            cell.linkDelay[d] = std::max(0.0f, cell.linkDelay[d] - step);
            if (cell.linkDelay[d] == 0) PlayEffect(glints[rand() % 4], 0.25f);
        } else if (cell.linkFade[d] < 1) {
            changed = true;
            cell.linkFade[d] = std::min(1.0f, cell.linkFade[d] + kMergeFadeSpeed * step);
            cell.linkGlow[d] = std::min(1.0f, cell.linkGlow[d] + kMergeFadeSpeed * step);
            // Stars rise along the joining border, in screen units.
            if (d == kDown)
                MaybeAddStar(kCellSize * x + rand() % 96, kCellSize * y + 48 + rand() % 96, cell.colour);
            else if (d == kRight)
                MaybeAddStar(kCellSize * x + 48 + rand() % 96, kCellSize * y + rand() % 96, cell.colour);
        }
    });

    // The centre of a 2 x 2 block appears once its four borders have joined.
    for (int x = 0; x < kGridWidth - 1; ++x) {
        for (int y = 0; y < kGridHeight - 1; ++y) {
            Cell& cell = mGrid[x][y];
            if (!IsJoinedBlock(mGrid, x, y) || cell.centreFade >= 1) continue;
            const Cell& right = mGrid[x + 1][y];
            const Cell& below = mGrid[x][y + 1];
            if (cell.linkFade[kRight] != 1 || cell.linkFade[kDown] != 1 || right.linkFade[kDown] != 1 ||
                below.linkFade[kRight] != 1)
                continue;
            changed = true;
            cell.centreFade = std::min(1.0f, cell.centreFade + kMergeFadeSpeed * step);
            cell.centreGlow = std::min(1.0f, cell.centreGlow + kMergeFadeSpeed * step);
        }
    }
    return changed;
}

void GameBoard::FinishMerging()
{
    ForEachLink(mGrid, [](Cell& cell, int, int, int d) {
        cell.linkDelay[d] = 0;
        cell.linkFade[d] = cell.linkGlow[d] = 1;
    });
    for (int x = 0; x < kGridWidth; ++x)
        for (int y = 0; y < kGridHeight; ++y)
            if (IsJoinedBlock(mGrid, x, y)) mGrid[x][y].centreFade = mGrid[x][y].centreGlow = 1;
}
