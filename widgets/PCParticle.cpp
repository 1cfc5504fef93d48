/*
 * Holds what particles share: a position, a pause before the start, a start sound and a push.
 * addDirectionalEffect only stores the push; the position changes when applyEffect is called.
 * ParticleMotion supplies the blended velocity separately.
 */
#include "widgets/PCParticle.h"

#include <cmath>

PCParticle::PCParticle() : PCParticle(0, 0) {}

PCParticle::PCParticle(float x, float y)
    : mX(x),
      mY(y),
      mPause(0),
      mShowWhilePaused(false),
      mPushX(0),
      mPushY(0),
      mPushStrength(0),
      mStartSound(nullptr),
      mStartVolume(1)
{}

PCParticle::~PCParticle() = default;

bool PCParticle::update(float)
{
    return false;
}

void PCParticle::draw(Graphics*) {}

void PCParticle::addDirectionalEffect(int, float cx, float cy, float radius2, float strength, float)
{
    float dx = mX - cx;
    float dy = mY - cy;
    float q = dx * dx + dy * dy;
    // A particle exactly on the centre has no direction to be pushed in.
    if (q > radius2 || q <= 0) return;
    // The push fades linearly with squared distance. For an offset of (3, 4), radius2 100 and
    // strength 2, the factor is 0.75 * 2 / 5 = 0.3, a push of (0.9, 1.2).
    float factor = (1 - q / radius2) * strength / std::sqrt(q);
    mPushX = dx * factor;
    mPushY = dy * factor;
    mPushStrength = 1;
}

void PCParticle::applyEffect(float step)
{
    if (mPushStrength <= 0) return;
    mX += mPushX * mPushStrength;
    mY += mPushY * mPushStrength;
    // From 1, the push is used up after 50 steps.
    mPushStrength -= 0.02f * step;
    if (mPushStrength < 0) mPushStrength = 0;
}

void PCParticle::setPosition(float x, float y)
{
    mX = x;
    mY = y;
}

bool PCParticle::reducePause(float step)
{
    mPause -= step;
    return mPause <= 0;
}

void PCParticle::setStartSound(SoundEffect* sound, float volume)
{
    mStartSound = sound;
    mStartVolume = volume;
}

void ParticleMotion::setSource(float x, float y)
{
    // Sets the destination too, giving a constant velocity, so a different destination must be set
    // afterwards.
    srcX = dstX = x;
    srcY = dstY = y;
}

void ParticleMotion::advance(float* x, float* y, float step, bool clampT)
{
    *x += velocityX();
    *y += velocityY();
    t += speed * step;
    if (clampT && t > 1) t = 1;
}
