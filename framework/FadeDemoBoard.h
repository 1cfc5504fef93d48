#pragma once

#include "framework/Board.h"

// The first screen until the start-up loader is written: a plain coloured
// page that fades in, and on a tap (or the back key) fades out and hands
// over to the next page in another colour. It shows the scene host, the
// stack and the fades working end to end in a window or a scripted run.
class FadeDemoBoard : public Board {
public:
    // Pages alternate between a few colours by number.
    explicit FadeDemoBoard(int page = 0);
    ~FadeDemoBoard() override;

    static Board* Create();

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void TouchEnded(int x, int y, unsigned int count) override;
    void BackButtonPressed() override;
    void FadeOutCompleted(int message) override;

    int mPage;

private:
    void Leave();
};
