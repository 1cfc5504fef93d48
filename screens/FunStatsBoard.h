#pragma once

#include "framework/ButtonScreen.h"
#include "screens/ScreenSlide.h"

// The player's totals: moves, levels solved, minutes played, hints, undos,
// the bronze, silver and gold stars and the total score. The counters roll
// up from 0 when the screen opens, ten steps a second; the star counts show
// at once. Pushed over the options; pops back with 0.
class FunStatsBoard : public ButtonScreen {
public:
    static constexpr int kBackButton = 1;
    // Steps between two moves of the rolling counters.
    static constexpr float kFlipSteps = 10;

    FunStatsBoard();
    ~FunStatsBoard() override;

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void DrawFull(Graphics* g);
    void BackButtonPressed() override;
    void MenuButtonPressed() override;
    void FadeOutCompleted(int message) override;
    void FadeInCompleted(int message) override;

    // Values as shown.
    int mMoves, mSolved, mTime, mHints, mUndos, mTotalScore;
    int mTargetTotalScore;
    int mTargetBronze, mTargetSilver, mTargetGold;
    int mBronze, mSilver, mGold;
    float mFlipTimer;
    ScreenSlide mSlide;

private:
    void ButtonReleased(int id) override;
    void FlipCounters();
    void Leave();
};
