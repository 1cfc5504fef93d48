/*
 * Draws a particle as the current cel of its own copy of a frame animation, optionally tinted or
 * additive. Setting the animation also shifts the position, which draw then uses as the cel's top
 * left corner. The moving variant advances that position first and then runs the same animation
 * update, whose result decides the particle's.
 */
#include "widgets/AnimationParticle.h"

#include "graphics/Graphics.h"
#include "graphics/PCImage.h"

void AttachParticleAnimation(KVAnimation* own, const KVAnimation* a, float* x, float* y)
{
    if (!a) return;
    own->copyFrom(*a);
    own->init();
    // The animation is already attached at this point; without an image only the centring is
    // skipped. The shift is relative to the current position: x 100 with a cel 32 wide becomes 84.
    PCImage* image = a->image();
    if (!image) return;
    *x -= image->GetCelWidth(0) / 2;
    *y -= image->GetCelHeight(0) / 2;
}

// AnimationParticle.

AnimationParticle::AnimationParticle(float x, float y) : PCParticle(x, y), mColored(false), mAdditive(false)
{
    mColor[0] = mColor[1] = mColor[2] = mColor[3] = 255;
}

AnimationParticle::AnimationParticle(float x, float y, KVAnimation* a) : AnimationParticle(x, y)
{
    // Not the virtual call: a derived class is not built yet here.
    AnimationParticle::setAnimation(a);
}

bool AnimationParticle::update(float step)
{
    return mAnimation.updateF(step);
}

void AnimationParticle::draw(Graphics* g)
{
    PCImage* image = mAnimation.image();
    if (mAnimation.done() || !image) return;
    if (mAdditive) g->SetDrawMode(1);
    if (mColored) {
        g->SetColor(mColor[0], mColor[1], mColor[2], mColor[3]);
        g->SetColorizeImages(true);
    }
    // The frame's column picks the cel; rows are not used by particles.
    g->DrawImageCel(image, static_cast<int>(mX), static_cast<int>(mY), mAnimation.col());
    // Colorizing and the draw mode belong to g, so they are switched back or later drawing would
    // inherit them.
    if (mColored) g->SetColorizeImages(false);
    if (mAdditive) g->SetDrawMode(0);
}

void AnimationParticle::setAnimation(KVAnimation* a)
{
    AttachParticleAnimation(&mAnimation, a, &mX, &mY);
}

void AnimationParticle::setAnimationSpeed(float speed)
{
    mAnimation.setSpeed(speed);
}

void AnimationParticle::setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    mColor[0] = r;
    mColor[1] = g;
    mColor[2] = b;
    mColor[3] = a;
    // Stays on from here; even a colour of all 255 is drawn through the colorizing path.
    mColored = true;
}

void AnimationParticle::setAdditive(bool additive)
{
    mAdditive = additive;
}

// MovingAnimationParticle.

MovingAnimationParticle::MovingAnimationParticle(float x, float y) : AnimationParticle(x, y) {}

MovingAnimationParticle::MovingAnimationParticle(float x, float y, KVAnimation* a) : AnimationParticle(x, y, a) {}

bool MovingAnimationParticle::update(float step)
{
    mMotion.advance(&mX, &mY, step, true);
    return AnimationParticle::update(step);
}

void MovingAnimationParticle::setSrcVector(float x, float y)
{
    mMotion.setSource(x, y);
}

// Call this after setSrcVector, which sets the destination too and would overwrite it.
void MovingAnimationParticle::setDstVector(float x, float y)
{
    mMotion.dstX = x;
    mMotion.dstY = y;
}

void MovingAnimationParticle::setVectorSpd(float speed)
{
    mMotion.speed = speed;
}
