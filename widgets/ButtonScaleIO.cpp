/*
 * Scales and fades each button of a group on its own timing. SetupButtons wraps the buttons and
 * stops their manager drawing them; In and Out give each wrapper a random delay; UpdateF then
 * moves each wrapper's p toward 1 or 0, and Execute draws from p. UpdateF works out mDone afresh,
 * and that flag decides when the state becomes in or out.
 */
#include "widgets/ButtonScaleIO.h"

#include <cstdint>

#include "graphics/Graphics.h"
#include "storage/TextUtils.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"

ButtonScaleIO::ButtonScaleIO(AlphaButtonManager* buttons)
    : mDelay(0), mDone(false), mProgress(0), mDelayStep(50), mSpeed(0.03f)
{
    mCurve.setPoint(0, 0.1f, 0.1f);
    mCurve.setPoint(1, 2, 2);
    mCurve.setPoint(2, 1, 1);
    mCurve.setPoint(3, 1, 1);
    SetupButtons(buttons);
}

ButtonScaleIO::~ButtonScaleIO()
{
    clearWrappers();
}

void ButtonScaleIO::clearWrappers()
{
    BSIOButtonWrapper* w = nullptr;
    while (mWrappers.PopFirst(&w)) delete w;
}

void ButtonScaleIO::SetupButtons(AlphaButtonManager* buttons)
{
    // Deletes the wrappers but not the buttons they point to, so a null manager leaves the effect
    // with nothing to draw.
    clearWrappers();
    if (!buttons) return;
    Traverser<AlphaButton*> t;
    for (bool more = buttons->GetButtonTraverser(t); more; more = t.Next()) {
        t.Value()->setLetManagerDraw(false);
        mWrappers.PushFront(new BSIOButtonWrapper(t.Value()));
    }
}

void ButtonScaleIO::SetDuration(float steps)
{
    mSpeed = steps > 0 ? 1 / steps : 1;
}

void ButtonScaleIO::staggerDelays()
{
    int n = mWrappers.Count();
    int i = 0;
    mWrappers.ForEach([&](BSIOButtonWrapper* w) {
        // The bound grows with i: 4 buttons and a delay step of 50 give bounds of 0, 12.5, 25 and
        // 37.5. An empty list never reaches the division.
        w->delay = Rand(i * mDelayStep / n);
        ++i;
    });
    // Clears the true left by the previous run; otherwise an Execute straight after Out would set
    // the state to out at once.
    mDone = false;
}

void ButtonScaleIO::In(int message)
{
    IOEffect::In(message);
    staggerDelays();
}

void ButtonScaleIO::Out(int message)
{
    IOEffect::Out(message);
    staggerDelays();
}

void ButtonScaleIO::UpdateF(float step)
{
    if (mDelay > 0) {
        mDelay -= step;
        return;
    }
    bool comingIn = mState == kComingIn;
    bool goingOut = mState == kGoingOut;
    // Holds unless a button below is still waiting or moving. A button reaching its end in this
    // update still clears it, so the state changes one update later.
    mDone = true;
    if (!comingIn && !goingOut) return;

    float progress = comingIn ? 1.0f : 0.0f;
    mWrappers.ForEach([&](BSIOButtonWrapper* w) {
        if (w->delay > 0) {
            w->delay -= step;
            mDone = false;
        } else if (comingIn && w->p < 1) {
            // Per update, not per step: each button takes the same number of frames.
            w->p += mSpeed;
            if (w->p > 1) w->p = 1;
            mDone = false;
        } else if (goingOut && w->p > 0) {
            w->p -= mSpeed;
            if (w->p < 0) w->p = 0;
            mDone = false;
        }
        if (comingIn && w->p < progress) progress = w->p;
        if (goingOut && w->p > progress) progress = w->p;
    });
    mProgress = progress;
    if (comingIn && mDone) mState = kIn;
}

void ButtonScaleIO::Execute(Graphics* g, int)
{
    if (mState == kGoingOut && mDone) mState = kOut;
    mWrappers.ForEach([&](BSIOButtonWrapper* w) {
        AlphaButton* b = w->button;
        int alpha = static_cast<int>(w->p * 255);
        g->SetColor(255, 255, 255, static_cast<uint8_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha));
        g->SetScale(mCurve.x(w->p), mCurve.y(w->p), b->x() + b->width() / 2, b->y() + b->height() / 2);
        b->draw(g);
    });
    g->ResetScale();
}
