#pragma once

#include "widgets/IOEffect.h"

class AlphaButtonManager;

// Brings a screen's buttons in and out: while the progress eases, every
// button the group draws is displaced (through its draw offset) either
// turned about the screen centre by up to the rotation, or pushed straight
// off the nearest screen edge (translate mode). Execute fades and zooms the
// drawing as FadeZoomIO does.
class BBButtonIO : public IOEffect {
public:
    explicit BBButtonIO(AlphaButtonManager* buttons);

    void In(int message) override;
    void UpdateF(float step) override;
    void Execute(Graphics* g, int message) override;
    float GetParam() override { return mP; }
    // s multiplies the zoom.
    virtual void Execute(Graphics* g, int message, float s);

    void Init();
    void SetButtonManager(AlphaButtonManager* buttons) { mButtons = buttons; }
    void SetDuration(float seconds);
    void SetTranslate(bool on) { mTranslate = on; }
    void SetAlpha(bool on) { mAlpha = on; }
    void SetScale(float zoom) { mZoom = zoom; }
    // Radians the buttons are turned by when fully out.
    void SetRotation(float radians) { mRotation = radians; }
    void SetDelay(float steps) { mDelay = steps; }

private:
    void placeButtons();

    float mDelay;
    AlphaButtonManager* mButtons;
    float mP;
    float mSpeed;
    float mZoom;
    float mRotation;
    bool mAlpha;
    bool mTranslate;
};
