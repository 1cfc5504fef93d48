#pragma once

#include "motion/Movement.h"

#include <vector>

class Graphics;

// A cursor on a MovementSequence, so that several walkers can share one
// sequence. Its position is (-1, -1) until it is placed.
class MSTraverser {
public:
    float x() const { return mX; }
    float y() const { return mY; }
    float param() const { return mParam; }
    int segment() const { return mSegment; }

private:
    friend class MovementSequence;
    int mSegment = 0;
    float mX = -1, mY = -1;
    float mParam = 0;
};

// A polyline built point by point, walked by distance forwards or backwards,
// one segment boundary per call. It has a built-in cursor and serves any
// number of MSTraversers. An empty sequence sits at (-1, -1).
class MovementSequence {
public:
    // The first point sets the start; each later point that differs from the
    // last one appends a segment to it. A repeated point adds nothing.
    void addPosition(float x, float y);
    void clear();
    float length() const { return mLength; }
    int segmentCount() const { return static_cast<int>(mSegments.size()); }

    // The built-in cursor.
    float x() const { return mCursor.x(); }
    float y() const { return mCursor.y(); }
    float param() const { return mCursor.param(); }
    void initForward() { initForward(mCursor); }
    void initBackward() { initBackward(mCursor); }
    bool forward(float distance) { return forward(mCursor, distance, false); }
    bool backward(float distance) { return backward(mCursor, distance); }
    int directionForward() const { return directionForward(mCursor); }
    int directionBackward() const { return directionBackward(mCursor); }

    // On the first segment at param 0 / on the last segment at param 1.
    void initForward(MSTraverser& t) const;
    void initBackward(MSTraverser& t) const;
    // Walks distance along the segments (a negative distance walks back).
    // When param passes 1 the cursor moves to the next segment and what is
    // left of the distance is applied there; the position is held to the
    // segment. True, doing nothing more, once the cursor is at the end of the
    // last segment (param then exactly 1); with loop it goes on from the
    // first segment instead.
    bool forward(MSTraverser& t, float distance, bool loop) const;
    // The mirror of forward, stopping at param 0 of the first segment.
    bool backward(MSTraverser& t, float distance) const;
    int directionForward(const MSTraverser& t) const;
    int directionBackward(const MSTraverser& t) const;

    // For a polyline whose x grows from point to point: places t on the
    // first segment whose x range holds x; false when none does.
    bool initFromX(MSTraverser& t, float x) const;
    // The polyline's point at x: the first point before it, the last after.
    // (-1, -1) for an empty sequence.
    void closestPositionFromX(float x, float* outX, float* outY) const;
    float closestY(float x) const;

    void draw(Graphics* g) const;

private:
    void place(MSTraverser& t, int segment, float param) const;

    std::vector<Movement> mSegments;
    bool mHasStart = false;
    float mLastX = -1, mLastY = -1;
    float mLength = 0;
    MSTraverser mCursor;
};
