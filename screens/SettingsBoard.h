#pragma once

#include "framework/ButtonScreen.h"
#include "framework/TwoButtonDialog.h"
#include "screens/ScreenSlide.h"

class AlphaButton;

// The settings, pushed over the options: two switches (sound effects; show
// where a lifted piece started), resetting every score after a question,
// and the privacy options. Pops back with OptionsBoard::kScoresResetMessage
// when the scores were reset.
class SettingsBoard : public ButtonScreen {
public:
    enum ButtonID {
        kSoundsButton = 1,
        kShadowsButton = 2,
        kResetButton = 3,
        kPrivacyButton = 5,
        kBackButton = 6,
    };
    // The reset question's answer that confirms it.
    static constexpr int kResetConfirmed = TwoButtonDialog::kLeftAnswer;

    SettingsBoard();
    ~SettingsBoard() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void TouchBegan(int x, int y, unsigned int count) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void FadeOutCompleted(int message) override;
    void FadeInCompleted(int message) override;
    void Popped(int message) override;
    void WillTerminate() override;

    AlphaButton* mSoundsBox;
    AlphaButton* mShadowsBox;
    bool mScoresReset;
    ScreenSlide mSlide;

private:
    void ButtonReleased(int id) override;
    AlphaButton* MakeCheckbox(int id, bool checked, int x, int y);
    void AskToReset();
    void OpenPrivacyOptions();
    void Leave();
};
