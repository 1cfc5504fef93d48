#pragma once

// Straight-line motion from a source to a destination at a speed given in
// distance units: param runs from 0 at the source to 1 at the destination.
// Direction codes come from the dominant axis of destination - source:
// 1 right, 3 left, 2 down (y grows), 4 up; forward is the way to the
// destination, backward the way back. A segment of length 0 has code 0 both
// ways.
class Movement {
public:
    Movement() = default;
    Movement(float srcX, float srcY, float dstX, float dstY);

    // Recomputes the length and direction codes after the setters; false for
    // a segment of length 0.
    bool build();
    void setSrcPos(float x, float y);
    void setSrcX(float x) { mSrcX = x; }
    void setSrcY(float y) { mSrcY = y; }
    void setDstPos(float x, float y);
    void setDstX(float x) { mDstX = x; }
    void setDstY(float y) { mDstY = y; }
    void setParam(float p) { mParam = p; }

    float param() const { return mParam; }
    float srcX() const { return mSrcX; }
    float srcY() const { return mSrcY; }
    float dstX() const { return mDstX; }
    float dstY() const { return mDstY; }
    float inverseLength() const { return mInverseLength; }
    float length() const;
    int directionForward() const { return mForward; }
    int directionBackward() const { return mBackward; }

    // The position at the current param, or at t (held to [0, 1] with clamp).
    float x() const { return x(mParam, false); }
    float y() const { return y(mParam, false); }
    float x(float t, bool clamp) const;
    float y(float t, bool clamp) const;

    // Moves param by distance along the segment; true once the destination
    // is reached (param >= 1), and then with clamp param is exactly 1. A
    // segment of length 0 has always arrived. backward is the mirror, to 0.
    bool forward(float distance, bool clamp);
    bool backward(float distance, bool clamp);

private:
    float mSrcX = 0, mSrcY = 0;
    float mDstX = 0, mDstY = 0;
    float mParam = 0;
    float mInverseLength = 0;
    int mForward = 0, mBackward = 0;
};
