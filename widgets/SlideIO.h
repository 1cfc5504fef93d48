#pragma once

#include "motion/CubicBezierCurve.h"
#include "widgets/IOEffect.h"

// Brings the screen in along a curve: its x coordinate gives a slide from
// the edge named by the direction (0 from above, 1 from below, 2 from the
// left, 3 from the right; the slide's length is x(p)² screens), its y
// coordinate a scale. With the default points there is no slide, only a
// scale that overshoots to about 1.1 before settling at 1. A fade colour
// can dim what lies beneath (DrawFade).
class SlideIO : public IOEffect {
public:
    explicit SlideIO(int direction);

    void In(int message) override;
    void UpdateF(float step) override;
    void Execute(Graphics* g, int message) override;
    float GetParam() override { return mP; }
    virtual void DrawFade(Graphics* g);
    // s multiplies the curve's scale.
    virtual void Execute(Graphics* g, int message, float s);

    void Init();
    void SetDirection(int direction) { mDirection = direction; }
    void SetDuration(float seconds);
    void SetDelay(float steps) { mDelay = steps; }
    void SetFadeColor(int r, int g, int b, int alpha);
    void SetPoint(int i, float x, float y) { mCurve.setPoint(i, x, y); }
    // Scales about (x, y) instead of sliding and scaling about the centre.
    void SetTranslateHack(float x, float y);
    float GetScale(float s) const;

private:
    float mDelay;
    int mDirection;
    float mP;
    float mSpeed;
    int mFadeR, mFadeG, mFadeB, mFadeAlpha;
    CubicBezierCurve mCurve;
    bool mCentreOverride;
    float mCentreOffsetX, mCentreOffsetY;
};
