#pragma once

#include "framework/Board.h"

// The screen transition the scene host keeps for the whole run. A board that
// leaves starts a fade-out on it with itself as target and a message naming
// where it goes; once the screen is covered the target gets
// FadeOutCompleted(message) and builds the next screen. A fade-in ends with
// FadeInCompleted(message). A new fade overwrites a running one.
class Transition : public Board {
public:
    enum State { kIdle = 0, kFadingIn = 1, kFadingOut = 2 };

    Transition();
    ~Transition() override;

    virtual void FadeOut(Board* target, int message, int delay);
    virtual void FadeIn(Board* target, int message);
    virtual void SetState(int state);
    virtual int GetState();
    virtual int GetMessage();
    // Ends the fade: the target hears of it only while it is the top board,
    // so a completion for a board that something covered is dropped.
    virtual void Done();

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;

    int mMessage;
    Board* mTarget;  // cleared by the scene host when that board goes
    int mState;
    float mDelay;  // steps before a fade-out starts, counted down by the host
};
