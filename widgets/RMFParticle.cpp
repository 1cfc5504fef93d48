/*
 * Adds spin and scaling to a moving, fading particle. update turns and moves it and lets the fade
 * decide whether it lives on; draw derives both the angle and the scale afresh from the current
 * state.
 */
#include "widgets/RMFParticle.h"

#include <cmath>

#include "base/Math.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "motion/QuadraticBezierCurve.h"

namespace {}  // namespace

RMFParticle::RMFParticle(float x, float y, PCImage** image, float angle, float angleSpeed)
    : MovingFadingParticle(x, y, image),
      mAngle(angle),
      mAngleSpeed(angleSpeed),
      mFlipped(false),
      mDirectionRotation(false)
{}

bool RMFParticle::update(float step)
{
    mAngle += mAngleSpeed;
    // With t held at 1, the particle goes on at its destination velocity until it has faded.
    mMotion.advance(&mX, &mY, step, true);
    return fade(step);
}

float RMFParticle::drawAngle() const
{
    if (!mDirectionRotation) return mAngle;
    float dx = mMotion.velocityX();
    float dy = mMotion.velocityY();
    float length = std::sqrt(dx * dx + dy * dy);
    // Standing still, it keeps its own angle.
    if (length <= 0) return mAngle;
    // acos covers only 0 to 180 degrees, so the sign of dy picks the half: (0, -1), upwards, gives
    // 90 and (0, 1) gives 270.
    float theta = Degrees(std::acos(dx / length));
    // Angles turn counter-clockwise on screen, where y grows downwards.
    return dy < 0 ? theta : 360.0f - theta;
}

void RMFParticle::draw(Graphics* g)
{
    PCImage* img = image();
    if (!img) return;
    int level = static_cast<int>(mAlpha);
    beginDraw(g, static_cast<int>(mAlpha * mColor[3] / 255), level);
    float sx = 1;
    float sy = 1;
    if (mScaled) {
        // The scale follows the alpha, not the time, so changing how the particle fades also
        // changes how it scales.
        float u = QuadraticBezierCurve1D::zeroToOne(mAlpha / 255.0f);
        sx = (1 - u) * mScaleEndX + u * mScaleStartX;
        sy = (1 - u) * mScaleEndY + u * mScaleStartY;
    }
    g->DrawImageRotatedAndScaledF(img, mX, mY, drawAngle(), sx, sy, img->GetCelRect(mCel), 0, 0);
    endDraw(g);
}
