#pragma once

#include "widgets/TailParticle.h"

// A burst from a curve that grows (and may turn) over its duration: every
// shed delay it throws a particle from a random point of the spline through
// its points, scaled from the start to the end curve scale, moving outward
// along the curve at a speed that eases from the start to the end speed.
// It dies when its t passes 1.
class CurvePoofParticle : public TailParticle {
public:
    CurvePoofParticle(int pointCount, ParticleManager* manager, PCImage** image, float duration, float delay);

    bool update(float step) override;

    void setCurveScale(float start, float end)
    {
        mCurveScaleStart = start;
        mCurveScaleEnd = end;
    }
    using TailParticle::setParticleSpeed;
    void setParticleSpeed(float start, float end)
    {
        mSpeedStart = start;
        mSpeedEnd = end;
    }
    void setCurveRotationSpeed(float degreesPerStep);

    float curveAngle() const { return mCurveAngle; }

private:
    void burstOne();

    float mCurveScaleStart, mCurveScaleEnd;
    float mSpeedStart, mSpeedEnd;
    bool mRotatingCurve;
    float mRotationSpeed;  // radians per step
    float mCurveAngle;
};
