/*
 * Drives one progress value that Execute turns into an alpha and a scale about the screen centre,
 * for the drawing that follows.
 */
#include "widgets/FadeZoomIO.h"

#include <cstdint>

#include "framework/Board.h"
#include "graphics/Graphics.h"

FadeZoomIO::FadeZoomIO()
{
    Init();
}

void FadeZoomIO::Init()
{
    mP = 0;
    mSpeed = 0.01f;
    mZoom = 0.5f;
}

void FadeZoomIO::SetDuration(float seconds)
{
    mSpeed = SpeedForSeconds(seconds);
}

void FadeZoomIO::In(int message)
{
    IOEffect::In(message);
    mP = 0;
}

void FadeZoomIO::UpdateF(float step)
{
    advanceProgress(&mP, mSpeed, step);
}

float FadeZoomIO::Zoom() const
{
    float rest = 1 - mP;
    // The cube makes the zoom settle gently: with mZoom 0.5, progress 0.5 gives 1 + 0.5 * 0.125 =
    // 1.0625.
    return 1 + mZoom * rest * rest * rest;
}

void FadeZoomIO::Execute(Graphics* g, int)
{
    finishIfOut(mP);
    g->SetColor(255, 255, 255, static_cast<uint8_t>(static_cast<int>(mP * 255)));
    float z = Zoom();
    g->SetScale(z, z, Board::GetWidth() / 2, Board::GetHeight() / 2);
}
