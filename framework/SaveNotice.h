#pragma once

#include "framework/Notification.h"
#include "storage/SaveStatus.h"

// Tells the player, for a few seconds at the top of the screen, that their
// progress is not being saved and why, or that it is saved again.
class SaveNotice : public Notification {
public:
    // How long a notice is shown, fading in and out at either end, in steps.
    static constexpr float kShownSteps = 450;
    static constexpr float kFadeSteps = 30;

    explicit SaveNotice(SaveTrouble trouble);

    static const char* TextFor(SaveTrouble trouble);
    const char* Text() const { return TextFor(mTrouble); }

    void UpdateIdleF(float step) override;
    void Draw(Graphics* g) override;

    SaveTrouble mTrouble;
    float mAge;
};

// From now on, each change of the save status becomes a notice in the
// scene's queue: once when saving stops, once when it works again.
void ShowSaveTroubleNotices();
