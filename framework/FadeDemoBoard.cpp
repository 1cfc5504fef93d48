/*
 * Shows an endless chain of coloured pages. The constructor starts a fade-in, a tap or the back
 * key starts a fade-out through Leave, and FadeOutCompleted replaces the page with one numbered
 * one higher.
 */
#include "framework/FadeDemoBoard.h"

#include "framework/Transition.h"
#include "graphics/Graphics.h"

namespace {

// Message of the fade-out that turns to the next page.
constexpr int kNextPage = 1;

struct Colour {
    uint8_t r, g, b;
};

const Colour kPageColours[] = {{40, 110, 200}, {220, 140, 30}, {60, 170, 90}};
constexpr int kColourCount = sizeof kPageColours / sizeof kPageColours[0];

}  // namespace

FadeDemoBoard::FadeDemoBoard(int page) : mPage(page)
{
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
}

FadeDemoBoard::~FadeDemoBoard() = default;

Board* FadeDemoBoard::Create() { return new FadeDemoBoard(0); }

Board* FadeDemoBoard::UpdateF(float) { return nullptr; }

void FadeDemoBoard::Draw(Graphics* g)
{
    // Colours repeat every three pages and band places every four: page 5 has colour 2 and its
    // band at x = 280.
    const Colour& c = kPageColours[mPage % kColourCount];
    g->SetColor(c.r, c.g, c.b, 255);
    g->FillRect(0, 0, mWidth, mHeight);
    // A lighter band whose place tells the pages apart in a picture.
    g->SetColor(255, 255, 255, 160);
    g->FillRect(80 + 200 * (mPage % 4), 220, 160, 200);
    g->SetColor(255, 255, 255, 255);
}

void FadeDemoBoard::Leave()
{
    Transition* t = GetTransition();
    // Input during a running fade is ignored, so repeated taps cannot restart the fade-out.
    if (t && t->GetState() == Transition::kIdle) t->FadeOut(this, kNextPage, 0);
}

void FadeDemoBoard::TouchEnded(int x, int y, unsigned int count)
{
    Board::TouchEnded(x, y, count);
    Leave();
}

void FadeDemoBoard::BackButtonPressed() { Leave(); }

void FadeDemoBoard::FadeOutCompleted(int message)
{
    if (message == kNextPage) SetBoard(new FadeDemoBoard(mPage + 1), true);
}
