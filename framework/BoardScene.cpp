/*
 * Runs the game frame by frame: updatef clamps the elapsed time to a step, polls the host,
 * advances the sound and the page sweep, then lets updateBoards step the overlay, or the dialog,
 * top board, stack, transition and notification in turn. Touches are converted to virtual units,
 * and inputTarget picks the one board that receives them, as it does for keys. Board changes
 * requested from inside a board's own callback mostly just mark it through deferBoard;
 * safeDeleteBoards frees the marked ones once the callbacks have returned. The top board is held
 * apart from the stack, so it is null between pushBoard and the next setBoard.
 */
#include "framework/BoardScene.h"

#include <cstdio>
#include <vector>

#include "framework/Board.h"
#include "framework/DDialog.h"
#include "framework/Notification.h"
#include "framework/Transition.h"
#include "framework/VirtualScreen.h"
#include "platform/HostBridge.h"
#include "platform/Log.h"
#include "services/Downloads.h"
#include "services/RateManager.h"
#include "sound/SoundManager.h"

namespace {

// The longest step a frame may advance the game by, in hundredths of a second.
constexpr float kMaxStep = 4;
// The first update a board gets when it is set as the top board.
constexpr float kFirstUpdateStep = 0.01f;

}  // namespace

BoardScene::BoardScene(BoardFactory firstBoard)
    : mFirstBoard(firstBoard),
      mTopBoard(nullptr),
      mDialog(nullptr),
      mTransition(nullptr),
      mGraphics(nullptr),
      mRealWidth(0),
      mRealHeight(0),
      mTouchScaleX(1),
      mTouchScaleY(1),
      mDrawScaleX(1),
      mDrawScaleY(1),
      mTouchDown(false),
      mTouchX(0),
      mTouchY(0),
      mTime(0),
      mFrameCount(0),
      mLastFPSTime(0),
      mFPS(0),
      mFrameNumber(0)
{}

// A size of zero or less leaves the previous scale in place, which avoids a division by zero. The
// touch and drawing factors are reciprocals: a window 1920 pixels wide gives 0.5 for touches and 2
// for drawing.
void BoardScene::setWindowSize(int realWidth, int realHeight)
{
    mRealWidth = realWidth;
    mRealHeight = realHeight;
    if (realWidth > 0) {
        mTouchScaleX = static_cast<float>(kVirtualWidth) / realWidth;
        mDrawScaleX = static_cast<float>(realWidth) / kVirtualWidth;
    }
    if (realHeight > 0) {
        mTouchScaleY = static_cast<float>(kVirtualHeight) / realHeight;
        mDrawScaleY = static_cast<float>(realHeight) / kVirtualHeight;
    }
}

// In a 1920 x 1280 window, the pixel (101.7, 1000) becomes x = 101 * 0.5 = 50 and y = (1280 -
// 1000) * 0.5 = 140.
void BoardScene::toVirtual(float lx, float ly, int* x, int* y) const
{
    // Truncate the pixel first, then scale; y flips to grow downwards.
    *x = static_cast<int>(static_cast<int>(lx) * mTouchScaleX);
    *y = static_cast<int>((mRealHeight - static_cast<int>(ly)) * mTouchScaleY);
}

// Deferred deletion.

void BoardScene::releaseFromTransition(Board* b)
{
    // The transition keeps a bare pointer to its target, so it has to be cleared before the board
    // is freed.
    if (mTransition && mTransition->mTarget == b) mTransition->mTarget = nullptr;
}

void BoardScene::deferBoard(Board* b)
{
    if (!b) return;
    releaseFromTransition(b);
    // A board that leaves twice in one frame is still deleted once.
    if (!mDeleteList.Contains(b)) mDeleteList.PushFront(b);
}

// For boards that are not running any code at the moment. Removing b from the deletion list as
// well keeps safeDeleteBoards from freeing it a second time.
void BoardScene::deleteNow(Board* b)
{
    if (!b) return;
    releaseFromTransition(b);
    mDeleteList.Remove(b);
    delete b;
}

void BoardScene::safeDeleteBoards()
{
    // Each board leaves the list before it is deleted, so a destructor that
    // touches the stack cannot make it go twice.
    Board* b = nullptr;
    while (mDeleteList.PopFirst(&b)) {
        releaseFromTransition(b);
        delete b;
    }
}

// Everything is gathered on the deletion list first, so a board held in two places is still
// deleted once. The list is filled and emptied at its front, so the dialog goes first and the top
// board after the boards gathered here later than it.
void BoardScene::deleteAllBoards()
{
    Board* b = nullptr;
    if (mTopBoard) deferBoard(mTopBoard);
    mTopBoard = nullptr;
    while (mBoardStack.PopFirst(&b)) deferBoard(b);
    while (mOverlays.PopFirst(&b)) deferBoard(b);
    Notification* n = nullptr;
    while (mNotifications.PopFirst(&n)) deferBoard(n);
    if (mDialog) deferBoard(mDialog);
    mDialog = nullptr;
    safeDeleteBoards();
}

// Board stack.

bool BoardScene::popNext()
{
    Board* next = nullptr;
    if (mBoardStack.PopFirst(&next)) {
        mTopBoard = next;
        return true;
    }
    mTopBoard = nullptr;
    return false;
}

// Replaces only the top and leaves the stack alone. To keep the old top beneath the new board,
// call pushBoard first; the top is then null and deleteCurrent has nothing to delete. With
// deleteCurrent false and no push, the scene drops its pointer to the old board, and the caller
// must keep track of it.
void BoardScene::setBoard(Board* b, bool deleteCurrent)
{
    if (!b) {
        platform::Log("BOARDSCENE setBoard without a board ignored");
        return;
    }
    if (deleteCurrent && mTopBoard && mTopBoard != b) deferBoard(mTopBoard);
    mTopBoard = b;
    // The update runs at once, so the board has been stepped before its first draw or touch.
    b->UpdateF(kFirstUpdateStep);
}

void BoardScene::pushBoard()
{
    if (mTopBoard) mBoardStack.PushFront(mTopBoard);
    mTopBoard = nullptr;
}

// Deletion is deferred, so a board may pop itself from its own update or touch handler. The
// message reaches the uncovered board only if there is one; the result is true either way.
bool BoardScene::popBoard(int message, bool deleteTop)
{
    if (deleteTop) deferBoard(mTopBoard);
    if (popNext()) mTopBoard->Popped(message);
    return true;
}

bool BoardScene::silentPopBoard(bool deleteTop)
{
    if (deleteTop) deferBoard(mTopBoard);
    return popNext();
}

// Only the board finally uncovered gets the message. With A on top of B and C, a count of 2
// removes A and B and calls Popped on C. If the stack runs out first, the boards passed are
// already gone, the top is null and the result is false.
bool BoardScene::popBoards(int count, int message, bool deleteThem)
{
    if (count <= 0) return false;
    for (int i = 0; i < count; ++i) {
        if (deleteThem) deferBoard(mTopBoard);
        if (!popNext()) return false;
    }
    mTopBoard->Popped(message);
    return true;
}

// If b is already the top, nothing is popped but it still gets the message. If b is not on the
// stack, every board is popped before false is returned, so check with BoardExists when that
// matters.
bool BoardScene::popToBoard(Board* b, int message, bool deleteThem)
{
    if (!b) return false;
    while (mTopBoard != b) {
        if (deleteThem) deferBoard(mTopBoard);
        if (!popNext()) return false;
    }
    b->Popped(message);
    return true;
}

// Stops at the nearest board with this id, which may be the top itself. As in popToBoard, an id
// that is not found empties the stack.
bool BoardScene::popToBoardID(int id, int message, bool deleteThem)
{
    if (!mTopBoard) return false;
    while (mTopBoard->mBoardID != id) {
        if (deleteThem) deferBoard(mTopBoard);
        if (!popNext()) return false;
    }
    mTopBoard->Popped(message);
    return true;
}

// With nothing stacked this does nothing, and a lone top board stays in place.
bool BoardScene::popAllBoards(bool deleteThem)
{
    if (mBoardStack.IsEmpty()) return false;
    while (!mBoardStack.IsEmpty()) {
        if (deleteThem) deferBoard(mTopBoard);
        popNext();
    }
    // The last board popped, the bottom of the stack, goes at once.
    if (deleteThem) deleteNow(mTopBoard);
    mTopBoard = nullptr;
    return false;
}

Board* BoardScene::getBoard(int id) const
{
    if (mTopBoard && mTopBoard->mBoardID == id) return mTopBoard;
    for (Traverser<Board*> t(mBoardStack); t.Valid(); t.Next())
        if (t.Value()->mBoardID == id) return t.Value();
    return nullptr;
}

// The top is level 0 and the most recently pushed board is level 1, even while the top is null.
// The nearest match wins, and -1 means not found.
int BoardScene::getBoardLevel(int id) const
{
    if (mTopBoard && mTopBoard->mBoardID == id) return 0;
    int level = 1;
    for (Traverser<Board*> t(mBoardStack); t.Valid(); t.Next(), ++level)
        if (t.Value()->mBoardID == id) return level;
    return -1;
}

// Covers the top and the stack only: dialogs, overlays and boards waiting for deletion do not
// count.
bool BoardScene::BoardExists(Board* b) const
{
    if (!b) return false;
    return b == mTopBoard || mBoardStack.Contains(b);
}

bool BoardScene::BoardExists(int id) const
{
    return getBoardLevel(id) >= 0;
}

// Dialog slot, notifications, overlays.

void BoardScene::addDialog(DDialog* d)
{
    if (mDialog && mDialog != d) delete mDialog;
    mDialog = d;
}

void BoardScene::addNotification(Notification* n)
{
    if (n) mNotifications.Append(n);
}

void BoardScene::addOverlayBoard(Board* b)
{
    if (!b) return;
    // Once an overlay is present, touches no longer reach the sweep, so one in progress would
    // never see its end.
    if (mOverlays.IsEmpty()) mSweep.abortSweep();
    mOverlays.Append(b);
}

// Frame update.

void BoardScene::updatef(float dt)
{
    // A frame of 0.016 s gives a step of 1.6; a stall of 0.1 s would give 10 and is cut to 4, so
    // the boards do not jump ahead.
    float step = dt * 100;
    if (step > kMaxStep) step = kMaxStep;
    if (step < 0) step = 0;
    ++mFrameNumber;

    // The host's answers (message boxes, text entry) reach the boards here,
    // on the main thread.
    if (platform::HostBridge* host = platform::Host()) host->poll();
    UpdateDownloads();

    // The clock takes the full dt, not the clamped step, so after a long frame it runs ahead of
    // what the boards were stepped by.
    mTime += dt;
    SoundManager::UpdateF(step);

    if (mSweep.enabled()) mSweep.update(step);
    updateBoards(step);
    // Must come after updateBoards, when no board's update is still on the call stack.
    safeDeleteBoards();
}

void BoardScene::updateBoards(float step)
{
    if (!mOverlays.IsEmpty()) {
        // An overlay stops everything else; it leaves when it returns a board.
        Board* overlay = mOverlays.First();
        if (overlay->UpdateF(step)) {
            mOverlays.Remove(overlay);
            deleteNow(overlay);
        }
        return;
    }

    bool topBlocked = false;
    if (mDialog) {
        DDialog* dialog = mDialog;
        // Read before the dialog updates, so a modal dialog still blocks the top board in the
        // frame in which it closes.
        topBlocked = dialog->mModal;
        if (Board* closed = dialog->UpdateF(step)) {
            if (dialog->mModal) closed->DialogClosed(dialog);
            if (mDialog == dialog) mDialog = nullptr;
            delete dialog;
        }
    }

    if (mTopBoard && !topBlocked) {
        Board* updated = mTopBoard;
        // The top is compared as it stands after the call: if the update already installed the
        // returned board through setBoard, nothing is deferred here.
        Board* next = updated->UpdateF(step);
        // A board that hands back itself stays where it is.
        if (next && next != mTopBoard) {
            deferBoard(mTopBoard);
            mTopBoard = next;
        }
    }

    // The stack may change while its boards update; walk a copy.
    std::vector<Board*> beneath;
    beneath.reserve(mBoardStack.Count());
    mBoardStack.ForEach([&beneath](Board* b) { beneath.push_back(b); });
    for (Board* b : beneath) b->UpdateIdleF(step);

    if (mTransition && mTransition->GetState() != Transition::kIdle) {
        // The delay counts down in steps, and the transition starts the frame after it runs out. A
        // delay of 10 at steps of 4 goes to 6, 2 and -2, and the fourth frame makes the first
        // UpdateF call.
        if (mTransition->mDelay > 0)
            mTransition->mDelay -= step;
        else
            mTransition->UpdateF(step);
    }

    if (!mNotifications.IsEmpty()) {
        // Only the first notification runs; the others wait their turn untouched.
        Notification* n = mNotifications.First();
        n->UpdateIdleF(step);
        if (n->IsDone()) {
            mNotifications.Remove(n);
            delete n;
        }
    }
}

// Drawing order, without the engine's matrices (see BoardSceneEngine.cpp).

void BoardScene::drawStackBeneath(Graphics* g)
{
    // Beneath a see-through top: the first opaque stacked board, then the
    // see-through ones above it, the nearest last so that it lies on top.
    int seeThrough = 0;
    // With two see-through boards above an opaque one, the count is 2: index 2 is drawn first,
    // then 1, then 0. The test on the next line covers a stack with no opaque board.
    for (Traverser<Board*> t(mBoardStack); t.Valid() && t.Value()->mSeeThrough; t.Next()) ++seeThrough;
    if (Board** opaque = mBoardStack.At(seeThrough)) (*opaque)->Draw(g);
    for (int i = seeThrough - 1; i >= 0; --i) (*mBoardStack.At(i))->Draw(g);
}

void BoardScene::drawBoards(Graphics* g)
{
    if (mTopBoard) {
        if (mTopBoard->mSeeThrough && !mBoardStack.IsEmpty()) drawStackBeneath(g);
        mTopBoard->Draw(g);
        // Drawn after its board so that the focus shows on top of it, yet still beneath a
        // transition, dialog or overlay.
        mTopBoard->mKeyFocus.Draw(mTopBoard, g);
    }
    if (mTransition && mTransition->GetState() != Transition::kIdle) mTransition->Draw(g);
    if (mDialog) drawDialog(g);
    if (!mNotifications.IsEmpty() && !mNotifications.First()->IsDone()) mNotifications.First()->Draw(g);
    if (!mOverlays.IsEmpty()) {
        mOverlays.First()->Draw(g);
        mOverlays.First()->mKeyFocus.Draw(mOverlays.First(), g);
    }
}

void BoardScene::countFrame(int64_t nowMS)
{
    ++mFrameCount;
    // Three frames in 50 ms give 3 * 1000 / 50 = 60. If no whole millisecond has passed, the count
    // is kept and the next frame tries again.
    if (mFrameCount < 3) return;
    const int64_t elapsed = nowMS - mLastFPSTime;
    if (elapsed < 1) return;
    mFPS = static_cast<int>(mFrameCount * 1000 / elapsed);
    mLastFPSTime = nowMS;
    mFrameCount = 0;
}

// Input.

Board* BoardScene::inputTarget(int* offsetX, int* offsetY) const
{
    *offsetX = *offsetY = 0;
    if (!mOverlays.IsEmpty()) return mOverlays.First();
    // A dialog that does not want input lets it through to the top board. The offsets are
    // subtracted from touches, so a dialog sees them in its own coordinates wherever it is
    // shifted.
    if (mDialog && mDialog->WantsInput()) {
        *offsetX = mDialog->mOffsetX;
        *offsetY = mDialog->mOffsetY;
        return mDialog;
    }
    return mTopBoard;
}

bool BoardScene::onTouchBegan(float lx, float ly)
{
    int x, y;
    toVirtual(lx, ly, &x, &y);
    mTouchX = x;
    mTouchY = y;
    mTouchDown = true;

    if (!mOverlays.IsEmpty()) {
        mOverlays.First()->mKeyFocus.Hide();
        mOverlays.First()->TouchBegan(x, y, 1);
        return true;
    }
    // The sweep sees the touch before the board does, and none while it is turning. The board gets
    // the touch in both cases.
    if (mSweep.enabled() && mTopBoard && !mSweep.turning()) mSweep.touchBegan(x, y);
    int ox, oy;
    if (Board* target = inputTarget(&ox, &oy)) {
        // The pointer is in use: the keyboard's focus hides until a key comes.
        target->mKeyFocus.Hide();
        target->TouchBegan(x - ox, y - oy, 1);
    }
    safeDeleteBoards();
    return true;
}

void BoardScene::onTouchMoved(float lx, float ly)
{
    int x, y;
    toVirtual(lx, ly, &x, &y);
    mTouchX = x;
    mTouchY = y;

    if (!mOverlays.IsEmpty()) {
        mOverlays.First()->TouchMoved(x, y, 1);
        return;
    }
    if (mSweep.enabled() && mTopBoard && !mSweep.turning()) mSweep.touchMoved(x, y, mTopBoard);
    int ox, oy;
    if (Board* target = inputTarget(&ox, &oy)) target->TouchMoved(x - ox, y - oy, 1);
    safeDeleteBoards();
}

void BoardScene::onTouchEnded(float lx, float ly)
{
    int x, y;
    toVirtual(lx, ly, &x, &y);
    mTouchX = x;
    mTouchY = y;
    mTouchDown = false;

    if (!mOverlays.IsEmpty()) {
        mOverlays.First()->TouchEnded(x, y, 1);
        return;
    }
    if (mSweep.enabled() && mTopBoard && !mSweep.turning()) mSweep.touchEnded(x, y, mTopBoard);
    int ox, oy;
    if (Board* target = inputTarget(&ox, &oy)) target->TouchEnded(x - ox, y - oy, 1);
    safeDeleteBoards();
}

void BoardScene::onKeyPressed(int key, unsigned modifiers, bool repeat)
{
    int ox, oy;
    Board* target = inputTarget(&ox, &oy);
    const bool used = target && target->KeyPressed(key, modifiers, repeat);
    // A back or menu key that did something as it went down does nothing
    // more when it comes up.
    const int code = platform::EngineKeyCode(key);
    // The flag is rewritten at each press, repeats included, so the last press before the release
    // decides what onKeyReleased does.
    if (code == platform::kKeyBack) mBackKeyUsed = used;
    if (code == platform::kKeyMenu) mMenuKeyUsed = used;
    safeDeleteBoards();
}

void BoardScene::onKeyUp(int key, unsigned modifiers)
{
    int ox, oy;
    if (Board* target = inputTarget(&ox, &oy)) target->KeyReleased(key, modifiers);
    safeDeleteBoards();
}

void BoardScene::onKeyReleased(int keyCode)
{
    if (keyCode != platform::kKeyBack && keyCode != platform::kKeyMenu) return;
    bool& used = keyCode == platform::kKeyBack ? mBackKeyUsed : mMenuKeyUsed;
    // The flag serves one release and is then cleared, so it cannot swallow a later one.
    if (used) {
        used = false;
        return;
    }
    int ox, oy;
    Board* target = inputTarget(&ox, &oy);
    if (!target) return;
    if (keyCode == platform::kKeyBack)
        target->BackButtonPressed();
    else
        target->MenuButtonPressed();
    safeDeleteBoards();
}

// Background and foreground.

void BoardScene::appDidEnterBackground()
{
    RateManager::OnPause();
}

void BoardScene::appWillTerminate()
{
    if (mTopBoard) mTopBoard->WillTerminate();
}

void BoardScene::appWillEnterForeground()
{
    std::printf("=== APP WILL ENTER FOREGROUND ===\n");
    std::fflush(stdout);
    if (mTopBoard) mTopBoard->AppDidBecomeActive();
    RateManager::OnResume();
}
