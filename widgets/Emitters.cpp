/*
 * Emits particles around a point at a steady rate; the spiralling variant reuses that update and
 * then moves the point itself until its life runs out.
 */
#include "widgets/Emitters.h"

#include <cmath>

#include "base/Math.h"
#include "storage/TextUtils.h"
#include "widgets/FadingParticle.h"

namespace {}  // namespace

// BasicEmitter.

BasicEmitter::BasicEmitter(ParticleManager* manager, PCImage** image, float x, float y)
    : TailParticle(manager, image, x, y)
{
    setParticleDelay(kDefaultDelay);
}

float BasicEmitter::jitter(float v) const
{
    return v * (1 + Rand(mRandomness) - mRandomness / 2);
}

void BasicEmitter::emitOne()
{
    // One angle serves both the offset and the velocity, so each particle flies straight away from
    // the emitter.
    float theta = Rand(kTwoPi);
    float c = std::cos(theta);
    float s = std::sin(theta);
    float distance = jitter(mSpread);
    MovingFadingParticle* p = makeParticle(mX + c * distance, mY + s * distance);
    float v = jitter(mParticleSpeed);
    releaseParticle(p, jitter(mFadeSpeed), c * v, s * v, true);
}

bool BasicEmitter::update(float step)
{
    mShedTimer += step;
    if (mShedDelay <= 0) {
        // Keeps no backlog, so a positive delay set later starts from an empty timer.
        mShedTimer = 0;
        emitOne();
        return true;
    }
    while (mShedTimer >= mShedDelay) {
        mShedTimer -= mShedDelay;
        emitOne();
    }
    return true;
}

// SpiroEmitter.

SpiroEmitter::SpiroEmitter(ParticleManager* manager, PCImage** image, float x, float y)
    : BasicEmitter(manager, image, x, y), mStartX(x), mStartY(y), mAngle(0), mRadius(0), mLife(1)
{}

bool SpiroEmitter::update(float step)
{
    BasicEmitter::update(step);
    mAngle += 0.05f * step;
    mRadius += step;
    // Worked out from the start point each time rather than added up: at angle 0.5 and radius 10
    // the offset is about (8.8, 4.8).
    mX = mStartX + std::cos(mAngle) * mRadius;
    mY = mStartY + std::sin(mAngle) * mRadius;
    mLife -= 0.0025f * step;
    return mLife >= 0;
}
