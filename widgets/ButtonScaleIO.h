#pragma once

#include "base/LinkedList.h"
#include "motion/CubicBezierCurve.h"
#include "widgets/IOEffect.h"

class AlphaButton;
class AlphaButtonManager;

// One button of a ButtonScaleIO with its own progress and delay.
struct BSIOButtonWrapper {
    explicit BSIOButtonWrapper(AlphaButton* button) : button(button), p(0), delay(0) {}
    AlphaButton* button;  // owned by its group
    float p;
    float delay;
};

// Pops a group's buttons in and out one after the other, each growing along
// a curve that overshoots before it settles. The effect draws the buttons
// itself (their group no longer does) in Execute.
class ButtonScaleIO : public IOEffect {
public:
    explicit ButtonScaleIO(AlphaButtonManager* buttons);
    ~ButtonScaleIO() override;

    void In(int message) override;
    void Out(int message) override;
    void UpdateF(float step) override;
    void Execute(Graphics* g, int message) override;
    // The slowest button coming in, the last one going out.
    float GetParam() override { return mProgress; }

    // Takes over drawing the group's buttons.
    void SetupButtons(AlphaButtonManager* buttons);
    // Each button takes this many updates.
    void SetDuration(float steps);
    void SetDelay(float steps) { mDelay = steps; }
    // The buttons start within this many steps of each other.
    void SetDelayStepValue(float steps) { mDelayStep = steps; }
    bool Done() const { return mDone; }
    const LinkedList<BSIOButtonWrapper*>& Buttons() const { return mWrappers; }

private:
    void staggerDelays();
    void clearWrappers();

    float mDelay;
    LinkedList<BSIOButtonWrapper*> mWrappers;
    bool mDone;
    CubicBezierCurve mCurve;
    float mProgress;
    float mDelayStep;
    float mSpeed;
};
