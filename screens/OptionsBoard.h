#pragma once

#include "framework/ButtonScreen.h"
#include "screens/ScreenSlide.h"

// The options hub, pushed over the main menu or the in-game menu: settings,
// help, statistics, credits and high scores (each pushed over it), the
// maker's news page, and back.
class OptionsBoard : public ButtonScreen {
public:
    enum ButtonID {
        kSettingsButton = 1,
        kHelpButton = 2,
        kStatisticsButton = 3,
        kCreditsButton = 4,
        kHighScoresButton = 5,
        kNewsButton = 7,
        kBackButton = 8,
    };
    // Fade-out messages are the button ids; sub-screens pop back with 0, the
    // settings with kScoresResetMessage after a reset.
    static constexpr int kScoresResetMessage = 1;

    explicit OptionsBoard(bool fromMainMenu);
    ~OptionsBoard() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void FadeOutCompleted(int message) override;
    void FadeInCompleted(int message) override;
    void Popped(int message) override;

    bool mFromMainMenu;
    bool mScoresReset;
    ScreenSlide mSlide;

private:
    void ButtonReleased(int id) override;
    void Leave(int message);
};
