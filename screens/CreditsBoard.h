#pragma once

#include "framework/ButtonScreen.h"
#include "screens/CreditScroller.h"
#include "screens/ScreenSlide.h"

// The credits: an endless scroll of topics and names that a finger can
// hold and drag either way. Pushed over the options; pops back with 0.
class CreditsBoard : public ButtonScreen {
public:
    static constexpr int kBackButton = 1;
    static constexpr float kScrollSpeed = 0.6f;

    CreditsBoard();
    ~CreditsBoard() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void TouchBegan(int x, int y, unsigned int count) override;
    void TouchMoved(int x, int y, unsigned int count) override;
    void TouchEnded(int x, int y, unsigned int count) override;
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void FadeOutCompleted(int message) override;
    void FadeInCompleted(int message) override;

    CreditScroller mScroller;
    bool mDragging;  // a finger that touched no button holds the scroll
    int mDragLastY;
    ScreenSlide mSlide;

private:
    void ButtonReleased(int id) override;
    void BuildCredits();
    void Leave();
};
