#pragma once

#include "framework/Board.h"

class PCImage;

// The first board of the run: it starts the consent component, loads the
// player profile, the sounds and the base and button pictures, shows the
// splash (half a second in from black, two seconds shown, half a second out
// to black) and then hands over to the main menu with the terms screen on
// top of it.
class Loader : public Board {
public:
    enum State { kShowing = 0, kFadingIn = 1, kFadingOut = 2 };

    // Steps of game time (hundredths of a second).
    static constexpr float kShowSteps = 200;
    static constexpr float kFadePerStep = 0.02f;

    Loader();
    ~Loader() override;

    // The scene host's first board.
    static Board* Create();

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;

    float mCountdown;
    int mState;
    float mLevel;   // the black cover, 0 clear .. 1 black
    bool mCovered;  // a fully black frame has been drawn
    PCImage* mSplash;

private:
    void HandOver();
};
