#pragma once

class Board;

// Pages of one screen each, side by side and/or stacked, scrolled by dragging
// the finger. The scene host keeps one of these and feeds it the touches of
// the top board; the board reads the offset and draws its content shifted by
// it. After release the offset settles on a whole page (a quick flick turns
// the page in its direction), and pages can also be turned programmatically.
class PageSweep {
public:
    PageSweep();

    void initSweep(int hPages, int vPages, bool snap, float speed);
    void setSweepEnabled(bool on, bool alwaysH, bool alwaysV);
    void setSweepPage(int h, int v);
    void abortSweep();
    bool hasSweep() const { return mSweepDir != 0; }
    bool enabled() const { return mSweepEnabled; }
    // A programmatic page turn is running; the finger does not sweep then.
    bool turning() const { return mTargetHPage >= 0 || mTargetVPage >= 0; }

    float sweepX() const { return mSweepX; }
    float sweepY() const { return mSweepY; }
    int sweepHPages() const { return mHPages; }
    int sweepVPages() const { return mVPages; }
    int sweepHPage() const;
    int sweepVPage() const;
    float sweepHPageF() const;
    float sweepVPageF() const;

    void sweepLeft();
    void sweepRight();
    void sweepUp();
    void sweepDown();

    // Touch handling for the top board, in virtual units. The host calls
    // these only while sweeping is enabled and no page turn runs.
    void touchBegan(int x, int y);
    void touchMoved(int x, int y, Board* top);
    void touchEnded(int x, int y, Board* top);

    // Once per frame while sweeping is enabled, before the boards update.
    void update(float step);

    // The fields, named as the rest of the game refers to them.
    bool mSweepEnabled;
    bool mSweepAlwaysH, mSweepAlwaysV;
    int mHPages, mVPages;
    bool mSweepSnap;
    float mSweepSpeed;
    int mSweepDir;  // 0 none, 1 horizontal, 2 vertical
    float mSweepX, mSweepY;
    float mSweepLastX, mSweepLastY;
    int mSweepStartX, mSweepStartY;
    float mSweepTime;
    bool mFlingBackX, mFlingNextX, mFlingBackY, mFlingNextY;
    int mTargetHPage, mTargetVPage;
    bool mFingerSweeping;
    // Direction the finger last drove (or the settling it interrupted), so a
    // release settles along the axis that moved.
    int mDragDir;

private:
    bool horizontalAllowed() const { return mHPages > 1 || mSweepAlwaysH; }
    bool verticalAllowed() const { return mVPages > 1 || mSweepAlwaysV; }
    void startSweep(int dir, int x, int y, Board* top);
    void dragStep(int x, int y);
    void settleStep(float step);
    // One axis of settling; offset, page size, page count and fling flags.
    bool settleAxis(float& offset, float pageSize, int pages, float step, bool& flingBack, bool& flingNext);
};
