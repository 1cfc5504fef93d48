#pragma once

#include "framework/Board.h"
#include "screens/ScreenSlide.h"
#include "widgets/AlphaButtonManager.h"

// The options hub, pushed over the main menu or the in-game menu: settings,
// help, statistics, credits and high scores (each pushed over it), the
// maker's news page, and back.
class OptionsBoard : public Board {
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
    void TouchBegan(int x, int y, unsigned int count) override;
    void TouchMoved(int x, int y, unsigned int count) override;
    void TouchEnded(int x, int y, unsigned int count) override;
    void KeyTargets(KeyTargetList& targets) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void FadeOutCompleted(int message) override;
    void FadeInCompleted(int message) override;
    void Popped(int message) override;

    AlphaButtonManager mButtons;
    bool mFromMainMenu;
    bool mScoresReset;
    ScreenSlide mSlide;

private:
    void Leave(int message);
};
