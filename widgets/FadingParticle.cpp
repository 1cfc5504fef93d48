/*
 * Fades, tints, pulses, scales and moves particles, with one falling alpha, mAlpha, behind most of
 * it. Each update ends in fade, whose false result means the particle is finished; the moving
 * kinds advance their position first, and the animated kinds their animation. Drawing derives an
 * alpha from mAlpha, uses it also as the weight between the two colours, and runs between
 * beginDraw and endDraw. The animated kinds have no image of their own and draw through
 * drawAnimationCel instead.
 */
#include "widgets/FadingParticle.h"

#include <cmath>

#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "widgets/AnimationParticle.h"

namespace {

int ClampByte(int v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

}  // namespace

// FadingParticle.

FadingParticle::FadingParticle(float x, float y, PCImage** image)
    : PCParticle(x, y),
      mImage(image),
      mAdditive(false),
      mHasDstColor(false),
      mAlpha(255),
      mFadeSpeed(1),
      mFadeInAndOut(false),
      mPhase(0),
      mFadePause(0),
      mCel(0),
      mPulseAmplitude(0),
      mPulseOffset(0),
      mPulseSpeed(0),
      mScaled(false),
      mScaleStartX(1),
      mScaleEndX(1),
      mScaleStartY(1),
      mScaleEndY(1)
{
    for (int i = 0; i < 4; ++i) mColor[i] = mDstColor[i] = 255;
}

bool FadingParticle::update(float step)
{
    return fade(step);
}

bool FadingParticle::fade(float step)
{
    // This mode returns before the pulse and the pause are reached, so neither advances while it
    // is on.
    if (mFadeInAndOut) {
        if (mPhase == 0) {
            // At fade speed 5 the alpha rises by 10 a step and is full after 26 steps, then falls
            // by 5 a step.
            mAlpha += 2 * mFadeSpeed * step;
            if (mAlpha >= 255) {
                mAlpha = 255;
                mPhase = 1;
            }
            return true;
        }
        mAlpha -= mFadeSpeed * step;
        // An alpha of exactly 0 survives: falling from 255 by 5 a step, it reaches 0 after 51
        // steps and the particle ends on the 52nd.
        if (mAlpha < 0) {
            mAlpha = 0;
            return false;
        }
        return true;
    }

    // Runs ahead of the pause test, so a particle holding its alpha still pulses.
    if (mPulseAmplitude != 0) {
        mPulseOffset += mPulseSpeed * step;
        if (mPulseOffset > mPulseAmplitude) {
            mPulseOffset = mPulseAmplitude;
            // The sign is forced rather than flipped, so the speed points back into the range
            // whichever way it pointed before.
            mPulseSpeed = -std::fabs(mPulseSpeed);
        } else if (mPulseOffset < -mPulseAmplitude) {
            mPulseOffset = -mPulseAmplitude;
            mPulseSpeed = std::fabs(mPulseSpeed);
        }
    }
    if (mFadePause > 0) {
        mFadePause -= step;
        return true;
    }
    mAlpha -= mFadeSpeed * step;
    if (mAlpha < 0) {
        mAlpha = 0;
        return false;
    }
    return true;
}

float FadingParticle::pulseTerm() const
{
    if (mPulseAmplitude == 0) return 0;
    float o = mPulseOffset;
    // Shrinking the offset in proportion keeps the sum with the alpha from going negative:
    // amplitude 40, offset -20 and alpha 10 give -5, so 5 is drawn.
    if (mAlpha < mPulseAmplitude) o *= mAlpha / mPulseAmplitude;
    return o;
}

uint8_t FadingParticle::mixChannel(int weight, int channel) const
{
    if (!mHasDstColor) return mColor[channel];
    // With colour 200, destination 100 and weight 51 this is (10200 + 20400) / 255 = 120.
    return static_cast<uint8_t>(ClampByte((weight * mColor[channel] + (255 - weight) * mDstColor[channel]) / 255));
}

// Must be paired with endDraw, which turns colorizing off and restores draw mode 0; the colour set
// here stays on the graphics object.
void FadingParticle::beginDraw(Graphics* g, int alpha, int weight) const
{
    if (mAdditive) g->SetDrawMode(1);
    g->SetColorizeImages(true);
    g->SetColor(mixChannel(weight, 0), mixChannel(weight, 1), mixChannel(weight, 2),
                static_cast<uint8_t>(ClampByte(alpha)));
}

void FadingParticle::endDraw(Graphics* g) const
{
    g->SetColorizeImages(false);
    if (mAdditive) g->SetDrawMode(0);
}

void FadingParticle::draw(Graphics* g)
{
    PCImage* img = image();
    if (!img) return;
    // A pulsing particle ignores the colour's own alpha. Otherwise the two alphas are multiplied,
    // and dividing by 256 makes 255 with 255 come out as 254.
    int a =
        mPulseAmplitude != 0 ? static_cast<int>(mAlpha + pulseTerm()) : (mColor[3] * static_cast<int>(mAlpha)) / 256;
    a = ClampByte(a);
    beginDraw(g, a, a);
    if (!mScaled) {
        g->DrawImageCelF(img, mX, mY, mCel);
    } else {
        float u = a / 255.0f;
        float s = (1 - u) * mScaleEndX + u * mScaleStartX;
        g->DrawImageScaledF(img, mX, mY, s, s, img->GetCelRect(mCel), 0, 0);
    }
    endDraw(g);
}

void FadingParticle::drawAnimationCel(Graphics* g, const KVAnimation& animation, bool scaled) const
{
    PCImage* img = animation.image();
    // Leaves before beginDraw, so nothing has to be undone on the graphics object.
    if (animation.done() || !img) return;
    int a = ClampByte(static_cast<int>(mAlpha + pulseTerm()));
    beginDraw(g, a, a);
    const int x = static_cast<int>(mX), y = static_cast<int>(mY);
    if (scaled) {
        // Taken from mAlpha without the pulse, so the size does not throb along with the
        // brightness.
        float u = mAlpha / 255.0f;
        float sx = u * mScaleStartX + (1 - u) * mScaleEndX;
        float sy = u * mScaleStartY + (1 - u) * mScaleEndY;
        g->SetScale(sx, sy, mX + img->GetCelWidth(0) / 2, mY + img->GetCelHeight(0) / 2);
        g->DrawImageCel(img, x, y, animation.col());
        g->ResetScale();
    } else {
        g->DrawImageCel(img, x, y, animation.col());
    }
    endDraw(g);
}

void FadingParticle::setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    mColor[0] = r;
    mColor[1] = g;
    mColor[2] = b;
    mColor[3] = a;
}

void FadingParticle::setDstColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    mDstColor[0] = r;
    mDstColor[1] = g;
    mDstColor[2] = b;
    mDstColor[3] = a;
    mHasDstColor = true;
}

void FadingParticle::setSpeed(float fadeSpeed)
{
    mFadeSpeed = fadeSpeed;
}

void FadingParticle::setAdditive(bool additive)
{
    mAdditive = additive;
}

void FadingParticle::setFadeInAndOut(bool on)
{
    mFadeInAndOut = on;
    // The rise has to start from invisible; turning the mode off leaves the alpha where it is.
    if (on) mAlpha = 0;
}

void FadingParticle::setFadePause(float steps)
{
    mFadePause = steps;
}

void FadingParticle::setPulse(float amplitude, float speed)
{
    mPulseAmplitude = amplitude;
    mPulseSpeed = speed;
    mPulseOffset = 0;
    // Leaves room for the peak of the pulse: an amplitude of 55 starts the alpha at 200, and the
    // drawn value swings between 145 and 255.
    mAlpha = 255 - amplitude;
}

void FadingParticle::setScale(float start, float end)
{
    setScale(start, end, start, end);
}

void FadingParticle::setScale(float startX, float endX, float startY, float endY)
{
    mScaleStartX = startX;
    mScaleEndX = endX;
    mScaleStartY = startY;
    mScaleEndY = endY;
    mScaled = true;
}

// MovingFadingParticle.

MovingFadingParticle::MovingFadingParticle(float x, float y, PCImage** image) : FadingParticle(x, y, image) {}

bool MovingFadingParticle::update(float step)
{
    mMotion.advance(&mX, &mY, step, false);
    return fade(step);
}

void MovingFadingParticle::setSrcVector(float x, float y)
{
    // Sets the destination as well, so setDstVector has to be called after this or its values are
    // lost.
    mMotion.setSource(x, y);
}

void MovingFadingParticle::setDstVector(float x, float y)
{
    mMotion.dstX = x;
    mMotion.dstY = y;
}

void MovingFadingParticle::setVectorSpd(float speed)
{
    mMotion.speed = speed;
}

void MovingFadingParticle::setCombinedSpeed(float speed)
{
    mMotion.speed = speed;
    // At speed 0.02 the alpha falls 5.1 a step, so 255 is used up in 50 steps, the same 50 in
    // which the blend reaches 1.
    mFadeSpeed = 255 * speed;
}

// FadingAnimationParticle.

FadingAnimationParticle::FadingAnimationParticle() : FadingParticle(0, 0, nullptr) {}

FadingAnimationParticle::FadingAnimationParticle(float x, float y, KVAnimation* a) : FadingParticle(x, y, nullptr)
{
    // The class is named because a virtual call made in a constructor cannot reach a derived
    // override.
    FadingAnimationParticle::setAnimation(a);
}

bool FadingAnimationParticle::update(float step)
{
    // A finished animation does not end the particle: its fade does.
    mAnimation.updateF(step);
    return fade(step);
}

void FadingAnimationParticle::draw(Graphics* g)
{
    // Passing false means a scale set on this kind of particle has no effect on its drawing.
    drawAnimationCel(g, mAnimation, false);
}

void FadingAnimationParticle::setAnimation(KVAnimation* a)
{
    AttachParticleAnimation(&mAnimation, a, &mX, &mY);
}

void FadingAnimationParticle::setAnimationSpeed(float speed)
{
    mAnimation.setSpeed(speed);
}

// MovingFadingAnimationParticle.

MovingFadingAnimationParticle::MovingFadingAnimationParticle() : MovingFadingParticle(0, 0, nullptr) {}

MovingFadingAnimationParticle::MovingFadingAnimationParticle(float x, float y, KVAnimation* a)
    : MovingFadingParticle(x, y, nullptr)
{
    MovingFadingAnimationParticle::setAnimation(a);
}

bool MovingFadingAnimationParticle::update(float step)
{
    mAnimation.updateF(step);
    // Repeats the motion and fade of the base class update, so a change to that update has to be
    // made here too.
    mMotion.advance(&mX, &mY, step, false);
    return fade(step);
}

void MovingFadingAnimationParticle::draw(Graphics* g)
{
    drawAnimationCel(g, mAnimation, mScaled);
}

void MovingFadingAnimationParticle::setAnimation(KVAnimation* a)
{
    AttachParticleAnimation(&mAnimation, a, &mX, &mY);
}

void MovingFadingAnimationParticle::setAnimationSpeed(float speed)
{
    mAnimation.setSpeed(speed);
}
