#pragma once

#include <cstdint>

#include "motion/CubicBezierCurve.h"
#include "motion/QuadraticBezierCurve.h"
#include "widgets/PCParticle.h"

class MovingFadingParticle;
class ParticleManager;
class PCImage;

// A trail: an invisible particle that runs along a curve over its duration
// and sheds small fading particles into a manager (normally its own) as it
// goes, every shed delay. With three control points the curve is a quadratic
// Bezier curve, with four a cubic one, otherwise (or when asked) a spline
// through all the points. The particle's position is an offset added to
// every curve point. The trail dies when its t passes 1.
class TailParticle : public PCParticle {
public:
    TailParticle(int pointCount, ParticleManager* manager, PCImage** image, float duration, float delay,
                 bool pointArray);
    ~TailParticle() override;

    bool update(float step) override;
    // Only the shed particles are visible.
    void draw(Graphics* g) override;

    // For the spline form only indices 0 .. pointCount - 1 are taken.
    void setPoint(int i, float x, float y);
    void setParticleDelay(float seconds);
    void setClosedCurve(bool closed) { mClosed = closed; }
    void setBending(float tension) { mBending = tension; }
    void setAdditive(bool additive) { mAdditive = additive; }
    // 0: particles leave straight backwards along the curve; 1: in random directions.
    void setRandomness(float randomness) { mRandomness = randomness; }
    void setParticleSpeed(float speed) { mParticleSpeed = speed; }
    // The destination vector's y, so shed particles fall (or rise).
    void setGravity(float gravity)
    {
        mGravity = gravity;
        mHasGravity = true;
    }
    void setDestinationVectorMultiply(float mx, float my)
    {
        mMultiplyX = mx;
        mMultiplyY = my;
    }
    // Fraction of full alpha the shed particles lose per step.
    void setFadeSpeed(float fade) { mFadeSpeed = fade; }
    // Shed particles spin at about this many degrees per update.
    void setAngleSpeed(float speed)
    {
        mAngleSpeed = speed;
        mRotating = true;
    }
    void setParticleScale(float start, float end)
    {
        mScaleStart = start;
        mScaleEnd = end;
        mScaled = true;
    }
    void setColor(uint8_t r, uint8_t g, uint8_t b);
    void setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t dr, uint8_t dg, uint8_t db);
    // Width of the band around the curve in which particles appear.
    void setSpread(float width) { mSpread = width; }
    // Particles appear across the band and fade the faster the further they
    // are from its middle line; they do not move.
    void setUseDistanceAlpha(bool on) { mDistanceAlpha = on; }
    // Cel of the shed particles; -1 picks a random cel for each.
    void setCel(int cel) { mCel = cel; }

    // Spline form only.
    void normalizeCurve();
    void resizeCurve(float size);
    void scaleCurve(float sx, float sy);
    // Turns the points about the origin by the angle in degrees.
    void rotateCurve(float degrees);

    // Where the trail stands now: the curve point at t plus the offset.
    void evaluate(float* x, float* y) const;
    float t() const { return mT; }
    float shedDelay() const { return mShedDelay; }
    // The shed delay in force: longer while the game runs below 50 and
    // again below 40 frames a second, so slow devices shed fewer particles.
    float effectiveShedDelay() const;

protected:
    enum CurveKind { kNoCurve, kQuadratic, kCubic, kPointArray };

    // Emitters: no curve, placed at (x, y).
    TailParticle(ParticleManager* manager, PCImage** image, float x, float y);

    // The curve's point and unit tangent at t, without the offset.
    void curveAt(float t, float* px, float* py, float* tx, float* ty) const;
    // A particle of the configured kind, cel, scale and blending at (x, y).
    MovingFadingParticle* makeParticle(float x, float y) const;
    // The fade factor jittered by up to a tenth either way.
    float jitteredFade() const;
    // Fade a, source vector S with the destination derived from it, the
    // colours; then hands p to the manager.
    void releaseParticle(MovingFadingParticle* p, float fade, float sx, float sy, bool moving) const;
    void shedOne(float px, float py, float tx, float ty);

    CurveKind mKind;
    int mPointCount;
    QuadraticBezierCurve mQuadratic;
    CubicBezierCurve mCubic;
    float* mPoints;  // x, y pairs of the spline form
    bool mClosed;
    float mBending;

    PCImage** mImage;
    ParticleManager* mManager;
    float mT, mTSpeed;
    float mShedTimer, mShedDelay;
    int mCel;
    bool mAdditive;
    float mRandomness;
    float mParticleSpeed;
    bool mHasGravity;
    float mGravity;
    float mMultiplyX, mMultiplyY;
    float mFadeSpeed;
    bool mRotating;
    float mAngleSpeed;
    bool mScaled;
    float mScaleStart, mScaleEnd;
    int mColorCount;
    uint8_t mColor[3];
    uint8_t mDstColor[3];
    float mSpread;
    bool mDistanceAlpha;
};
