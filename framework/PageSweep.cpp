/*
 * Turns finger movement and page requests into one scroll offset per axis. A touch must first
 * leave the dead zone, then drags the offset; its release picks the axis and any flick, and
 * update() eases the offset to a page start over the following frames. Requested turns set a
 * target page instead, which update() serves before any settling. mSweepDir is non-zero during
 * both dragging and settling, and mFingerSweeping tells the two apart. A flick's time is counted
 * by update(), so it must run during a drag too.
 */
#include "framework/PageSweep.h"

#include <cmath>
#include <cstdlib>

#include "framework/Board.h"

namespace {

// A drag shorter than this is a touch, not a sweep.
constexpr int kDeadZone = 16;
// A release within this many steps of the drag's start is a flick...
constexpr float kFlickSteps = 25;
// ...when the finger travelled at least this far.
constexpr int kFlickDistance = 48;
// How far past either end the content can be pulled, in pages.
constexpr float kRubberBand = 0.4f;

float PageWidth()
{
    return static_cast<float>(Board::GetWidth());
}
float PageHeight()
{
    return static_cast<float>(Board::GetHeight());
}

}  // namespace

PageSweep::PageSweep()
    : mSweepEnabled(false),
      mSweepAlwaysH(false),
      mSweepAlwaysV(false),
      mHPages(1),
      mVPages(1),
      mSweepSnap(true),
      mSweepSpeed(0.05f),
      mSweepDir(0),
      mSweepX(0),
      mSweepY(0),
      mSweepLastX(0),
      mSweepLastY(0),
      mSweepStartX(0),
      mSweepStartY(0),
      mSweepTime(0),
      mFlingBackX(false),
      mFlingNextX(false),
      mFlingBackY(false),
      mFlingNextY(false),
      mTargetHPage(-1),
      mTargetVPage(-1),
      mFingerSweeping(false),
      mDragDir(0)
{}

// Starts over at the first page with no drag, flick or turn pending; whether sweeping is enabled
// stays as it was.
void PageSweep::initSweep(int hPages, int vPages, bool snap, float speed)
{
    mHPages = hPages;
    mVPages = vPages;
    mSweepSnap = snap;
    mSweepSpeed = speed;
    mSweepDir = 0;
    mDragDir = 0;
    mSweepX = mSweepY = 0;
    mSweepLastX = mSweepLastY = 0;
    mSweepStartX = mSweepStartY = 0;
    mFlingBackX = mFlingNextX = mFlingBackY = mFlingNextY = false;
    mTargetHPage = mTargetVPage = -1;
    mFingerSweeping = false;
}

void PageSweep::setSweepEnabled(bool on, bool alwaysH, bool alwaysV)
{
    mSweepEnabled = on;
    mSweepAlwaysH = alwaysH;
    mSweepAlwaysV = alwaysV;
}

// Jumps without easing and drops a running turn. The pages are not clamped, so they must lie
// within the counts given to initSweep.
void PageSweep::setSweepPage(int h, int v)
{
    mSweepX = mSweepLastX = h * PageWidth();
    mSweepY = mSweepLastY = v * PageHeight();
    mTargetHPage = mTargetVPage = -1;
}

// Leaves the offset where it is, possibly between two pages, and does not cancel a requested turn.
void PageSweep::abortSweep()
{
    mSweepDir = 0;
    mFingerSweeping = false;
}

int PageSweep::sweepHPage() const
{
    const int w = Board::GetWidth();
    if (w == 0) return 0;
    // Adding half a page rounds to the nearest: with pages 480 wide, offset 239 gives 0 and 240
    // gives 1.
    return (static_cast<int>(mSweepX) + w / 2) / w;
}

int PageSweep::sweepVPage() const
{
    const int h = Board::GetHeight();
    if (h == 0) return 0;
    return static_cast<int>(mSweepY) / h;
}

namespace {

float FractionalPage(float offset, float pageSize, int pages)
{
    if (pageSize == 0) return 0;
    float page = offset / pageSize;
    // Written as a negation so that a NaN also ends up as 0; pulls past either end are clamped
    // away.
    if (!(page > 0)) return 0;
    const float last = static_cast<float>(pages - 1);
    return page > last ? last : page;
}

}  // namespace

float PageSweep::sweepHPageF() const
{
    return FractionalPage(mSweepX, PageWidth(), mHPages);
}
float PageSweep::sweepVPageF() const
{
    return FractionalPage(mSweepY, PageHeight(), mVPages);
}

// Page turns. A press while a turn runs queues one page further.

void PageSweep::sweepLeft()
{
    const int w = Board::GetWidth();
    if (mTargetHPage < 0) {
        if (w == 0) return;
        // Counts from the page that holds the offset: at 700 with pages of 480 that is page 1, so
        // the turn goes to page 0.
        const int page = static_cast<int>(mSweepX) / w - 1;
        if (page >= 0) mTargetHPage = page;
    } else if (mTargetHPage > 0) {
        --mTargetHPage;
    }
}

void PageSweep::sweepRight()
{
    const int w = Board::GetWidth();
    if (mTargetHPage < 0) {
        if (w == 0) return;
        const int page = static_cast<int>(mSweepX) / w + 1;
        if (page < mHPages) mTargetHPage = page;
    } else if (mTargetHPage < mHPages - 1) {
        ++mTargetHPage;
    }
}

void PageSweep::sweepUp()
{
    const int h = Board::GetHeight();
    if (mTargetVPage < 0) {
        if (h == 0) return;
        const int page = static_cast<int>(mSweepY) / h - 1;
        if (page >= 0) mTargetVPage = page;
    } else if (mTargetVPage > 0) {
        --mTargetVPage;
    }
}

void PageSweep::sweepDown()
{
    const int h = Board::GetHeight();
    if (mTargetVPage < 0) {
        if (h == 0) return;
        const int page = static_cast<int>(mSweepY) / h + 1;
        if (page < mVPages) mTargetVPage = page;
    } else if (mTargetVPage < mVPages - 1) {
        ++mTargetVPage;
    }
}

// Touches.

void PageSweep::touchBegan(int x, int y)
{
    const bool allowH = horizontalAllowed();
    const bool allowV = verticalAllowed();
    if (!allowH && !allowV) return;

    if (mSweepDir != 0) {
        // The finger catches the settling page and drives it again.
        mDragDir = mSweepDir;
        // With the direction cleared, the finger must pass the dead zone again and may choose
        // another axis; mDragDir keeps the old one in case it lifts before that.
        mSweepDir = 0;
        mFingerSweeping = true;
        mSweepLastX = static_cast<float>(x);
        mSweepLastY = static_cast<float>(y);
    } else {
        mDragDir = 0;
        if (allowH) mSweepLastX = static_cast<float>(x);
        if (allowV) mSweepLastY = static_cast<float>(y);
    }
    mSweepStartX = x;
    mSweepStartY = y;
    mSweepTime = 0;
    mFlingBackX = mFlingNextX = mFlingBackY = mFlingNextY = false;
}

void PageSweep::touchMoved(int x, int y, Board* top)
{
    if (mSweepDir != 0) {
        if (mFingerSweeping) dragStep(x, y);
        return;
    }

    const bool allowH = horizontalAllowed();
    const bool allowV = verticalAllowed();
    const float dx = allowH ? std::fabs(x - mSweepLastX) : 0;
    const float dy = allowV ? std::fabs(y - mSweepLastY) : 0;
    // With both axes open the larger movement wins, and a tie goes to the vertical one.
    if (allowH && allowV) {
        if (dx > dy) {
            if (dx >= kDeadZone) startSweep(1, x, y, top);
        } else if (dy >= kDeadZone) {
            startSweep(2, x, y, top);
        }
    } else if (allowH) {
        if (dx >= kDeadZone && dx > 0) startSweep(1, x, y, top);
    } else if (allowV) {
        if (dy >= kDeadZone && dy > 0) startSweep(2, x, y, top);
    }
}

void PageSweep::startSweep(int dir, int x, int y, Board* top)
{
    // The board may refuse; the sweep then stays unstarted, and the next move past the dead zone
    // asks again.
    if (top && !top->SweepBegan()) return;
    mFingerSweeping = true;
    mSweepDir = dir;
    mDragDir = dir;
    // Start from here, so the page does not jump by the dead zone.
    if (dir == 1)
        mSweepLastX = static_cast<float>(x);
    else
        mSweepLastY = static_cast<float>(y);
}

namespace {

// Moves the offset against the finger, so the content follows it. With three pages of 480 the
// offset stays within about -192 to 1152. The limit of 0.4 page is under half a page, so settling
// from a pull past the end returns to the last page.
void Drag(float& offset, float& last, int finger, float pageSize, int pages)
{
    offset += last - finger;
    const float low = -kRubberBand * pageSize;
    const float high = (pages - 1) * pageSize + kRubberBand * pageSize;
    if (offset < low) offset = low;
    if (offset > high) offset = high;
    last = static_cast<float>(finger);
}

}  // namespace

void PageSweep::dragStep(int x, int y)
{
    if (mSweepDir == 1)
        Drag(mSweepX, mSweepLastX, x, PageWidth(), mHPages);
    else if (mSweepDir == 2)
        Drag(mSweepY, mSweepLastY, y, PageHeight(), mVPages);
}

void PageSweep::touchEnded(int x, int y, Board* top)
{
    if (!mFingerSweeping) return;
    mFingerSweeping = false;
    if (top) top->SweepEnded();

    // A flick from 300 to 240 within 10 steps goes left by 60, at least 48, and so asks for the
    // next page. The flags stay false when there is no page that way, and the release then settles
    // as usual.
    if (mSweepTime < kFlickSteps) {
        if (std::abs(x - mSweepStartX) >= kFlickDistance) {
            if (x > mSweepStartX)
                mFlingBackX = mSweepX > 0;
            else
                mFlingNextX = mSweepX < (mHPages - 1) * PageWidth();
        } else if (std::abs(y - mSweepStartY) >= kFlickDistance) {
            if (y > mSweepStartY)
                mFlingBackY = mSweepY > 0;
            else
                mFlingNextY = mSweepY < (mVPages - 1) * PageHeight();
        }
    }
    // Settle along the axis the finger drove; a finger that only caught a
    // settling page and let go settles it along its axis.
    if (mDragDir != 0)
        mSweepDir = mDragDir;
    else if (mHPages != 0)
        mSweepDir = 1;
    else if (mVPages != 0)
        mSweepDir = 2;
}

// Per frame.

namespace {

// Eases offset a fraction k of the way to target.
float Ease(float offset, float target, float k)
{
    return offset * (1 - k) + k * target;
}

}  // namespace

void PageSweep::update(float step)
{
    const float k = mSweepSpeed * step;
    // A horizontal turn runs first and a vertical one waits for it; settling waits for both.
    if (mTargetHPage >= 0) {
        const float target = mTargetHPage * PageWidth();
        // At speed 0.05 and step 1, going from 0 to 480 gives 24, then 46.8. The steps keep
        // shrinking, so the last unit is jumped to reach the target.
        mSweepX = Ease(mSweepX, target, k);
        if (std::fabs(target - mSweepX) <= 1) {
            mSweepX = target;
            mTargetHPage = -1;
        }
    } else if (mTargetVPage >= 0) {
        const float target = mTargetVPage * PageHeight();
        mSweepY = Ease(mSweepY, target, k);
        if (std::fabs(target - mSweepY) <= 2) {
            mSweepY = target;
            mTargetVPage = -1;
        }
    } else if (mSweepDir >= 1 && !mFingerSweeping) {
        settleStep(step);
    }
    if (mFingerSweeping) mSweepTime += step;
}

void PageSweep::settleStep(float step)
{
    // Without snapping, the content rests wherever the finger left it.
    if (!mSweepSnap) {
        mSweepDir = 0;
        return;
    }
    bool done = false;
    if (mSweepDir == 1)
        done = settleAxis(mSweepX, PageWidth(), mHPages, step, mFlingBackX, mFlingNextX);
    else if (mSweepDir == 2)
        done = settleAxis(mSweepY, PageHeight(), mVPages, step, mFlingBackY, mFlingNextY);
    if (done) mSweepDir = 0;
}

// Settling moves towards the start of the page that holds the offset (back)
// or of the next page (next, aiming one unit past it and rounding up so that
// it arrives exactly). Without a flick the nearer of the two wins; exactly
// half a page goes on to the next page, as the nearest-page rounding does.
bool PageSweep::settleAxis(float& offset, float pageSize, int pages, float step, bool& flingBack, bool& flingNext)
{
    const float k = mSweepSpeed * step;
    // r is taken before this step's move, so the tests on it judge the offset the step began with.
    // A negative offset gives a negative r: -100 yields back = 0, so a pull before the first page
    // returns to the start.
    const float r = std::fmod(offset, pageSize);
    const float back = offset - r;
    const float next = offset + pageSize + 1 - r;

    if (flingBack) {
        offset = Ease(offset, back, k);
        if (static_cast<int>(r) == 0 || offset < 0) {
            flingBack = false;
            return true;
        }
        return false;
    }
    if (flingNext) {
        // Rounding up with a target one unit beyond moves at least a unit each step: at k = 0.05,
        // 479 eases to about 479.1 and becomes 480.
        offset = std::ceil(Ease(offset, next, k));
        if (std::ceil(r) >= pageSize - 1 || offset > (pages - 1) * pageSize) {
            flingNext = false;
            return true;
        }
        return false;
    }

    const int half = static_cast<int>(pageSize / 2);
    if (static_cast<int>(r) < half) {
        offset = Ease(offset, back, k);
        return static_cast<int>(r) == 0;
    }
    // Once this lands exactly on a page start, the next step finds r = 0 and the branch above
    // reports the arrival.
    offset = std::ceil(Ease(offset, next, k));
    return std::ceil(r) == pageSize;
}
