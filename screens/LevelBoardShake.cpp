// A locked level answers a tap: its button shakes sideways for a moment,
// dying away, with a dull thud, instead of doing nothing.
#include "screens/LevelBoard.h"

#include "base/Math.h"
#include "framework/Resources.h"
#include "widgets/AlphaButton.h"

#include <cmath>

namespace {

// Steps the shake lasts, how often it swings, and how far at first.
constexpr float kShakeSteps = 30;
constexpr float kShakeSwings = 3;
constexpr float kShakeAmplitude = 9;

}  // namespace

AlphaButton* LevelBoard::LockedLevelAt(int x, int y) const
{
    AlphaButton* found = nullptr;
    Traverser<AlphaButton*> t;
    for (bool more = mLevelButtons.GetButtonTraverser(t); more; more = t.Next()) {
        AlphaButton* b = t.Value();
        if (b->disabled() && b->over(x, y, true)) found = b;
    }
    return found;
}

void LevelBoard::ShakeLevel(AlphaButton* button)
{
    if (mShaking && mShaking != button) mShaking->setOffset(0, 0);
    mShaking = button;
    mShakeTime = 0;
    PlaySound(SOUND_PUT_PIECE_1, 0.6f, 0, 1);
}

void LevelBoard::UpdateShake(float step)
{
    if (!mShaking) return;
    mShakeTime += step;
    if (mShakeTime >= kShakeSteps) {
        mShaking->setOffset(0, 0);
        mShaking = nullptr;
        return;
    }
    const float t = mShakeTime / kShakeSteps;
    const float dx = kShakeAmplitude * (1 - t) * std::sin(kTwoPi * kShakeSwings * t);
    mShaking->setOffset(static_cast<int>(std::lround(dx)), 0);
}
