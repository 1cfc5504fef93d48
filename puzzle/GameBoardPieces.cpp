#include "puzzle/GameBoard.h"

#include "framework/Resources.h"
#include "storage/PlayerProfile.h"

#include <algorithm>
#include <cmath>

namespace {

// How far from a touch a movable piece may lie to be lifted on touch-down.
constexpr int kNearbyTolerance = 48;

}  // namespace

// ---- Touches ----

void GameBoard::PieceTouchBegan(int sx, int sy)
{
    LiftPiece(sx - kBoardOriginX, sy - kBoardOriginY, true);
}

void GameBoard::PieceTouchMoved(int sx, int sy)
{
    int bx = sx - kBoardOriginX, by = sy - kBoardOriginY;
    if (mCarrying) {
        mTargetX = mGrabDX + bx;
        mTargetY = mGrabDY + by;
        return;
    }
    // A finger that slides onto a piece lifts it, without the tolerance.
    if (!mSettled || (mState != Intro && mState != Playing)) return;
    if (mHintTutorial || (mTutorial && mTutorialStep != kStepPlacePiece)) return;
    if (PickUpPiece(bx, by, false)) HoldLiftedPiece(bx, by);
}

void GameBoard::PieceTouchEnded(int sx, int sy)
{
    if (!mCarrying) return;
    mTargetX = mGrabDX + sx - kBoardOriginX;
    mTargetY = mGrabDY + sy - kBoardOriginY;
    ReleasePiece();
}

bool GameBoard::LiftPiece(int bx, int by, bool nearby)
{
    if (mCarrying || !mSettled || (mState != Intro && mState != Playing)) return false;
    // The guided game lets pieces be lifted only once it has asked for it;
    // the free-hint balloon holds them until it is dismissed.
    if (mHintTutorial || (mTutorial && mTutorialStep != kStepYourTurn && mTutorialStep != kStepPlacePiece))
        return false;
    if (!PickUpPiece(bx, by, nearby)) return false;
    HoldLiftedPiece(bx, by);
    return true;
}

void GameBoard::HoldLiftedPiece(int bx, int by)
{
    ClearPieceGlints();
    mCarrying = true;
    mSlideMode = kSlideAtRest;
    mGrabInCellX = bx % kCellSize;
    mGrabInCellY = by % kCellSize;
    mSettled = false;
}

void GameBoard::ReleasePiece()
{
    // A piece still sliding finishes its slide and is placed when it settles.
    if (mSettled) PlacePiece(false);
    mCarrying = false;
}

// ---- Lifting ----

bool GameBoard::PickUpPiece(int bx, int by, bool nearby)
{
    bx = std::max(bx, 0);
    by = std::max(by, 0);
    // The bottom row and the right column reach a little past the grid.
    int cy = by / kCellSize;
    if (by > 575) cy -= 1;
    int cx = (bx >= 768 && bx <= 799) ? 7 : bx / kCellSize;
    if (cy > kGridHeight - 1 || cx > kGridWidth - 1) return false;

    int touched = mGrid[cx][cy].piece;
    if (touched == 0 || !IsMoveable(touched)) {
        if (!nearby || !AnyPieceClose(bx, by, &cx, &cy)) return false;
    }
    const bool lessonWaits = mTutorial && (mTutorialStep == kStepYourTurn || mTutorialStep == kStepPlacePiece);
    if (lessonWaits && mGrid[cx][cy].piece != kLessonPiece) return false;

    mPickupX = bx;
    mPickupY = by;
    ClearLifted();
    int cornerX, cornerY;
    MarkPieceAt(cx, cy, &cornerX, &cornerY);

    const Cell& grabbed = mGrid[cx][cy];
    int piece = grabbed.piece;
    int type = grabbed.type;
    int colour = grabbed.colour;
    if (!LiftMarkedCells(cornerX, cornerY)) return false;

    mLiftedPiece = piece;
    mLiftedType = type;
    mLiftedColour = colour;
    mPickupCell = mCurrentCell = cornerX + kGridWidth * cornerY;
    mCarrySteps = 0;
    if (PieceInfo* note = FindPieceInfo(piece)) note->shown = 0;

    mPieceX = mTargetX = kCellSize * cornerX;
    mPieceY = mTargetY = kCellSize * cornerY;
    mPieceXF = static_cast<float>(mPieceX);
    mPieceYF = static_cast<float>(mPieceY);
    mGrabDX = mPieceX - bx;
    mGrabDY = mPieceY - by;

    ShadowLiftedPiece();
    PlayEffect(IsLargePieceType(type) ? SOUND_PICK_UP_PIECE_2 : SOUND_PICK_UP_PIECE_1, 0.5f);
    return true;
}

void GameBoard::ShadowLiftedPiece()
{
    // A piece lifted again while its own shadow still shows leaves the shadow
    // at the first place.
    if ((mShadowVisible && mShadowPiece == mLiftedPiece) || !gPlayerProfile.ShowShadows()) return;
    if (mLiftedType < 0 || mLiftedType >= kPieceTypeCount) return;
    mShadowPiece = mLiftedPiece;
    mShadowImage = mPieceTypes[mLiftedType].glow;
    mShadowX = mPieceX + 22;
    mShadowY = mPieceY + 22;
    mShadowVisible = true;
}

bool GameBoard::LiftMarkedCells(int cornerX, int cornerY)
{
    for (int x = 0; x < kGridWidth; ++x)
        for (int y = 0; y < kGridHeight; ++y)
            if (mGrid[x][y].mark && (x - cornerX >= kPieceBox || y - cornerY >= kPieceBox)) return false;
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            if (!mGrid[x][y].mark) continue;
            mLifted[x - cornerX][y - cornerY] = mGrid[x][y];
            mLifted[x - cornerX][y - cornerY].mark = 0;
            mGrid[x][y].Reset();
        }
    }
    return true;
}

bool GameBoard::AnyPieceClose(int bx, int by, int* cellX, int* cellY)
{
    int x = bx < 768 ? bx / kCellSize : kGridWidth - 1;
    int y = by < 576 ? by / kCellSize : kGridHeight - 1;
    int left = bx - kCellSize * x;
    int top = by - kCellSize * y;
    int right = kCellSize * (x + 1) - bx;
    int bottom = kCellSize * (y + 1) - by;
    auto corner = [](int a, int b) { return static_cast<int>(std::sqrt(static_cast<double>(a * a + b * b))); };

    struct Candidate {
        int dx, dy, distance;
    };
    // In this order; a tie goes to the earlier one.
    const Candidate candidates[] = {
        {0, -1, top},
        {-1, -1, corner(left, top)},
        {1, -1, corner(right, top)},
        {0, 1, bottom},
        {-1, 1, corner(left, bottom)},
        {1, 1, corner(right, bottom)},
        {-1, 0, left},
        {1, 0, right},
    };

    int best = kNearbyTolerance;
    bool found = false;
    for (const Candidate& c : candidates) {
        int nx = x + c.dx, ny = y + c.dy;
        if (!InsideGrid(nx, ny)) continue;
        const Cell& cell = mGrid[nx][ny];
        if (cell.piece <= 0 || cell.colour > kJewelColours - 1 || !IsMoveable(cell.piece)) continue;
        if (c.distance >= best) continue;
        best = c.distance;
        *cellX = nx;
        *cellY = ny;
        found = true;
    }
    return found;
}

bool GameBoard::IsMoveable(int piece)
{
    bool any = false;
    bool up = true, down = true, left = true, right = true;
    auto freeFor = [&](int x, int y) { return mGrid[x][y].piece == 0 || mGrid[x][y].piece == piece; };
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            const Cell& cell = mGrid[x][y];
            if (cell.piece != piece) continue;
            if (cell.colour == kObstacleColour) return false;
            any = true;
            up = up && y > 0 && freeFor(x, y - 1);
            down = down && y < kGridHeight - 1 && freeFor(x, y + 1);
            left = left && x > 0 && freeFor(x - 1, y);
            right = right && x < kGridWidth - 1 && freeFor(x + 1, y);
        }
    }
    return any && (up || down || left || right);
}

void GameBoard::MarkConnected(int x, int y)
{
    // Left, right and up recursively; down as a loop on the same column.
    while (InsideGrid(x, y) && !mGrid[x][y].mark) {
        Cell& cell = mGrid[x][y];
        cell.mark = 1;
        if (cell.link[kLeft]) MarkConnected(x - 1, y);
        if (cell.link[kRight]) MarkConnected(x + 1, y);
        if (cell.link[kUp]) MarkConnected(x, y - 1);
        if (!cell.link[kDown]) break;
        ++y;
    }
}

void GameBoard::MarkPieceAt(int x, int y, int* cornerX, int* cornerY)
{
    for (int i = 0; i < kGridWidth; ++i)
        for (int j = 0; j < kGridHeight; ++j) mGrid[i][j].mark = 0;
    MarkConnected(x, y);
    *cornerX = kGridWidth;
    *cornerY = kGridHeight;
    for (int i = 0; i < kGridWidth; ++i) {
        for (int j = 0; j < kGridHeight; ++j) {
            if (!mGrid[i][j].mark) continue;
            *cornerX = std::min(*cornerX, i);
            *cornerY = std::min(*cornerY, j);
        }
    }
}

// ---- Sliding ----

bool GameBoard::LiftedFits(int cx, int cy, int dx, int dy) const
{
    for (int i = 0; i < kPieceBox; ++i) {
        for (int j = 0; j < kPieceBox; ++j) {
            if (mLifted[i][j].piece <= 0) continue;
            int x = cx + i + dx, y = cy + j + dy;
            if (!InsideGrid(x, y) || mGrid[x][y].piece != 0) return false;
        }
    }
    return true;
}

void GameBoard::UpdatePiece(float step)
{
    if (mState == Solving) {
        UpdatePieceSolve(step);
        return;
    }
    if (mState == Undoing) {
        UpdatePieceUndo(step);
        return;
    }
    if (mState == Redoing) {
        UpdatePieceRedo(step);
        return;
    }
    if (!mCarrying && mSettled) return;

    SlideLiftedPiece(step);
    if (mUndoRequested && !PieceLifted()) {
        mUndoRequested = false;
        // The slide may have completed the level; then there is nothing to undo.
        if (mState == Intro || mState == Playing) TakeBackMove();
    }
}

void GameBoard::SlideLiftedPiece(float step)
{
    mGlintTimer += step;
    if (mGlintTimer > 10) {
        mGlintTimer -= 10;
        MaybeAddPieceRandomGlint();
    }

    // The cell the corner stands on before this frame's motion, and the cell
    // the finger asks for.
    const int cellX = mPieceX / kCellSize, cellY = mPieceY / kCellSize;
    const int cornerCell = cellX + kGridWidth * cellY;
    const int wantedX = (mTargetX + mGrabInCellX) / kCellSize;
    const int wantedY = (mTargetY + mGrabInCellY) / kCellSize;

    if (mSlideMode == kSlideAtRest) {
        if (!mCarrying) {
            mSettled = true;
            CommitCell(cornerCell);
            PlacePiece(false);
            return;
        }
        // Horizontal before vertical.
        if ((wantedX > cellX && LiftedFits(cellX, cellY, 1, 0)) ||
            (wantedX < cellX && LiftedFits(cellX, cellY, -1, 0))) {
            mSlideMode = kSlideHorizontal;
        } else if ((wantedY > cellY && LiftedFits(cellX, cellY, 0, 1)) ||
                   (wantedY < cellY && LiftedFits(cellX, cellY, 0, -1))) {
            mSlideMode = kSlideVertical;
        } else {
            return;
        }
    }

    const bool resting = mSlideMode == kSlideHorizontal ? SlideHorizontally(step, cellX, cellY, wantedX)
                                                        : SlideVertically(step, cellX, cellY, wantedY);
    if (resting) ComeToRest(cornerCell);
}

// One frame of a slide along one axis toward cell `target`; true when the
// piece comes to rest on `cell`. `position` and `exact` are the piece's pixel
// and fractional coordinate on that axis; `fits(c, d)` tells whether the
// lifted piece, standing on cell c of the axis, can move one cell by d.
template <typename Fits>
bool GameBoard::SlideOnAxis(float step, int cell, int target, int& position, float& exact, Fits fits)
{
    if (target < cell && fits(cell, -1)) {
        exact -= kSlideSpeed * step;
        position = std::max(0, static_cast<int>(exact));
        mSettled = false;
        return false;
    }
    int next = (target > cell && fits(cell, 1)) ? cell + 1 : cell;
    if (next > cell) {
        exact += kSlideSpeed * step;
        position = static_cast<int>(exact);
        if (position / kCellSize == next && !(target != next && fits(next, 1))) {
            position = kCellSize * next;
            exact = static_cast<float>(position);
        }
        mSettled = false;
        return false;
    }
    // The target cell is reached or the way is blocked: finish on `cell`.
    if (position != kCellSize * cell) {
        exact -= kSlideSpeed * step;
        int p = static_cast<int>(exact);
        if (p >= 0 && p >= kCellSize * cell) {
            position = p;
            return false;
        }
        position = kCellSize * cell;
        exact = static_cast<float>(position);
    }
    return true;
}

bool GameBoard::SlideHorizontally(float step, int cellX, int cellY, int wantedX)
{
    return SlideOnAxis(step, cellX, wantedX, mPieceX, mPieceXF,
                       [&](int x, int d) { return LiftedFits(x, cellY, d, 0); });
}

bool GameBoard::SlideVertically(float step, int cellX, int cellY, int wantedY)
{
    return SlideOnAxis(step, cellY, wantedY, mPieceY, mPieceYF,
                       [&](int y, int d) { return LiftedFits(cellX, y, 0, d); });
}

void GameBoard::ComeToRest(int cornerCell)
{
    mSettled = true;
    mSlideMode = kSlideAtRest;
    CommitCell(cornerCell);
    if (!mCarrying) PlacePiece(false);
}

// Every straight slide that ends on another cell is one undo step;
// consecutive steps of one piece, also across lifts, are one move.
void GameBoard::CommitCell(int cornerCell)
{
    if (cornerCell == mCurrentCell) return;
    if (mUndoSteps.IsEmpty() || mUndoSteps.First().piece != mLiftedPiece) {
        mMoves += 1;
        gPlayerProfile.IncTotalMoves(1);
    }
    mUndoSteps.PushFront(UndoStep{mLiftedPiece, mCurrentCell, mLiftedPiece != 0, 0});
    mCarrySteps += 1;
    mCurrentCell = cornerCell;
}

// ---- Placing ----

void GameBoard::PlacePiece(bool quiet)
{
    int cx = mPieceX / kCellSize, cy = mPieceY / kCellSize;
    int cornerCell = cx + kGridWidth * cy;

    if (!quiet) {
        PlayPutDownSound(mLiftedType);
        // A piece brought back to where its run of moves began cancels the run.
        bool runCancelled = false;
        if (mUndoSteps.IsEmpty() || mUndoSteps.First().piece != mLiftedPiece) {
            runCancelled = cornerCell == mPickupCell;
        } else {
            const std::vector<int32_t> run = FrontRunCells(mLiftedPiece);
            if (run.back() == cornerCell) {
                mMoves -= 1;
                runCancelled = true;
            }
        }
        if (runCancelled) {
            HideShadow();
            while (!mUndoSteps.IsEmpty() && mUndoSteps.First().piece == mLiftedPiece) mUndoSteps.PopFirst();
            mLiftedPiece = 0;
        }
        // The position the undone moves were taken back from is gone.
        if (cornerCell != mPickupCell) mRedoMoves.Clear();
    }

    WriteLiftedCells(cx, cy);

    if (mState != Solving && IsCompleted()) OnCompleted();

    // The guided game waits for its piece on its cell.
    const bool onLessonCell =
        mPieceX >= 0 && mPieceY >= 0 && mPieceX / kCellSize == kLessonCellX && mPieceY / kCellSize == kLessonCellY;
    if (mTutorial && mTutorialStep == kStepPlacePiece && onLessonCell) {
        mTutorialStep = kStepHint;
        mBalloonState = kBalloonFadingIn;
        mHintHighlight = 0;
    }
}

void GameBoard::WriteLiftedCells(int cx, int cy)
{
    for (int i = 0; i < kPieceBox; ++i) {
        for (int j = 0; j < kPieceBox; ++j) {
            if (mLifted[i][j].piece <= 0 || !InsideGrid(cx + i, cy + j)) continue;
            mGrid[cx + i][cy + j] = mLifted[i][j];
        }
    }
}

void GameBoard::PlayPutDownSound(int type)
{
    PlayEffect(IsLargePieceType(type) ? SOUND_PUT_PIECE_4 : SOUND_PUT_PIECE_2, 0.5f);
}
