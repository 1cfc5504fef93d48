// The puzzle board played with the keyboard. A piece lifted by a key is
// held as a finger would hold it: each arrow moves the finger's target one
// cell along, only where the piece fits, and the slide, the moves, the
// undo steps and the placing are those of a drag.
#include "puzzle/GameBoard.h"

#include <algorithm>
#include <cmath>

#include "framework/Resources.h"
#include "graphics/Graphics.h"
#include "platform/Keys.h"
#include "storage/PlayerProfile.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"

namespace {

// The cursor's outline of a piece: its margin inside the cells and its
// thickness.
constexpr int kCursorInset = 3;
constexpr int kCursorThickness = 5;

bool Plain(unsigned modifiers)
{
    return (modifiers & (platform::kModCtrl | platform::kModAlt)) == 0;
}

bool DirectionOf(int key, int* dx, int* dy)
{
    *dx = key == platform::kKeyRight ? 1 : key == platform::kKeyLeft ? -1 : 0;
    *dy = key == platform::kKeyDown ? 1 : key == platform::kKeyUp ? -1 : 0;
    return *dx != 0 || *dy != 0;
}

}  // namespace

void GameBoard::KeyTargets(KeyTargetList& targets)
{
    if (!mButtons) return;
    if (mState == Results || mState == ResultsClosing) {
        targets.AddButton(mButtons, mResultButtonRetry);
        targets.AddButton(mButtons, mResultButtonNext);
        return;
    }
    targets.AddButton(mButtons, mUndoButton);
    targets.AddButton(mButtons, mRedoButton);
    targets.AddButton(mButtons, mHintButton);
    targets.AddButton(mButtons, mMenuButton);
}

bool GameBoard::KeyPressed(int key, unsigned modifiers, bool repeat)
{
    if (QuickKeyPressed(key, modifiers, repeat)) return true;
    if (mState == Results || mState == ResultsClosing) {
        // The focus starts on the button that goes on.
        const bool focusKey = key == platform::kKeyEnter || key == platform::kKeySpace || key == platform::kKeyTab ||
                              key == platform::kKeyLeft || key == platform::kKeyRight;
        if (focusKey && Plain(modifiers) && !KeyFocus::IsReachable(this, mKeyFocus.Button(this)) &&
            KeyFocus::IsReachable(this, mResultButtonNext)) {
            mKeyFocus.Focus(mResultButtonNext);
            return true;
        }
        return Board::KeyPressed(key, modifiers, repeat);
    }
    // The keys that open the menu let go of a piece the keyboard holds first.
    const bool menuKey = key == 'M' && Plain(modifiers);
    if ((menuKey || platform::EngineKeyCode(key) != 0) && KeyLifted()) {
        PutBackByKey();
        // Escape only puts the piece back; the others go on to the menu.
        if (key == platform::kKeyEscape) return true;
    }
    if (menuKey) {
        MenuButtonPressed();
        return true;
    }
    return KeyPlay(key, modifiers, repeat);
}

bool GameBoard::KeyPlay(int key, unsigned modifiers, bool repeat)
{
    const bool ctrl = (modifiers & platform::kModCtrl) != 0;
    const bool shift = (modifiers & platform::kModShift) != 0;
    const bool alt = (modifiers & platform::kModAlt) != 0;
    // The buttons, as the mouse may press them: not while a piece is held.
    if ((key == 'U' && Plain(modifiers)) || (key == 'Z' && ctrl && !shift && !alt)) {
        if (!mCarrying) KeyFocus::PressButton(this, mUndoButton);
        return true;
    }
    if (key == 'H' && Plain(modifiers)) {
        if (!mCarrying) KeyFocus::PressButton(this, mHintButton);
        return true;
    }

    int dx = 0, dy = 0;
    const bool arrow = DirectionOf(key, &dx, &dy);
    const bool answer = key == platform::kKeySpace || key == platform::kKeyEnter;
    const bool tab = key == platform::kKeyTab;
    if (!Plain(modifiers) || (!arrow && !answer && !tab)) return false;
    // Holding Space or Enter down lifts or puts down once.
    if (answer && repeat) return true;
    if (TutorialKeyPressed(answer)) return true;
    // A piece the mouse holds is the mouse's.
    if (PieceLifted() && !KeyLifted()) return true;

    if (KeyLifted()) {
        if (arrow)
            SlideByKey(dx, dy);
        else if (answer)
            PutDownByKey();
        return true;
    }
    if (!mKeyFocus.Shown() || !IsJewelCell(mGrid, mCursor.x, mCursor.y)) {
        ShowCursor();
        return true;
    }
    int x = mCursor.x, y = mCursor.y;
    if (arrow && NextPieceCell(mGrid, mCursor.x, mCursor.y, dx, dy, &x, &y))
        AimCursor(x, y);
    else if (tab && PieceInReadingOrder(mGrid, mCursor.x, mCursor.y, !shift, &x, &y))
        AimCursor(x, y);
    else if (answer)
        LiftByKey();
    return true;
}

void GameBoard::AimCursor(int x, int y)
{
    mCursor.x = x;
    mCursor.y = y;
    mCursor.piece = mGrid[x][y].piece;
    int cornerX = x, cornerY = y;
    PieceCorner(mGrid, mCursor.piece, &cornerX, &cornerY);
    mCursor.grabX = x - cornerX;
    mCursor.grabY = y - cornerY;
}

void GameBoard::FollowCursorPiece()
{
    int cornerX = 0, cornerY = 0;
    // Not in the grid: lifted by an undo on its way, or gone with a new level.
    if (!PieceCorner(mGrid, mCursor.piece, &cornerX, &cornerY)) return;
    const int x = cornerX + mCursor.grabX, y = cornerY + mCursor.grabY;
    if (InsideGrid(x, y) && mGrid[x][y].piece == mCursor.piece) {
        mCursor.x = x;
        mCursor.y = y;
    } else {
        AimCursor(cornerX, cornerY);
    }
}

void GameBoard::ShowCursor()
{
    mKeyFocus.Focus(nullptr);
    // Where it was, while a piece lies there; else on the first piece in
    // reading order that can move, or the first of all.
    if (IsJewelCell(mGrid, mCursor.x, mCursor.y)) {
        AimCursor(mCursor.x, mCursor.y);
        return;
    }
    int x = 0, y = 0;
    if (!PieceInReadingOrder(mGrid, -1, -1, true, &x, &y)) return;
    const int firstX = x, firstY = y;
    while (!IsMoveable(mGrid[x][y].piece)) {
        PieceInReadingOrder(mGrid, x, y, true, &x, &y);
        if (x == firstX && y == firstY) break;
    }
    AimCursor(x, y);
}

void GameBoard::LiftByKey()
{
    const int movesBefore = mMoves;
    const int liftedBefore = mLiftedPiece;
    const bool shadowVisible = mShadowVisible;
    const int shadowPiece = mShadowPiece, shadowX = mShadowX, shadowY = mShadowY;
    PCImage** shadowImage = mShadowImage;
    // The piece exactly under the cursor, held by the middle of that cell.
    if (!LiftPiece(kCellSize * mCursor.x + kCellSize / 2, kCellSize * mCursor.y + kCellSize / 2, false)) return;
    mCursor.lifted = true;
    mCursor.grabX = mCursor.x - mPieceX / kCellSize;
    mCursor.grabY = mCursor.y - mPieceY / kCellSize;
    mCursor.pendingDX = mCursor.pendingDY = 0;
    mCursor.movesBefore = movesBefore;
    mCursor.liftedPieceBefore = liftedBefore;
    mCursor.shadowVisible = shadowVisible;
    mCursor.shadowPiece = shadowPiece;
    mCursor.shadowX = shadowX;
    mCursor.shadowY = shadowY;
    mCursor.shadowImage = shadowImage;
}

void GameBoard::SlideByKey(int dx, int dy)
{
    // The cell the finger asks for now; the piece is on its way there along
    // free cells, so one more cell is free when the piece fits there.
    const int targetX = mTargetX / kCellSize, targetY = mTargetY / kCellSize;
    const bool atRest = mSlideMode == kSlideAtRest;
    const bool alongTheSlide = (mSlideMode == kSlideHorizontal && dy == 0) || (mSlideMode == kSlideVertical && dx == 0);
    if (!atRest && !alongTheSlide) {
        // Across a slide under way: made when the piece has come to rest,
        // so that it goes the way the keys said.
        mCursor.pendingDX = dx;
        mCursor.pendingDY = dy;
        return;
    }
    if (!LiftedFits(targetX, targetY, dx, dy)) return;
    mTargetX += kCellSize * dx;
    mTargetY += kCellSize * dy;
}

void GameBoard::PutDownByKey()
{
    mCursor.pendingDX = mCursor.pendingDY = 0;
    ReleasePiece();
}

void GameBoard::PutBackByKey()
{
    const int cx = mPickupCell % kGridWidth, cy = mPickupCell / kGridWidth;
    WriteLiftedCells(cx, cy);
    for (int i = 0; i < mCarrySteps && !mUndoSteps.IsEmpty(); ++i) mUndoSteps.PopFirst();
    if (mMoves > mCursor.movesBefore) gPlayerProfile.DecTotalMoves(mMoves - mCursor.movesBefore);
    mMoves = mCursor.movesBefore;
    mCarrySteps = 0;
    mCurrentCell = mPickupCell;
    mPieceX = mTargetX = kCellSize * cx;
    mPieceY = mTargetY = kCellSize * cy;
    mPieceXF = static_cast<float>(mPieceX);
    mPieceYF = static_cast<float>(mPieceY);
    mSlideMode = kSlideAtRest;
    mCarrying = false;
    mSettled = true;
    mLiftedPiece = mCursor.liftedPieceBefore;
    mShadowVisible = mCursor.shadowVisible;
    mShadowPiece = mCursor.shadowPiece;
    mShadowX = mCursor.shadowX;
    mShadowY = mCursor.shadowY;
    mShadowImage = mCursor.shadowImage;
    ClearPieceGlints();
    PlayPutDownSound(mLiftedType);
    mCursor.lifted = false;
    mCursor.pendingDX = mCursor.pendingDY = 0;
    mCursor.x = cx + mCursor.grabX;
    mCursor.y = cy + mCursor.grabY;
    mCursor.piece = mGrid[mCursor.x][mCursor.y].piece;
}

void GameBoard::UpdateKeyCursor()
{
    if (!mCursor.lifted) {
        FollowCursorPiece();
        return;
    }
    const int cornerX = mPieceX / kCellSize, cornerY = mPieceY / kCellSize;
    if (!mCarrying) {
        // Let go: once the piece is down the cursor stays on it.
        if (PieceLifted()) return;
        mCursor.lifted = false;
        mCursor.x = cornerX + mCursor.grabX;
        mCursor.y = cornerY + mCursor.grabY;
        mCursor.piece = InsideGrid(mCursor.x, mCursor.y) ? mGrid[mCursor.x][mCursor.y].piece : 0;
        return;
    }
    if (mSlideMode == kSlideAtRest && (mCursor.pendingDX != 0 || mCursor.pendingDY != 0)) {
        const int dx = mCursor.pendingDX, dy = mCursor.pendingDY;
        mCursor.pendingDX = mCursor.pendingDY = 0;
        SlideByKey(dx, dy);
    }
}

void GameBoard::DrawKeyCursor(Graphics* g)
{
    if (!mKeyFocus.Shown() || (mState != Intro && mState != Playing)) return;
    if (PieceLifted() && !KeyLifted()) return;
    // The outline of the piece under the cursor: gold while it lies, white
    // while the keyboard holds it. A side is drawn where the next cell is
    // not of the piece.
    bool inPiece[kGridWidth][kGridHeight] = {};
    int originX = kBoardOriginX, originY = kBoardOriginY;
    if (KeyLifted()) {
        for (int i = 0; i < kPieceBox; ++i)
            for (int j = 0; j < kPieceBox; ++j)
                if (mLifted[i][j].piece > 0 && InsideGrid(i, j)) inPiece[i][j] = true;
        originX += mPieceX;
        originY += mPieceY;
        g->SetColor(255, 255, 255, 255);
    } else {
        if (!IsJewelCell(mGrid, mCursor.x, mCursor.y)) return;
        const int piece = mGrid[mCursor.x][mCursor.y].piece;
        for (int x = 0; x < kGridWidth; ++x)
            for (int y = 0; y < kGridHeight; ++y) inPiece[x][y] = mGrid[x][y].piece == piece;
        g->SetColor(kFocusGold[0], kFocusGold[1], kFocusGold[2],
                    static_cast<uint8_t>(190 + 60 * std::sin(mShadowPhase)));
    }
    const auto in = [&](int x, int y) { return InsideGrid(x, y) && inPiece[x][y]; };
    const int t = kCursorThickness, e = kCursorInset;
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            if (!inPiece[x][y]) continue;
            const int left = originX + kCellSize * x, top = originY + kCellSize * y;
            // Sides reach into the cell beside when it is of the piece too,
            // so that the outline runs on without gaps at inner corners.
            const int x0 = in(x - 1, y) ? left : left + e, x1 = in(x + 1, y) ? left + kCellSize : left + kCellSize - e;
            const int y0 = in(x, y - 1) ? top : top + e, y1 = in(x, y + 1) ? top + kCellSize : top + kCellSize - e;
            if (!in(x, y - 1)) g->FillRect(x0, top + e, x1 - x0, t);
            if (!in(x, y + 1)) g->FillRect(x0, top + kCellSize - e - t, x1 - x0, t);
            if (!in(x - 1, y)) g->FillRect(left + e, y0, t, y1 - y0);
            if (!in(x + 1, y)) g->FillRect(left + kCellSize - e - t, y0, t, y1 - y0);
        }
    }
    g->SetColor(255, 255, 255, 255);
}
