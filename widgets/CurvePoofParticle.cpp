/*
 * Throws fading particles from random points of a spline that is scaled, and optionally turned,
 * about mX, mY. The update advances t, the shed timer and the curve angle, then calls burstOne for
 * each shed delay that has passed. One curve point gives a particle both its place and its outward
 * velocity.
 */
#include "widgets/CurvePoofParticle.h"

#include <cmath>

#include "base/Math.h"
#include "graphics/PCImage.h"
#include "motion/QuadraticBezierCurve.h"
#include "motion/Spline.h"
#include "storage/TextUtils.h"
#include "widgets/FadingParticle.h"
#include "widgets/RMFParticle.h"

namespace {}  // namespace

CurvePoofParticle::CurvePoofParticle(int pointCount, ParticleManager* manager, PCImage** image, float duration,
                                     float delay)
    : TailParticle(pointCount, manager, image, duration, delay, true),
      mCurveScaleStart(32),
      mCurveScaleEnd(100),
      mSpeedStart(1),
      mSpeedEnd(1),
      mRotatingCurve(false),
      mRotationSpeed(0),
      mCurveAngle(0)
{}

void CurvePoofParticle::setCurveRotationSpeed(float degreesPerStep)
{
    mRotationSpeed = Radians(degreesPerStep);
    mRotatingCurve = true;
}

void CurvePoofParticle::burstOne()
{
    float qx = 0;
    float qy = 0;
    ccurveEvaluate(&qx, &qy, mPoints, mPointCount, Rand(1.0f), mClosed, mBending);
    if (mRotatingCurve) {
        float c = std::cos(mCurveAngle);
        float s = std::sin(mCurveAngle);
        float rx = qx * c - qy * s;
        qy = qx * s + qy * c;
        qx = rx;
    }
    float e = QuadraticBezierCurve1D::zeroToOne(mT);
    // With the default scales, an eased value of 0.5 gives 16 + 50 = 66.
    float scale = (1 - e) * mCurveScaleStart + e * mCurveScaleEnd;
    float x = mX + qx * scale;
    float y = mY + qy * scale;
    MovingFadingParticle* p = makeParticle(x, y);
    // A plain particle is drawn from its top-left corner, a spinning one
    // about its centre: centre both on the curve.
    PCImage* image = p->image();
    if (!mRotating && image) p->setPosition(x - image->GetCelWidth(0) / 2, y - image->GetCelHeight(0) / 2);

    float phi = Rand(kTwoPi);
    float speed = (1 - e) * mSpeedStart + e * mSpeedEnd;
    // The curve point, turned but not scaled, serves as the outward direction, so points farther
    // from the curve's origin fly faster. The speed multiplies that part alone; the random part
    // has length mRandomness whatever the speed.
    float sx = mRandomness * std::cos(phi) + (1 - mRandomness) * qx * speed;
    float sy = mRandomness * std::sin(phi) + (1 - mRandomness) * qy * speed;
    releaseParticle(p, jitteredFade(), sx, sy, true);
}

bool CurvePoofParticle::update(float step)
{
    mT += mTSpeed * step;
    // Tested before shedding, so the update that carries t past 1 throws nothing.
    if (mT > 1) return false;
    mShedTimer += step;
    mCurveAngle += mRotationSpeed * step;
    if (mShedDelay <= 0) {
        mShedTimer = 0;
        burstOne();
        return true;
    }
    // A long step catches up: from an empty timer, a delay of 0.5 and a step of 2 throw four
    // particles, all at the same t and angle.
    while (mShedTimer >= mShedDelay) {
        mShedTimer -= mShedDelay;
        burstOne();
    }
    return true;
}
