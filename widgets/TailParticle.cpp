/*
 * Moves an unseen point along a curve and sheds fading particles from it into a ParticleManager.
 * Each update advances mT and the shed timer; when a particle is due, curveAt gives the place and
 * the unit tangent, shedOne picks the start and velocity, makeParticle builds the particle, and
 * releaseParticle sets its fade, motion and colours and hands it over. Curve points are relative
 * to the trail's own position. What has been shed belongs to the manager and outlives the trail.
 */
#include "widgets/TailParticle.h"

#include <cmath>
#include <cstdlib>

#include "base/Math.h"
#include "framework/Board.h"
#include "motion/Spline.h"
#include "storage/TextUtils.h"
#include "widgets/ParticleManager.h"
#include "widgets/RMFParticle.h"

namespace {

// Shortest life a trail may be given, in seconds, so its speed stays finite.
constexpr float kMinDuration = 0.01f;

}  // namespace

TailParticle::TailParticle(int pointCount, ParticleManager* manager, PCImage** image, float duration, float delay,
                           bool pointArray)
    : TailParticle(manager, image, 0, 0)
{
    mPointCount = pointCount > 0 ? pointCount : 0;
    // Three points make a quadratic curve and four a cubic one; any other count, or the pointArray
    // flag, stores the points in an array.
    if (pointArray || (pointCount != 3 && pointCount != 4)) {
        mKind = kPointArray;
        // Zeroed, and with room for at least one point even when the count is 0.
        mPoints = new float[2 * (mPointCount > 0 ? mPointCount : 1)]();
    } else {
        mKind = pointCount == 3 ? kQuadratic : kCubic;
    }
    if (duration < kMinDuration) duration = kMinDuration;
    // Progress per step, at 100 steps a second: a duration of 2 gives 0.005, so t reaches 1 after
    // 200 steps.
    mTSpeed = 1.0f / (duration * 100);
    mShedDelay = delay * 100;
}

TailParticle::TailParticle(ParticleManager* manager, PCImage** image, float x, float y)
    : PCParticle(x, y),
      mKind(kNoCurve),
      mPointCount(0),
      mPoints(nullptr),
      mClosed(false),
      mBending(0.25f),
      mImage(image),
      mManager(manager),
      mT(0),
      mTSpeed(0),
      mShedTimer(0),
      mShedDelay(0),
      mCel(-1),
      mAdditive(false),
      mRandomness(0.5f),
      mParticleSpeed(2),
      mHasGravity(false),
      mGravity(0),
      mMultiplyX(0),
      mMultiplyY(0),
      mFadeSpeed(0.016f),
      mRotating(false),
      mAngleSpeed(0),
      mScaled(false),
      mScaleStart(1),
      mScaleEnd(1),
      mColorCount(0),
      mColor{255, 255, 255},
      mDstColor{255, 255, 255},
      mSpread(0),
      mDistanceAlpha(false)
{}

TailParticle::~TailParticle()
{
    // Only the point array is owned here; it is null for the other kinds, which delete[] accepts.
    // The manager and the image slot are borrowed.
    delete[] mPoints;
}

void TailParticle::draw(Graphics*) {}

// Settings.

void TailParticle::setPoint(int i, float x, float y)
{
    switch (mKind) {
        case kQuadratic:
            mQuadratic.setPoint(i, x, y);
            break;
        case kCubic:
            mCubic.setPoint(i, x, y);
            break;
        case kPointArray:
            if (i < 0 || i >= mPointCount) return;
            mPoints[2 * i] = x;
            mPoints[2 * i + 1] = y;
            break;
        case kNoCurve:
            break;
    }
}

void TailParticle::setParticleDelay(float seconds)
{
    mShedDelay = seconds * 100;
}

void TailParticle::setColor(uint8_t r, uint8_t g, uint8_t b)
{
    mColor[0] = r;
    mColor[1] = g;
    mColor[2] = b;
    // releaseParticle reads this count: 0 leaves the particle's own colour, 1 sets a fixed one, 2
    // adds a destination colour.
    mColorCount = 1;
}

void TailParticle::setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t dr, uint8_t dg, uint8_t db)
{
    setColor(r, g, b);
    mDstColor[0] = dr;
    mDstColor[1] = dg;
    mDstColor[2] = db;
    // Must follow the call above, which sets the count to 1.
    mColorCount = 2;
}

void TailParticle::normalizeCurve()
{
    // Like the other reshaping methods, this leaves quadratic and cubic curves unchanged.
    if (mKind == kPointArray) ccurveNormalize(mPoints, mPointCount);
}

void TailParticle::resizeCurve(float size)
{
    if (mKind == kPointArray) ccurveResize(mPoints, mPointCount, size, size);
}

void TailParticle::scaleCurve(float sx, float sy)
{
    if (mKind == kPointArray) ccurveScale(mPoints, mPointCount, sx, sy);
}

// Turns the points about the curve's origin (0, 0), not about their middle. A positive angle is
// clockwise on screen, where y grows downwards: 90 degrees takes (1, 0) to (0, 1).
void TailParticle::rotateCurve(float degrees)
{
    if (mKind != kPointArray) return;
    float c = std::cos(Radians(degrees));
    float s = std::sin(Radians(degrees));
    for (int i = 0; i < mPointCount; ++i) {
        // Both old coordinates are read first, since the new y still needs the old x.
        float x = mPoints[2 * i];
        float y = mPoints[2 * i + 1];
        mPoints[2 * i] = x * c - y * s;
        mPoints[2 * i + 1] = x * s + y * c;
    }
}

// The curve.

void TailParticle::curveAt(float t, float* px, float* py, float* tx, float* ty) const
{
    *px = *py = *tx = *ty = 0;
    switch (mKind) {
        case kQuadratic:
            mQuadratic.evaluate(px, py, t);
            *tx = mQuadratic.dx(t);
            *ty = mQuadratic.dy(t);
            break;
        case kCubic:
            mCubic.evaluate(px, py, t);
            mCubic.evaluateDeriv(tx, ty, t, true);
            break;
        case kPointArray:
            ccurveEvaluate(px, py, mPoints, mPointCount, t, mClosed, mBending);
            ccurveEvaluateDeriv(tx, ty, mPoints, mPointCount, t, mClosed, mBending, true);
            break;
        case kNoCurve:
            break;
    }
    // shedOne uses the tangent as a pure direction, so its length must be 1. Where the curve has
    // no direction it stays (0, 0).
    float length = std::sqrt(*tx * *tx + *ty * *ty);
    if (length > 0) {
        *tx /= length;
        *ty /= length;
    }
}

void TailParticle::evaluate(float* x, float* y) const
{
    float tx = 0;
    float ty = 0;
    curveAt(mT, x, y, &tx, &ty);
    *x += mX;
    *y += mY;
}

float TailParticle::effectiveShedDelay() const
{
    int fps = Board::GetFPS();
    // 0 means the rate has not been measured yet.
    if (fps > 0 && fps < 40) return mShedDelay * 2;
    if (fps > 0 && fps < 50) return mShedDelay * 1.25f;
    return mShedDelay;
}

// Shedding.

MovingFadingParticle* TailParticle::makeParticle(float x, float y) const
{
    MovingFadingParticle* p;
    if (mRotating) {
        float a = mAngleSpeed;
        float spin = a + Rand(a / 2) - a / 4;
        // Roughly half the particles turn the other way.
        if (std::rand() & 1) spin = -spin;
        p = new RMFParticle(x, y, mImage, Rand(360.0f), spin);
    } else {
        p = new MovingFadingParticle(x, y, mImage);
    }
    // -1 asks for a new random cel for each particle.
    p->setCel(mCel == -1 ? RandomCel(mImage) : mCel);
    if (mScaled) p->setScale(mScaleStart, mScaleEnd);
    p->setAdditive(mAdditive);
    return p;
}

float TailParticle::jitteredFade() const
{
    // Varies the fade, so particles shed in the same update don't all end together.
    return mFadeSpeed + Rand(0.2f * mFadeSpeed) - 0.1f * mFadeSpeed;
}

void TailParticle::releaseParticle(MovingFadingParticle* p, float fade, float sx, float sy, bool moving) const
{
    // fade is the share of a life used per step, while alpha runs to 255: 0.016 becomes 4.08 per
    // step, about 63 steps in all.
    p->setSpeed(fade * 255);
    if (moving) {
        p->setSrcVector(sx, sy);
        // Gravity replaces the vertical destination, and mMultiplyY then has no effect. With
        // multipliers of 0 and no gravity, the particle slows to a stop.
        p->setDstVector(sx * mMultiplyX, mHasGravity ? mGravity : sy * mMultiplyY);
    }
    // Motion blend and fade end together.
    p->setVectorSpd(fade);
    if (mColorCount >= 1) p->setColor(mColor[0], mColor[1], mColor[2], 255);
    if (mColorCount == 2) p->setDstColor(mDstColor[0], mDstColor[1], mDstColor[2], 255);
    // Adding in front is allowed while the manager is updating. Without a manager nobody would own
    // the particle, so it is deleted here.
    if (mManager)
        mManager->addParticleFirst(p);
    else
        delete p;
}

void TailParticle::shedOne(float px, float py, float tx, float ty)
{
    float half = mSpread / 2;
    float across = 0;
    float x = px + mX;
    float y = py + mY;
    // Here the spread lies only across the curve, along the normal (-ty, tx): for a tangent of (1,
    // 0) it is purely vertical. Otherwise both axes are shifted independently.
    if (mDistanceAlpha) {
        across = Rand(mSpread) - half;
        x += across * -ty;
        y += across * tx;
    } else {
        x += Rand(mSpread) - half;
        y += Rand(mSpread) - half;
    }
    MovingFadingParticle* p = makeParticle(x, y);

    if (mDistanceAlpha) {
        // 0 on the curve and 1 at the edge of the spread, so the fade runs from 0.4 to 1 times
        // mFadeSpeed and the middle lasts 2.5 times as long as the edge. These particles get no
        // velocity.
        float share = half > 0 ? std::fabs(across / half) : 0;
        releaseParticle(p, 0.4f * mFadeSpeed + 0.6f * mFadeSpeed * share, 0, 0, false);
        return;
    }
    // Backwards along the curve, blended with a random direction.
    float phi = Rand(kTwoPi);
    // A randomness of 0 throws the particle straight back and 1 in a wholly random direction.
    float dx = mRandomness * std::cos(phi) + (1 - mRandomness) * -tx;
    float dy = mRandomness * std::sin(phi) + (1 - mRandomness) * -ty;
    float v = mParticleSpeed + Rand(0.2f * mParticleSpeed) - 0.1f * mParticleSpeed;
    float length = std::sqrt(dx * dx + dy * dy);
    // Dividing by the length keeps the blend from changing the speed. If the two directions cancel
    // out, the particle stands still.
    float sx = length > 0 ? dx * v / length : 0;
    float sy = length > 0 ? dy * v / length : 0;
    releaseParticle(p, jitteredFade(), sx, sy, true);
}

bool TailParticle::update(float step)
{
    mT += mTSpeed * step;
    // Past the end the trail dies without shedding again, even if time is left on the timer.
    if (mT > 1) return false;
    mShedTimer += step;
    float delay = effectiveShedDelay();
    if (mShedTimer < delay) return true;

    float px, py, tx, ty;
    curveAt(mT, &px, &py, &tx, &ty);
    // Must be handled apart, since the loop below would never end with a delay of 0.
    if (delay <= 0) {
        // Without a delay, one particle per update.
        mShedTimer = 0;
        shedOne(px, py, tx, ty);
        return true;
    }
    // Catches up after a long step: with a delay of 2 and 5 on the timer it sheds two and keeps 1.
    // Both start from the same curve point, as the curve is read once per update.
    while (mShedTimer >= delay) {
        mShedTimer -= delay;
        shedOne(px, py, tx, ty);
    }
    return true;
}
