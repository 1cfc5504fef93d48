/*
 * Turns one progress value, mP, into a slide, a scale and a fade. In restarts it, UpdateF advances
 * it once the delay has run out, and Execute sets the transform for what is drawn afterwards.
 * DrawFade is a separate call, because Execute doesn't make it.
 */
#include "widgets/SlideIO.h"

#include <cstdint>

#include "framework/Board.h"
#include "graphics/Graphics.h"

SlideIO::SlideIO(int direction) : mDirection(direction)
{
    Init();
}

// Restores every setting except the direction, so custom points, duration, delay and fade colour
// have to be set after it.
void SlideIO::Init()
{
    mDelay = 0;
    mP = 0;
    // Progress per step for a run of 0.75 seconds at 100 steps a second.
    mSpeed = 0.01f / 0.75f;
    mFadeR = mFadeG = mFadeB = mFadeAlpha = 0;
    mCurve.setPoint(0, 0, 0);
    mCurve.setPoint(1, 0, 1.8f);
    mCurve.setPoint(2, 0, 1);
    mCurve.setPoint(3, 0, 1);
    mCentreOverride = false;
    mCentreOffsetX = mCentreOffsetY = 0;
}

void SlideIO::SetDuration(float seconds)
{
    mSpeed = SpeedForSeconds(seconds);
}

void SlideIO::SetFadeColor(int r, int g, int b, int alpha)
{
    mFadeR = r;
    mFadeG = g;
    mFadeB = b;
    mFadeAlpha = alpha;
}

void SlideIO::SetTranslateHack(float x, float y)
{
    mCentreOverride = true;
    // Kept as an offset from the board's centre, which Execute adds back.
    mCentreOffsetX = x - Board::GetWidth() / 2;
    mCentreOffsetY = y - Board::GetHeight() / 2;
}

void SlideIO::In(int message)
{
    IOEffect::In(message);
    // The delay is not restored: once it has been used up, a replay starts at once unless SetDelay
    // is called again.
    mP = 0;
}

void SlideIO::UpdateF(float step)
{
    if (mDelay > 0) {
        mDelay -= step;
        return;
    }
    advanceProgress(&mP, mSpeed, step);
}

float SlideIO::GetScale(float s) const
{
    // Squaring makes the start gentler: halfway through, the curve is read at 0.25, where the
    // default points give about 0.92.
    return mCurve.y(mP * mP) * s;
}

void SlideIO::Execute(Graphics* g, int message)
{
    Execute(g, message, 1);
}

void SlideIO::Execute(Graphics* g, int, float s)
{
    finishIfOut(mP);
    float centreX = Board::GetWidth() / 2;
    float centreY = Board::GetHeight() / 2;
    float scale = GetScale(s);
    if (mCentreOverride) {
        g->SetScale(scale, scale, centreX + mCentreOffsetX, centreY + mCentreOffsetY);
        return;
    }
    float x = mCurve.x(mP);
    // An x of 0.5 gives 0.25, so direction 0 draws the screen a quarter of its height too high.
    float v = x * x;
    float w = static_cast<float>(Board::GetWidth());
    float h = static_cast<float>(Board::GetHeight());
    switch (mDirection) {
        case 0:
            g->Translate(0, -v * h);
            break;
        case 1:
            g->Translate(0, v * h);
            break;
        case 2:
            g->Translate(-v * w, 0);
            break;
        case 3:
            g->Translate(v * w, 0);
            break;
        default:
            break;
    }
    g->SetScale(scale, scale, centreX, centreY);
}

void SlideIO::DrawFade(Graphics* g)
{
    if (mFadeAlpha == 0) return;
    // Grows with the progress: an alpha of 200 is 100 halfway. The clamp below keeps a product
    // outside 0 to 255 from wrapping in the cast.
    int alpha = static_cast<int>(mP * mFadeAlpha);
    g->SetColor(static_cast<uint8_t>(mFadeR), static_cast<uint8_t>(mFadeG), static_cast<uint8_t>(mFadeB),
                static_cast<uint8_t>(alpha < 0     ? 0
                                     : alpha > 255 ? 255
                                                   : alpha));
    g->FillRect(0, 0, Board::GetWidth(), Board::GetHeight());
}
