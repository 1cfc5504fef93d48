/*
 * Runs a fade by moving mLevel between 0 and 1 in UpdateF, and calls Done at the end. A fade-out
 * also needs Draw, which sets mCovered once the full cover has been painted.
 */
#include "framework/FadeTransition.h"

FadeTransition::FadeTransition() : FadeTransition(0, 0, 0) {}

FadeTransition::FadeTransition(int r, int g, int b)
    : mLevel(0), mRed(r), mGreen(g), mBlue(b), mFadeInSpeed(0.02f), mFadeOutSpeed(0.02f), mCovered(false), mTopOffset(0)
{}

FadeTransition::~FadeTransition() = default;

void FadeTransition::SetColor(int r, int g, int b)
{
    mRed = r;
    mGreen = g;
    mBlue = b;
}

// Speeds are the change of level per unit of step; at 0 a fade would never end.
void FadeTransition::SetSpeed(float in, float out)
{
    mFadeInSpeed = in;
    mFadeOutSpeed = out;
}

void FadeTransition::FadeOut(Board* target, int message, int delay)
{
    Transition::FadeOut(target, message, delay);
    mTopOffset = 0;
    mLevel = 0;
    mCovered = false;
}

void FadeTransition::FadeOutWithOffset(Board* target, int message, int topOffset)
{
    Transition::FadeOut(target, message, 0);
    mTopOffset = topOffset;
    mLevel = 0;
    mCovered = false;
}

// mTopOffset is kept, so a fade-in after FadeOutWithOffset leaves the same rows uncovered.
void FadeTransition::FadeIn(Board* target, int message)
{
    Transition::FadeIn(target, message);
    mLevel = 1;  // starts fully covered and clears
}

Board* FadeTransition::UpdateF(float step)
{
    if (mState == kFadingIn) {
        mLevel -= mFadeInSpeed * step;
        if (mLevel <= 0) {
            mLevel = 0;
            Done();
        }
    } else if (mState == kFadingOut) {
        mLevel += mFadeOutSpeed * step;
        // The level waits at 1 until Draw has run, however many updates come before it.
        if (mLevel >= 1) mLevel = 1;
        // The next screen is built only after a fully covered frame was shown.
        if (mLevel >= 1 && mCovered) Done();
    }
    return nullptr;
}
