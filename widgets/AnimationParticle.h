#pragma once

#include <cstdint>

#include "widgets/KVAnimation.h"
#include "widgets/PCParticle.h"

// Starts a particle's own copy of animation a (sharing a's frames) and moves
// the particle's position up and left by half a cel, so that the position
// given at construction is the sprite's centre. Null a: nothing.
void AttachParticleAnimation(KVAnimation* own, const KVAnimation* a, float* x, float* y);

// A sprite that plays a frame animation and dies when a non-looped animation
// ends (sparkles and stars).
class AnimationParticle : public PCParticle {
public:
    AnimationParticle(float x, float y);
    AnimationParticle(float x, float y, KVAnimation* a);

    bool update(float step) override;
    void draw(Graphics* g) override;

    virtual void setAnimation(KVAnimation* a);
    virtual void setAnimationSpeed(float speed);
    virtual void setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    virtual void setAdditive(bool additive);

    const KVAnimation& animation() const { return mAnimation; }

protected:
    KVAnimation mAnimation;
    bool mColored;
    bool mAdditive;
    uint8_t mColor[4];
};

// An animation particle that also moves, its velocity blending from the
// source to the destination vector.
class MovingAnimationParticle : public AnimationParticle {
public:
    MovingAnimationParticle(float x, float y);
    MovingAnimationParticle(float x, float y, KVAnimation* a);

    bool update(float step) override;

    // Source and destination both.
    virtual void setSrcVector(float x, float y);
    virtual void setDstVector(float x, float y);
    virtual void setVectorSpd(float speed);

    const ParticleMotion& motion() const { return mMotion; }

protected:
    ParticleMotion mMotion;
};
