/*
 * Moves a parameter along a straight segment by distance, using a stored inverse length so that
 * each step is one multiplication. build derives that inverse and the direction codes from the end
 * points; positions are interpolated from the end points directly.
 */
#include "motion/Movement.h"

#include <cmath>

Movement::Movement(float srcX, float srcY, float dstX, float dstY) : mSrcX(srcX), mSrcY(srcY), mDstX(dstX), mDstY(dstY)
{
    build();
}

bool Movement::build()
{
    float dx = mDstX - mSrcX;
    float dy = mDstY - mSrcY;
    float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that a NaN length ends up here too.
    if (!(length > 0)) {
        mInverseLength = 0;
        mForward = mBackward = 0;
        return false;
    }
    mInverseLength = 1 / length;
    // A tie goes to the horizontal axis. For dx = -5, dy = 3 the codes are 3 forward and 1
    // backward.
    if (std::fabs(dx) >= std::fabs(dy)) {
        mForward = dx > 0 ? 1 : 3;
        mBackward = dx > 0 ? 3 : 1;
    } else {
        mForward = dy > 0 ? 2 : 4;
        mBackward = dy > 0 ? 4 : 2;
    }
    return true;
}

void Movement::setSrcPos(float x, float y)
{
    mSrcX = x;
    mSrcY = y;
}

void Movement::setDstPos(float x, float y)
{
    mDstX = x;
    mDstY = y;
}

float Movement::length() const
{
    return mInverseLength > 0 ? 1 / mInverseLength : 0;
}

float Movement::x(float t, bool clamp) const
{
    if (clamp) t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return mSrcX + (mDstX - mSrcX) * t;
}

float Movement::y(float t, bool clamp) const
{
    if (clamp) t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return mSrcY + (mDstY - mSrcY) * t;
}

bool Movement::forward(float distance, bool clamp)
{
    // With length 10, a distance of 3 takes param from 0.5 to 0.8.
    mParam = mInverseLength > 0 ? mParam + mInverseLength * distance : 1;
    if (mParam < 1) return false;
    if (clamp) mParam = 1;
    return true;
}

bool Movement::backward(float distance, bool clamp)
{
    mParam = mInverseLength > 0 ? mParam - mInverseLength * distance : 0;
    if (mParam > 0) return false;
    if (clamp) mParam = 0;
    return true;
}
