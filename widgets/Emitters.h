#pragma once

#include "widgets/TailParticle.h"

// A fountain that never dies: every particle delay it emits one particle
// (spinning when an angle speed is set) in a random direction from its
// position, at about the spread's distance, with its speed and fade jittered
// by the randomness (each value v becomes v (1 + Rand(r) - r/2)).
class BasicEmitter : public TailParticle {
public:
    // Emits every 0.05 s until told otherwise.
    static constexpr float kDefaultDelay = 0.05f;

    BasicEmitter(ParticleManager* manager, PCImage** image, float x, float y);

    bool update(float step) override;

    // Scale of the emitted particles from their start to their end.
    void setScale(float start, float end) { setParticleScale(start, end); }

protected:
    float jitter(float v) const;
    void emitOne();
};

// An emitter that spirals out from its start point, turning 0.05 radians and
// moving one unit outward per step; it dies after 400 steps.
class SpiroEmitter : public BasicEmitter {
public:
    SpiroEmitter(ParticleManager* manager, PCImage** image, float x, float y);

    bool update(float step) override;

    float life() const { return mLife; }

private:
    float mStartX, mStartY;
    float mAngle;
    float mRadius;
    float mLife;
};
