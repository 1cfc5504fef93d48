/*
 * Moves one progress value between 0 and 1 and derives from it the button offsets, the header's
 * zoom and its opacity.
 */
#include "screens/ScreenSlide.h"

#include <algorithm>

#include "base/Math.h"
#include "graphics/Graphics.h"
#include "motion/QuadraticBezierCurve.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"

namespace {

constexpr float kSlidePerStep = 0.03f;

}  // namespace

void ScreenSlide::Update(float step)
{
    if (mSlideState == kSlidingIn) {
        mSlideProgress = Raise(mSlideProgress, kSlidePerStep * step);
        // Only sliding in ends in kStill; after sliding out the state stays, so the header keeps
        // its faded form until SlideIn, which goes on from the current progress.
        if (mSlideProgress >= 1) mSlideState = kStill;
    } else if (mSlideState == kSlidingOut) {
        mSlideProgress = Lower(mSlideProgress, kSlidePerStep * step);
    }
}

float ScreenSlide::Distance() const
{
    return QuadraticBezierCurve1D::oneToZero(mSlideProgress);
}

int ScreenSlide::Alpha() const
{
    return static_cast<int>(QuadraticBezierCurve1D::zeroToOne(mSlideProgress) * 255);
}

void DrawSlidingHeader(Graphics* g, const ScreenSlide& slide, PCImage* header, int x, int y)
{
    if (slide.Still()) {
        g->DrawImage(header, x, y);
        return;
    }
    // At a distance of 0.5 the header is drawn at twice its size, at 0 at its own.
    const float scale = 2 * slide.Distance() + 1;
    g->SetColorizeImages(true);
    g->SetColor(255, 255, 255, static_cast<uint8_t>(slide.Alpha()));
    g->SetScale(scale, scale, 480, 320);
    g->DrawImage(header, x, y);
    g->ResetScale();
    g->SetColorizeImages(false);
    g->SetColor(255, 255, 255, 255);
}

void SlideButtonsAway(const AlphaButtonManager& buttons, float c, std::initializer_list<SlideAway> listed,
                      SlideAway others)
{
    ForEachButton(buttons, [&](AlphaButton* b) {
        SlideAway away = others;
        // The id of others is not looked at; if an id is listed twice, the last entry wins.
        for (const SlideAway& entry : listed)
            if (entry.id == b->id()) away = entry;
        b->setOffset(static_cast<int>(away.x * c), static_cast<int>(away.y * c));
    });
}
