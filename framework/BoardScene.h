#pragma once

#include <cstdint>

#include "base/LinkedList.h"
#include "framework/PageSweep.h"
#include "platform/Scene.h"

class Board;
class DDialog;
class Graphics;
class Notification;
class Transition;

// The one scene of the game. It owns every board on its stack, in its dialog
// slot and in its queues, the transition and the drawing context, and runs
// them: once per frame it updates and draws the boards, and it turns the
// platform's touches and keys into board calls in the 960 x 640 virtual
// screen. Boards reach it through the statics of Board.
//
// Boards that leave (replaced or popped with deletion) are deferred and
// deleted at the next safe point: the end of the frame's update, or the end
// of an input event. A deleted board never stays the transition's target.
class BoardScene : public platform::Scene {
public:
    // Makes the first top board at the end of the initialisation; null
    // starts with no board.
    using BoardFactory = Board* (*)();

    explicit BoardScene(BoardFactory firstBoard = nullptr);
    ~BoardScene() override;
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    // platform::Scene
    bool init() override;
    void update(float dt) override { updatef(dt); }
    void draw(const platform::Mat4& transform) override;
    bool onTouchBegan(float x, float y) override;
    void onTouchMoved(float x, float y) override;
    void onTouchEnded(float x, float y) override;
    // Keys go where touches go: the first overlay, a dialog that wants
    // input, or the top board.
    void onKeyPressed(int key, unsigned modifiers, bool repeat) override;
    void onKeyUp(int key, unsigned modifiers) override;
    void onKeyReleased(int keyCode) override;
    void appDidEnterBackground() override;
    void appWillEnterForeground() override;
    // The top board saves what it must (WillTerminate).
    void appWillTerminate() override;
    void windowSizeChanged(int pixelWidth, int pixelHeight) override;

    // The frame update: dt in seconds, turned into a step of hundredths of a
    // second, at most 4.
    void updatef(float dt);
    void updateBoards(float step);
    // Draws the boards in their order (see-through stacks, top, transition,
    // dialog, notification, overlay) into g.
    void drawBoards(Graphics* g);

    // The window in pixels; sets the touch and drawing scale factors.
    void setWindowSize(int realWidth, int realHeight);
    // Window pixels (origin bottom-left) to virtual units (origin top-left).
    void toVirtual(float lx, float ly, int* x, int* y) const;

    // Board stack.
    void setBoard(Board* b, bool deleteCurrent);
    void pushBoard();
    bool popBoard(int message, bool deleteTop);
    bool silentPopBoard(bool deleteTop);
    bool popBoards(int count, int message, bool deleteThem);
    bool popToBoard(Board* b, int message, bool deleteThem);
    bool popToBoardID(int id, int message, bool deleteThem);
    bool popAllBoards(bool deleteThem);
    Board* topBoard() const { return mTopBoard; }
    Board* getBoard(int id) const;
    int getBoardLevel(int id) const;
    bool BoardExists(Board* b) const;
    bool BoardExists(int id) const;
    // The stacked boards beneath the top, most recently pushed first.
    const LinkedList<Board*>& boardStack() const { return mBoardStack; }

    // Dialog slot, notifications, overlays.
    void addDialog(DDialog* d);
    bool hasDialog() const { return mDialog != nullptr; }
    DDialog* dialog() const { return mDialog; }
    void addNotification(Notification* n);
    bool hasNotification() const { return !mNotifications.IsEmpty(); }
    const LinkedList<Notification*>& notifications() const { return mNotifications; }
    void addOverlayBoard(Board* b);
    bool hasOverlay() const { return !mOverlays.IsEmpty(); }

    Transition* getTransition() const { return mTransition; }
    void setTransition(Transition* t) { mTransition = t; }
    Graphics* graphics() const { return mGraphics; }

    float getTime() const { return mTime; }
    void resetTime() { mTime = 0; }
    int getFPS() const { return mFPS; }
    // Frames updated since the scene started.
    int64_t frameNumber() const { return mFrameNumber; }

    void safeDeleteBoards();
    void gotNews(bool) {}

    PageSweep& sweep() { return mSweep; }
    const PageSweep& sweep() const { return mSweep; }

    // Counts a drawn frame and measures the frame rate every third one.
    void countFrame(int64_t nowMS);

private:
    // Puts b on the deletion list (once) and takes it off the transition.
    void deferBoard(Board* b);
    void releaseFromTransition(Board* b);
    void deleteNow(Board* b);
    // The stack's first board becomes the top; false when the stack is empty
    // (the top is then null).
    bool popNext();
    // Who gets input: the first overlay, else a dialog that wants it, else
    // the top board.
    Board* inputTarget(int* offsetX, int* offsetY) const;
    void drawStackBeneath(Graphics* g);
    // Deletes every board the scene holds: top, stack, deferred, dialog,
    // notifications and overlays.
    void deleteAllBoards();
    // The dialog, shifted by its offset.
    void drawDialog(Graphics* g);

    BoardFactory mFirstBoard;
    Board* mTopBoard;
    LinkedList<Board*> mBoardStack;
    LinkedList<Board*> mDeleteList;
    DDialog* mDialog;
    LinkedList<Notification*> mNotifications;
    LinkedList<Board*> mOverlays;
    Transition* mTransition;
    Graphics* mGraphics;

    int mRealWidth, mRealHeight;
    float mTouchScaleX, mTouchScaleY;
    float mDrawScaleX, mDrawScaleY;
    bool mTouchDown;
    int mTouchX, mTouchY;
    // The back or menu key went down and a board used it.
    bool mBackKeyUsed = false;
    bool mMenuKeyUsed = false;

    float mTime;
    int mFrameCount;
    int64_t mLastFPSTime;
    int mFPS;
    int64_t mFrameNumber;

    PageSweep mSweep;
};
