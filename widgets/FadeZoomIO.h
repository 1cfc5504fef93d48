#pragma once

#include "widgets/IOEffect.h"

// Fades the screen in from transparent while it shrinks from a zoom to its
// normal size, and the reverse going out. Execute sets the colour's alpha and
// a scale about the screen centre; the screen draws (with colorized images)
// and then calls ResetScale.
class FadeZoomIO : public IOEffect {
public:
    FadeZoomIO();

    void In(int message) override;
    void UpdateF(float step) override;
    void Execute(Graphics* g, int message) override;
    float GetParam() override { return mP; }

    void Init();
    void SetDuration(float seconds);
    // How much larger the screen starts: 0.5 is half as large again.
    void SetScale(float zoom) { mZoom = zoom; }
    // The scale Execute applies at the current progress.
    float Zoom() const;

private:
    float mP;
    float mSpeed;
    float mZoom;
};
