/*
 * Keeps the state and message shared by the screen effects and gives them helpers for progress,
 * while its own update and drawing steps do nothing.
 */
#include "widgets/IOEffect.h"

IOEffect::IOEffect() : mState(kIn), mMessage(0) {}

IOEffect::~IOEffect() = default;

void IOEffect::In(int message)
{
    mState = kComingIn;
    mMessage = message;
}

void IOEffect::Out(int message)
{
    mState = kGoingOut;
    mMessage = message;
}

void IOEffect::UpdateF(float) {}

void IOEffect::Execute(Graphics*, int) {}

float IOEffect::GetParam()
{
    return 0;
}

void IOEffect::advanceProgress(float* p, float speed, float step)
{
    if (mState == kComingIn) {
        *p += speed * step;
        if (*p >= 1) {
            *p = 1;
            mState = kIn;
        }
    } else if (mState == kGoingOut) {
        *p -= speed * step;
        // The state stays at going out here; finishIfOut, called while drawing, completes the
        // change.
        if (*p < 0) *p = 0;
    }
}

void IOEffect::finishIfOut(float p)
{
    if (mState == kGoingOut && p <= 0) mState = kOut;
}

float IOEffect::SpeedForSeconds(float seconds)
{
    // A run of 2 seconds gives 0.005 a step, or 200 steps of size 1.
    return seconds > 0 ? 0.01f / seconds : 1.0f;
}
