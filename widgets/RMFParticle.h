#pragma once

#include "widgets/FadingParticle.h"

// A rotating, moving, fading particle, drawn centred on its position: it
// spins by its angle speed (degrees per update) or, with direction rotation,
// points along its velocity; its scale eases from the start to the end scale
// as it fades.
class RMFParticle : public MovingFadingParticle {
public:
    RMFParticle(float x, float y, PCImage** image, float angle, float angleSpeed);

    bool update(float step) override;
    void draw(Graphics* g) override;

    // Kept for callers; drawing does not use it.
    void setFlipped(bool flipped) { mFlipped = flipped; }
    bool flipped() const { return mFlipped; }
    void setDirot(bool on) { mDirectionRotation = on; }

    float angle() const { return mAngle; }
    // The angle it is drawn at, in degrees.
    float drawAngle() const;

protected:
    float mAngle;
    float mAngleSpeed;
    bool mFlipped;
    bool mDirectionRotation;
};
