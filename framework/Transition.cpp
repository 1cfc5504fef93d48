/*
 * Holds one fade at a time as target, message and direction, and reports its end to the target
 * through Done. It neither advances nor draws the fade itself.
 */
#include "framework/Transition.h"

Transition::Transition() : mMessage(0), mTarget(nullptr), mState(kIdle), mDelay(0) {}

Transition::~Transition() = default;

void Transition::FadeOut(Board* target, int message, int delay)
{
    mTarget = target;
    mMessage = message;
    mState = kFadingOut;
    mDelay = static_cast<float>(delay);
}

void Transition::FadeIn(Board* target, int message)
{
    mTarget = target;
    mMessage = message;
    mState = kFadingIn;
}

void Transition::SetState(int state)
{
    mState = state;
}
int Transition::GetState()
{
    return mState;
}
int Transition::GetMessage()
{
    return mMessage;
}

void Transition::Done()
{
    const int finished = mState;
    // Idle before the callback, because the target may start the next fade from inside it and a
    // later reset would wipe that out.
    mState = kIdle;
    if (!mTarget || mTarget != Board::GetTopBoard()) return;
    if (finished == kFadingIn)
        mTarget->FadeInCompleted(mMessage);
    else
        mTarget->FadeOutCompleted(mMessage);
}

Board* Transition::UpdateF(float)
{
    return nullptr;
}
void Transition::Draw(Graphics*) {}
