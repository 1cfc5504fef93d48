#pragma once

#include "framework/Transition.h"

// A full-screen cover of one colour whose opacity rises (fade-out) or falls
// (fade-in). The default is black at 0.02 a step: 50 steps, half a second.
class FadeTransition : public Transition {
public:
    FadeTransition();
    FadeTransition(int r, int g, int b);
    ~FadeTransition() override;

    void SetColor(int r, int g, int b);
    void SetSpeed(float in, float out);

    void FadeOut(Board* target, int message, int delay) override;
    void FadeIn(Board* target, int message) override;
    // A fade-out that leaves the top rows of the screen uncovered.
    void FadeOutWithOffset(Board* target, int message, int topOffset);

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;

    float mLevel;  // 0 fully visible .. 1 fully covered
    int mRed, mGreen, mBlue;
    float mFadeInSpeed, mFadeOutSpeed;
    bool mCovered;  // the fully covered frame of a fade-out has been drawn
    int mTopOffset;
};
