// The guided first game on the first easy level, and the one balloon that
// explains hints shown from the start.
//
//   0  welcome balloon                     tap it
//   1  "watch" balloon                     tap it: the board shows two solution steps
//   2  the demonstration runs
//   3  "your turn" balloon                 any touch; only piece 2 can be lifted
//   4  piece 2 is to go to cell (4, 3)     placing it there
//   5  hint balloon                        tap it: a hint is shown
//   6  the hint flashes on the map
//   7  last balloon                        tap it: the player finishes the level
//   8  the free-hint balloon (other levels) tap it
#include "puzzle/GameBoard.h"

#include "base/Math.h"
#include "framework/Resources.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "motion/QuadraticBezierCurve.h"
#include "storage/PlayerProfile.h"

#include <algorithm>
#include <cmath>

namespace {

enum BalloonState { kFadingIn = 0, kFadingOut = 9, kSteady = 14 };

struct Balloon {
    PCImage** image;
    int x, y;          // where it is drawn
    int tapX, tapY;    // the tap area's origin; null tapSize: no tap area
    PCImage** tapSize; // the picture whose size the tap area has
    float pivotX, pivotY;
};

// The balloon of a step; steps 3 and 4 share one, 2 and 6 have none.
const Balloon* BalloonOf(int step)
{
    static const Balloon kBalloons[] = {
        {&IMAGE_TUTORIAL_0, 381, 40, 465, 51, &IMAGE_TUTORIAL_0, 838, 120},
        {&IMAGE_TUTORIAL_1, 168, 72, 167, 87, &IMAGE_TUTORIAL_1, 177, 169},
        {&IMAGE_TUTORIAL_2, 114, 395, 0, 0, nullptr, 656, 524},
        {&IMAGE_TUTORIAL_3, 331, 395, 416, 406, &IMAGE_TUTORIAL_3, 848, 475},
        {&IMAGE_TUTORIAL_4, 241, 241, 251, 251, &IMAGE_TUTORIAL_4, 418, 317},
        {&IMAGE_TUTORIAL_5, 381, 40, 465, 51, &IMAGE_TUTORIAL_0, 800, 120},
    };
    switch (step) {
    case 0: return &kBalloons[0];
    case 1: return &kBalloons[1];
    case 3:
    case 4: return &kBalloons[2];
    case 5: return &kBalloons[3];
    case 7: return &kBalloons[4];
    case 8: return &kBalloons[5];
    default: return nullptr;
    }
}

bool InsideTapArea(const Balloon& b, int x, int y)
{
    if (!b.tapSize || !*b.tapSize) return false;
    int w = (*b.tapSize)->GetWidth(), h = (*b.tapSize)->GetHeight();
    return x > b.tapX && x < b.tapX + w && y > b.tapY && y < b.tapY + h;
}

// The steps whose balloon goes away when it is tapped.
bool WaitsForTap(int step) { return step == 0 || step == 1 || step == 5 || step == 7 || step == 8; }

}  // namespace

void GameBoard::TutorialTouchBegan(int x, int y)
{
    if (!TutorialRuns()) return;
    if (mTutorial && mTutorialStep == 3) {
        // Any touch will do; it goes on to lift a piece as well.
        mTutorialStep = 4;
        mBalloonState = kFadingOut;
        return;
    }
    const Balloon* b = BalloonOf(mTutorialStep);
    if (b && WaitsForTap(mTutorialStep) && mBalloonState == kSteady && mBalloonAlpha >= 1 && InsideTapArea(*b, x, y))
        mBalloonState = kFadingOut;
}

bool GameBoard::TutorialKeyPressed(bool answer)
{
    if (!TutorialRuns()) return false;
    if (mTutorial && mTutorialStep == 3) {
        // As any touch would; the key goes on to play.
        mTutorialStep = 4;
        mBalloonState = kFadingOut;
        return false;
    }
    if (!answer || !BalloonOf(mTutorialStep) || !WaitsForTap(mTutorialStep)) return false;
    if (mBalloonState == kSteady && mBalloonAlpha >= 1) mBalloonState = kFadingOut;
    // A balloon that is still fading in takes the key too: it would be
    // answered, were it shown.
    return true;
}

// What a dismissed balloon leads to, once it has faded away.
void GameBoard::DismissBalloon()
{
    switch (mTutorialStep) {
    case 0:
        mTutorialStep = 1;
        mBalloonState = kFadingIn;
        break;
    case 1:
        mTutorialStep = 2;
        mDemoSteps = 0;
        mState = Solving;
        Solve();
        break;
    case 5:
        mTutorialStep = 6;
        mHintHighlight = 0;
        ShowHint();
        // The lesson's hint is free.
        gPlayerProfile.DecTotalHints();
        break;
    case 7:
        mTutorial = false;
        mState = Playing;
        SetHintButtonEnabled(!mHints.IsEmpty());
        SetUndoButtonEnabled(true);
        gPlayerProfile.SetHasSeenTutorial(true);
        break;
    case 8:
        mHintTutorial = false;
        mState = Intro;
        mLogoPhase = mLogoTimer = 0;
        SetHintButtonEnabled(!mHints.IsEmpty());
        SetUndoButtonEnabled(true);
        gPlayerProfile.SetHasSeenFreeHintTutorial(true);
        break;
    default:
        break;
    }
}

void GameBoard::UpdateTutorial(float step)
{
    if (mBalloonState == kFadingOut) {
        mBalloonAlpha = Lower(mBalloonAlpha, 0.04f * step);
        if (mBalloonAlpha == 0) {
            mBalloonState = kSteady;
            DismissBalloon();
        }
    } else if (mBalloonState == kFadingIn) {
        mBalloonAlpha = Raise(mBalloonAlpha, 0.02f * step);
        if (mBalloonAlpha == 1) {
            mBalloonState = kSteady;
            Board::PlaySound(SOUND_TUTORIAL, 1.0f, 0, 1.0f);
        }
    }
    if (mTutorial && (mTutorialStep == 3 || mTutorialStep == 4))
        mMarkingAlpha = Raise(mMarkingAlpha, 0.02f * step);
}

void GameBoard::DrawTutorialBalloons(Graphics* g)
{
    const Balloon* b = BalloonOf(mTutorialStep);
    if (!b || !*b->image || mBalloonAlpha <= 0) return;
    g->SetColorizeImages(true);
    g->SetColor(255, 255, 255, static_cast<uint8_t>(255 * std::min(mBalloonAlpha, 1.0f)));
    if (mBalloonAlpha < 1) {
        float s = 1 - 0.75f * QuadraticBezierCurve1D::oneToZero(mBalloonAlpha);
        g->SetScale(s, s, b->pivotX, b->pivotY);
    }
    g->DrawImage(*b->image, b->x, b->y);
    g->ResetScale();
    g->SetColorizeImages(false);
}

// Where piece 2 is to go, pulsing with the shadow.
void GameBoard::DrawTutorialMarkings(Graphics* g)
{
    if (mMarkingAlpha <= 0 || !IMAGE_GLOW_5) return;
    g->SetColorizeImages(true);
    g->SetDrawMode(Graphics::kDrawAdditive);
    float alpha = mMarkingAlpha * (18 * std::sin(mShadowPhase) + 48);
    g->SetColor(128, 128, 255, static_cast<uint8_t>(std::max(0.0f, alpha)));
    g->DrawImage(IMAGE_GLOW_5, 405, 308);
    g->SetDrawMode(Graphics::kDrawNormal);
    g->SetColorizeImages(false);
}
