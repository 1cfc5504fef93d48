/*
 * Joins points into connected segments and walks cursors along them by distance. addPosition keeps
 * only segments with a positive inverse length, which the walking code relies on when it divides
 * by it. Cursor changes on a non-empty sequence end in place, which keeps segment, param and
 * position in step. The const walking methods change only the traverser they are given.
 */
#include "motion/MovementSequence.h"

void MovementSequence::addPosition(float x, float y)
{
    if (!mHasStart) {
        mHasStart = true;
        mLastX = x;
        mLastY = y;
        mCursor.mX = x;
        mCursor.mY = y;
        return;
    }
    // Starts at the last accepted point, so neighbouring segments always share an end point.
    Movement segment(mLastX, mLastY, x, y);
    // A point that repeats the last one (or lies too close to measure) has no
    // length to walk.
    if (segment.inverseLength() <= 0) return;
    mSegments.push_back(segment);
    mLength += segment.length();
    mLastX = x;
    mLastY = y;
}

void MovementSequence::clear()
{
    mSegments.clear();
    mHasStart = false;
    mLastX = mLastY = -1;
    mLength = 0;
    mCursor = MSTraverser();
}

void MovementSequence::place(MSTraverser& t, int segment, float param) const
{
    t.mSegment = segment;
    // The raw param is kept while the position is clamped, so distance beyond this segment is not
    // lost and the next walking call can carry it on.
    t.mParam = param;
    const Movement& m = mSegments[segment];
    t.mX = m.x(param, true);
    t.mY = m.y(param, true);
}

void MovementSequence::initForward(MSTraverser& t) const
{
    if (mSegments.empty()) {
        t = MSTraverser();
        if (mHasStart) {
            t.mX = mLastX;
            t.mY = mLastY;
        }
        return;
    }
    place(t, 0, 0);
}

void MovementSequence::initBackward(MSTraverser& t) const
{
    if (mSegments.empty()) {
        initForward(t);
        return;
    }
    place(t, segmentCount() - 1, 1);
}

bool MovementSequence::forward(MSTraverser& t, float distance, bool loop) const
{
    if (distance < 0) return backward(t, -distance);
    if (mSegments.empty()) return true;
    int last = segmentCount() - 1;
    // The traverser may have been placed when the sequence had more segments.
    if (t.mSegment > last) t.mSegment = last;
    if (t.mSegment == last && t.mParam >= 1 && !loop) {
        place(t, last, 1);
        return true;
    }
    if (distance == 0) return false;

    const Movement& segment = mSegments[t.mSegment];
    float oldParam = t.mParam;
    float param = oldParam + segment.inverseLength() * distance;
    if (param < 1) {
        place(t, t.mSegment, param);
        return false;
    }
    if (t.mSegment == last && !loop) {
        place(t, last, 1);
        return true;
    }
    // Takes off the distance still needed to finish this segment. From param 0.5 on a length of
    // 10, a distance of 8 uses 5 and leaves 3; on a next segment of length 6 that gives param 0.5.
    float remaining = distance - (1 - oldParam) / segment.inverseLength();
    int next = t.mSegment == last ? 0 : t.mSegment + 1;
    // The new param can be 1 or more when the next segment is short. The result is still false
    // then, even on the last segment; the next call reports the arrival or moves on.
    place(t, next, mSegments[next].inverseLength() * remaining);
    return false;
}

bool MovementSequence::backward(MSTraverser& t, float distance) const
{
    if (distance < 0) return forward(t, -distance, false);
    if (mSegments.empty()) return true;
    int last = segmentCount() - 1;
    if (t.mSegment > last) t.mSegment = last;
    if (t.mSegment == 0 && t.mParam <= 0) {
        place(t, 0, 0);
        return true;
    }
    if (distance == 0) return false;

    const Movement& segment = mSegments[t.mSegment];
    float oldParam = t.mParam;
    float param = oldParam - segment.inverseLength() * distance;
    if (param > 0) {
        place(t, t.mSegment, param);
        return false;
    }
    if (t.mSegment == 0) {
        place(t, 0, 0);
        return true;
    }
    // From param 0.2 on a length of 10, a distance of 5 uses 2 and leaves 3, counted back from the
    // far end of the previous segment.
    float remaining = distance - oldParam / segment.inverseLength();
    int previous = t.mSegment - 1;
    place(t, previous, 1 - mSegments[previous].inverseLength() * remaining);
    return false;
}

int MovementSequence::directionForward(const MSTraverser& t) const
{
    if (t.mSegment < 0 || t.mSegment >= segmentCount()) return 0;
    return mSegments[t.mSegment].directionForward();
}

int MovementSequence::directionBackward(const MSTraverser& t) const
{
    if (t.mSegment < 0 || t.mSegment >= segmentCount()) return 0;
    return mSegments[t.mSegment].directionBackward();
}

bool MovementSequence::initFromX(MSTraverser& t, float x) const
{
    for (int i = 0; i < segmentCount(); i++) {
        const Movement& m = mSegments[i];
        // Both ends are included, so at a shared point the earlier segment wins with param 1. A
        // segment running to the left never matches.
        if (x < m.srcX() || x > m.dstX()) continue;
        float width = m.dstX() - m.srcX();
        // A vertical segment has no width to divide by, so its start is used.
        place(t, i, width > 0 ? (x - m.srcX()) / width : 0);
        return true;
    }
    return false;
}

void MovementSequence::closestPositionFromX(float x, float* outX, float* outY) const
{
    float px = -1, py = -1;
    if (mSegments.empty()) {
        if (mHasStart) {
            px = mLastX;
            py = mLastY;
        }
    } else if (x <= mSegments.front().srcX()) {
        px = mSegments.front().srcX();
        py = mSegments.front().srcY();
    } else {
        // The last point is the fallback when no segment holds x. The search uses a local
        // traverser, so the built-in cursor stays where it is.
        px = mLastX;
        py = mLastY;
        MSTraverser t;
        if (initFromX(t, x)) {
            px = t.x();
            py = t.y();
        }
    }
    if (outX) *outX = px;
    if (outY) *outY = py;
}

float MovementSequence::closestY(float x) const
{
    float y;
    closestPositionFromX(x, nullptr, &y);
    return y;
}

void MovementSequence::draw(Graphics*) const {}
