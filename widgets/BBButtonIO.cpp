/*
 * Brings a group of buttons in or out by giving each a draw offset while the whole picture fades
 * and zooms. UpdateF waits out the delay, advances mP and places the buttons; Execute turns the
 * same mP into the colour and scale set on the Graphics. The buttons' own positions stay
 * unchanged, so an offset of 0 is their resting place.
 */
#include "widgets/BBButtonIO.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/Board.h"
#include "graphics/Graphics.h"
#include "motion/QuadraticBezierCurve.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"

namespace {

// How far a button is moved toward the screen edge nearest its centre when
// fully out: the centre's distance to that edge plus half the button, so it
// has just left the screen.
void OffsetTowardEdge(AlphaButton* b, float e)
{
    int w = Board::GetWidth();
    int h = Board::GetHeight();
    int cx = b->x() + b->width() / 2;
    int cy = b->y() + b->height() / 2;
    int toLeft = cx;
    int toRight = w - cx;
    int toTop = cy;
    int toBottom = h - cy;
    // On a tie the order is left, right, top, bottom. With the left edge nearest, a button at x
    // 100, 60 wide, has toLeft 130; at e 1 the offset is -160, which puts it from -60 to 0.
    int nearest = std::min(std::min(toLeft, toRight), std::min(toTop, toBottom));
    if (nearest == toLeft)
        b->setOffset(static_cast<int>(-e * (toLeft + b->width() / 2)), 0);
    else if (nearest == toRight)
        b->setOffset(static_cast<int>(e * (toRight + b->width() / 2)), 0);
    else if (nearest == toTop)
        b->setOffset(0, static_cast<int>(-e * (toTop + b->height() / 2)));
    else
        b->setOffset(0, static_cast<int>(e * (toBottom + b->height() / 2)));
}

void OffsetByTurn(AlphaButton* b, float angle)
{
    float centreX = static_cast<float>(Board::GetWidth() / 2);
    float centreY = static_cast<float>(Board::GetHeight() / 2);
    float dx = b->x() + b->width() / 2 - centreX;
    float dy = b->y() + b->height() / 2 - centreY;
    float c = std::cos(angle);
    float s = std::sin(angle);
    // Only the button's centre is turned about the screen's; the picture stays upright. For dx
    // 100, dy 0 and a quarter turn the offset is about (-100, 100).
    float turnedX = dx * c - dy * s;
    float turnedY = dx * s + dy * c;
    b->setOffset(static_cast<int>(turnedX - dx), static_cast<int>(turnedY - dy));
}

}  // namespace

BBButtonIO::BBButtonIO(AlphaButtonManager* buttons) : mButtons(buttons)
{
    Init();
}

void BBButtonIO::Init()
{
    mDelay = 0;
    mP = 0;
    mSpeed = 0.01f;
    mZoom = 0.5f;
    mRotation = 0;
    mAlpha = true;
    mTranslate = false;
}

void BBButtonIO::SetDuration(float seconds)
{
    mSpeed = SpeedForSeconds(seconds);
}

void BBButtonIO::In(int message)
{
    IOEffect::In(message);
    mP = 0;
}

void BBButtonIO::UpdateF(float step)
{
    if (mDelay > 0) {
        // The step that uses up the delay moves nothing, and its surplus is not carried into the
        // progress.
        mDelay -= step;
        return;
    }
    advanceProgress(&mP, mSpeed, step);
    placeButtons();
}

void BBButtonIO::placeButtons()
{
    if (!mButtons) return;
    float e = QuadraticBezierCurve1D::oneToZero(QuadraticBezierCurve1D::zeroToOne(mP));
    Traverser<AlphaButton*> t;
    for (bool more = mButtons->GetButtonTraverser(t); more; more = t.Next()) {
        AlphaButton* b = t.Value();
        if (!b->letManagerDraw()) continue;
        if (mTranslate)
            OffsetTowardEdge(b, e);
        else
            OffsetByTurn(b, e * mRotation);
    }
}

void BBButtonIO::Execute(Graphics* g, int message)
{
    Execute(g, message, 1);
}

void BBButtonIO::Execute(Graphics* g, int, float s)
{
    finishIfOut(mP);
    g->SetColor(255, 255, 255, mAlpha ? static_cast<uint8_t>(static_cast<int>(mP * 255)) : 255);
    float rest = 1 - mP;
    // The cube makes the zoom fade quickly. With mZoom 0.5 the factor is 1.5 at mP 0, 1.0625 at
    // 0.5 and 1 at 1, each times s.
    float z = (1 + mZoom * rest * rest * rest) * s;
    g->SetScale(z, z, Board::GetWidth() / 2, Board::GetHeight() / 2);
}
