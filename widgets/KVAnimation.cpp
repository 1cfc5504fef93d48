/*
 * Plays a linked list of timed cels by moving a cursor, mCurrent, along it. Frames are added
 * first, then init puts the cursor on the head; updateF moves it, and draw and the getters read
 * it. The image is reached through a slot, so it may be loaded or swapped after the animation is
 * set up. The frame list is deleted here unless mOwnsFrames is off, as it is after copyFrom.
 */
#include "widgets/KVAnimation.h"

#include "graphics/Graphics.h"

KVAnimation::KVAnimation()
    : mFrames(nullptr),
      mFirst(nullptr),
      mCurrent(nullptr),
      mIndex(0),
      mLooped(false),
      mSpeed(1),
      mElapsed(0),
      mBaseRow(0),
      mImage(nullptr),
      mOwnsFrames(true),
      mFrameCounter(0),
      mFrameReported(false),
      mX(0),
      mY(0),
      mNewCol(0),
      mDone(true)
{}

KVAnimation::KVAnimation(PCImage** image) : KVAnimation()
{
    mImage = image;
    // Not marked as done, yet updateF still returns false until init has found a first frame.
    mDone = false;
}

KVAnimation::~KVAnimation()
{
    if (mOwnsFrames) deleteFrames();
}

void KVAnimation::deleteFrames()
{
    if (!mFrames) return;
    AnimationFrame* frame = nullptr;
    while (mFrames->PopFirst(&frame)) delete frame;
    delete mFrames;
    mFrames = nullptr;
    // Both pointed at nodes of the deleted list, so they must not outlive it.
    mFirst = mCurrent = nullptr;
}

void KVAnimation::copyFrom(const KVAnimation& other)
{
    // Copying onto itself would delete the very frames it is about to share.
    if (this == &other) return;
    if (mOwnsFrames) deleteFrames();
    mFrames = other.mFrames;
    mFirst = other.mFirst;
    mCurrent = other.mCurrent;
    mIndex = other.mIndex;
    mLooped = other.mLooped;
    mSpeed = other.mSpeed;
    mElapsed = other.mElapsed;
    mBaseRow = other.mBaseRow;
    mImage = other.mImage;
    mOwnsFrames = false;
    mFrameCounter = other.mFrameCounter;
    mFrameReported = other.mFrameReported;
    mX = other.mX;
    mY = other.mY;
    mNewCol = other.mNewCol;
    mDone = other.mDone;
}

void KVAnimation::setPosition(int x, int y)
{
    mX = x;
    mY = y;
}

void KVAnimation::addFrame(int col, int row, int duration, float ox, float oy)
{
    if (!mFrames) mFrames = new FrameList;
    mFrames->Append(new AnimationFrame(col, row, duration, ox, oy));
}

void KVAnimation::addFrame(int col, int duration, float ox, float oy)
{
    addFrame(col, mBaseRow, duration, ox, oy);
}

void KVAnimation::init()
{
    mFirst = mCurrent = mFrames ? mFrames->Head() : nullptr;
    mIndex = 0;
    mElapsed = 0;
    mFrameCounter = 0;
    mFrameReported = false;
    mDone = mCurrent == nullptr;
    // The first frame counts as just entered, so getNewCol reports its column once after init.
    mNewCol = mCurrent ? mCurrent->value->column : -1;
}

bool KVAnimation::updateF(float step)
{
    if (mDone || !mCurrent) return false;
    mElapsed += mSpeed * step;
    int duration = mCurrent->value->duration;
    if (mElapsed < duration) return true;

    ++mFrameCounter;
    // A new count may be reported again, so getFrame can answer true for it once.
    mFrameReported = false;
    // Subtracting keeps the remainder: with a duration of 6 and 7 elapsed, the next frame starts
    // with 1 already used.
    mElapsed -= duration;
    if (mCurrent->next) {
        mCurrent = mCurrent->next;
        ++mIndex;
        mNewCol = mCurrent->value->column;
        return true;
    }
    if (mLooped) {
        mCurrent = mFirst;
        mIndex = 0;
        // Counting from 0 again lets getFrame fire for the same n in every round of the loop.
        mFrameCounter = 0;
        return true;
    }
    mDone = true;
    // Without a cursor the last cel is no longer drawn, and row and col return 0.
    mCurrent = nullptr;
    return false;
}

void KVAnimation::clear()
{
    // A copy only drops its view of the frames it shares; frames added
    // afterwards are its own.
    if (mOwnsFrames) {
        deleteFrames();
    } else {
        mFrames = nullptr;
        mFirst = mCurrent = nullptr;
        mOwnsFrames = true;
    }
    mElapsed = 0;
    mBaseRow = 0;
    mSpeed = 0;
    mLooped = false;
    mDone = false;
    mNewCol = -1;
    mFrameCounter = 0;
}

int KVAnimation::row() const
{
    return mCurrent ? mCurrent->value->row : 0;
}
int KVAnimation::col() const
{
    return mCurrent ? mCurrent->value->column : 0;
}
float KVAnimation::offsetX() const
{
    return mCurrent ? mCurrent->value->offsetX : 0;
}
float KVAnimation::offsetY() const
{
    return mCurrent ? mCurrent->value->offsetY : 0;
}

bool KVAnimation::getFrame(int n)
{
    // The counter must equal n at the time of the call; a caller that skips the updates in which
    // it does will miss it.
    if (mFrameCounter != n || mFrameReported) return false;
    mFrameReported = true;
    return true;
}

int KVAnimation::getNewCol()
{
    int col = mNewCol;
    mNewCol = -1;
    return col;
}

void KVAnimation::draw(Graphics* g)
{
    if (!mCurrent || !image()) return;
    g->DrawImageCel(image(), mX, mY, mCurrent->value->column, mCurrent->value->row);
}
