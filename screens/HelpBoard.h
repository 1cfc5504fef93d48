#pragma once

#include "framework/ButtonScreen.h"
#include "screens/ScreenSlide.h"

// How to play: the help picture and a button that starts the tutorial game
// over this screen. Pushed over the options; pops back with 0.
class HelpBoard : public ButtonScreen {
public:
    enum ButtonID { kBackButton = 1, kTutorialButton = 2 };

    HelpBoard();
    ~HelpBoard() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void FadeOutCompleted(int message) override;
    void FadeInCompleted(int message) override;
    void Popped(int message) override;

    // The player's difficulty and level, given back after the tutorial.
    int mDifficulty;
    int mLevel;
    ScreenSlide mSlide;

private:
    void ButtonReleased(int id) override;
    void Leave(int message);
};
