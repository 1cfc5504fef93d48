#pragma once

#include <cstdint>

#include "widgets/KVAnimation.h"
#include "widgets/PCParticle.h"

class PCImage;

// A cel of an image that fades out (alpha 255 down to 0 at the fade speed
// per step) and dies when its alpha falls below 0. It may first hold its
// alpha for a pause, fade in before fading out, pulse around its falling
// alpha, turn toward a destination colour as it fades, and grow or shrink
// between a start and an end scale.
class FadingParticle : public PCParticle {
public:
    FadingParticle(float x, float y, PCImage** image);

    bool update(float step) override;
    void draw(Graphics* g) override;

    virtual void setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    virtual void setDstColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Alpha units lost per step.
    virtual void setSpeed(float fadeSpeed);
    virtual void setAdditive(bool additive);
    // On: the particle starts invisible, rises at twice the fade speed, then fades.
    virtual void setFadeInAndOut(bool on);
    // Steps during which the alpha holds before it starts to fall.
    virtual void setFadePause(float steps);
    virtual void setPulse(float amplitude, float speed);
    virtual void setScale(float start, float end);
    virtual void setScale(float startX, float endX, float startY, float endY);

    void setCel(int cel) { mCel = cel; }
    int cel() const { return mCel; }
    void setImage(PCImage** image) { mImage = image; }
    PCImage* image() const { return mImage ? *mImage : nullptr; }
    float alphaLevel() const { return mAlpha; }
    float fadeSpeed() const { return mFadeSpeed; }
    float pulseOffset() const { return mPulseOffset; }

protected:
    // One step of the fade; false once the particle has faded away.
    bool fade(float step);
    // The pulse's share of the drawn alpha, shrinking with the alpha once
    // that is below the amplitude.
    float pulseTerm() const;
    // The colour channel c turned toward the destination colour's d as the
    // weight falls from 255 to 0.
    uint8_t mixChannel(int weight, int channel) const;
    void beginDraw(Graphics* g, int alpha, int weight) const;
    void endDraw(Graphics* g) const;
    // The animation's current cel at the truncated position, with the pulse
    // in its alpha; scaled: inside the scale between the start and the end
    // as the alpha falls, about the cel's centre.
    void drawAnimationCel(Graphics* g, const KVAnimation& animation, bool scaled) const;

    PCImage** mImage;
    bool mAdditive;
    uint8_t mColor[4];
    uint8_t mDstColor[4];
    bool mHasDstColor;
    float mAlpha;
    float mFadeSpeed;
    bool mFadeInAndOut;
    int mPhase;
    float mFadePause;
    int mCel;
    float mPulseAmplitude, mPulseOffset, mPulseSpeed;
    bool mScaled;
    float mScaleStartX, mScaleEndX, mScaleStartY, mScaleEndY;
};

// A fading particle that moves; t is not held at 1, so the velocity keeps
// extrapolating past the destination vector.
class MovingFadingParticle : public FadingParticle {
public:
    MovingFadingParticle(float x, float y, PCImage** image);

    bool update(float step) override;

    // Source and destination both.
    virtual void setSrcVector(float x, float y);
    virtual void setDstVector(float x, float y);
    virtual void setVectorSpd(float speed);
    // Blend speed s and fade speed 255 s: the motion's blend and the fade
    // end together.
    virtual void setCombinedSpeed(float speed);

    const ParticleMotion& motion() const { return mMotion; }

protected:
    ParticleMotion mMotion;
};

// A fading particle whose cel is the current column of its animation.
class FadingAnimationParticle : public FadingParticle {
public:
    FadingAnimationParticle();
    FadingAnimationParticle(float x, float y, KVAnimation* a);

    bool update(float step) override;
    void draw(Graphics* g) override;

    virtual void setAnimation(KVAnimation* a);
    virtual void setAnimationSpeed(float speed);

    const KVAnimation& animation() const { return mAnimation; }

protected:
    KVAnimation mAnimation;
};

// A moving fading particle whose cel is the current column of its animation.
class MovingFadingAnimationParticle : public MovingFadingParticle {
public:
    MovingFadingAnimationParticle();
    MovingFadingAnimationParticle(float x, float y, KVAnimation* a);

    bool update(float step) override;
    void draw(Graphics* g) override;

    virtual void setAnimation(KVAnimation* a);
    virtual void setAnimationSpeed(float speed);

    const KVAnimation& animation() const { return mAnimation; }

protected:
    KVAnimation mAnimation;
};
