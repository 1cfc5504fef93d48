#pragma once

class Graphics;

// Animates a whole screen, or a screen's buttons, in and out. The screen
// starts the effect with In or Out, advances it with UpdateF in its frame
// update, lets it set up the drawing context with Execute before it draws,
// and watches State() to learn when it has gone out. Progress runs from 0
// (out) to 1 (in). The base effect does nothing.
class IOEffect {
public:
    enum State { kComingIn = 0, kIn = 1, kGoingOut = 2, kOut = 3 };

    IOEffect();
    IOEffect(const IOEffect&) = delete;
    IOEffect& operator=(const IOEffect&) = delete;

    // Virtual operations, in slot order.
    virtual ~IOEffect();
    virtual void In(int message);
    virtual void Out(int message);
    virtual void UpdateF(float step);
    virtual void Execute(Graphics* g, int message);
    virtual float GetParam();

    int Message() const { return mMessage; }
    void SetMessage(int message) { mMessage = message; }
    int State() const { return mState; }

protected:
    // Moves p toward 1 coming in (arriving sets the state to in) or toward 0
    // going out; the change to out is left to Execute, so that the last,
    // empty frame is drawn first.
    void advanceProgress(float* p, float speed, float step);
    // Going out and at 0: the effect is out.
    void finishIfOut(float p);
    // Progress per step for a run of so many seconds; 0 or less is at once.
    static float SpeedForSeconds(float seconds);

    int mState;
    int mMessage;
};
