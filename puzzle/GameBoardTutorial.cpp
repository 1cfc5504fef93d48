// The guided first game on the first easy level, and the one balloon that
// explains hints shown from the start; the steps are in puzzle/TutorialSteps.h.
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

struct Balloon {
    PCImage** image;
    int x, y;           // where it is drawn
    int tapX, tapY;     // the tap area's origin; null tapSize: no tap area
    PCImage** tapSize;  // the picture whose size the tap area has
    float pivotX, pivotY;
};

// The balloon of a step; the turn and the placing share one, the
// demonstration and the flashing hint have none.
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
        case kStepWelcome:
            return &kBalloons[0];
        case kStepWatch:
            return &kBalloons[1];
        case kStepYourTurn:
        case kStepPlacePiece:
            return &kBalloons[2];
        case kStepHint:
            return &kBalloons[3];
        case kStepLast:
            return &kBalloons[4];
        case kStepFreeHint:
            return &kBalloons[5];
        default:
            return nullptr;
    }
}

bool InsideTapArea(const Balloon& b, int x, int y)
{
    if (!b.tapSize || !*b.tapSize) return false;
    int w = (*b.tapSize)->GetWidth(), h = (*b.tapSize)->GetHeight();
    return x > b.tapX && x < b.tapX + w && y > b.tapY && y < b.tapY + h;
}

// The steps whose balloon goes away when it is tapped.
bool WaitsForTap(int step)
{
    return step == kStepWelcome || step == kStepWatch || step == kStepHint || step == kStepLast ||
           step == kStepFreeHint;
}

}  // namespace

void GameBoard::TutorialTouchBegan(int x, int y)
{
    if (!TutorialRuns()) return;
    if (mTutorial && mTutorialStep == kStepYourTurn) {
        // Any touch will do; it goes on to lift a piece as well.
        mTutorialStep = kStepPlacePiece;
        mBalloonState = kBalloonFadingOut;
        return;
    }
    const Balloon* b = BalloonOf(mTutorialStep);
    if (b && WaitsForTap(mTutorialStep) && mBalloonState == kBalloonSteady && mBalloonAlpha >= 1 &&
        InsideTapArea(*b, x, y))
        mBalloonState = kBalloonFadingOut;
}

bool GameBoard::TutorialKeyPressed(bool answer)
{
    if (!TutorialRuns()) return false;
    if (mTutorial && mTutorialStep == kStepYourTurn) {
        // As any touch would; the key goes on to play.
        mTutorialStep = kStepPlacePiece;
        mBalloonState = kBalloonFadingOut;
        return false;
    }
    if (!answer || !BalloonOf(mTutorialStep) || !WaitsForTap(mTutorialStep)) return false;
    if (mBalloonState == kBalloonSteady && mBalloonAlpha >= 1) mBalloonState = kBalloonFadingOut;
    // A balloon that is still fading in takes the key too: it would be
    // answered, were it shown.
    return true;
}

// What a dismissed balloon leads to, once it has faded away.
void GameBoard::DismissBalloon()
{
    switch (mTutorialStep) {
        case kStepWelcome:
            mTutorialStep = kStepWatch;
            mBalloonState = kBalloonFadingIn;
            break;
        case kStepWatch:
            mTutorialStep = kStepDemonstration;
            mDemoSteps = 0;
            mState = Solving;
            Solve();
            break;
        case kStepHint:
            mTutorialStep = kStepHintFlashes;
            mHintHighlight = 0;
            ShowHint();
            // The lesson's hint is free.
            gPlayerProfile.DecTotalHints();
            break;
        case kStepLast:
            mTutorial = false;
            mState = Playing;
            SetHintButtonEnabled(!mHints.IsEmpty());
            SetUndoButtonEnabled(true);
            gPlayerProfile.SetHasSeenTutorial(true);
            break;
        case kStepFreeHint:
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
    if (mBalloonState == kBalloonFadingOut) {
        mBalloonAlpha = Lower(mBalloonAlpha, 0.04f * step);
        if (mBalloonAlpha == 0) {
            mBalloonState = kBalloonSteady;
            DismissBalloon();
        }
    } else if (mBalloonState == kBalloonFadingIn) {
        mBalloonAlpha = Raise(mBalloonAlpha, 0.02f * step);
        if (mBalloonAlpha == 1) {
            mBalloonState = kBalloonSteady;
            Board::PlaySound(SOUND_TUTORIAL, 1.0f, 0, 1.0f);
        }
    }
    if (mTutorial && (mTutorialStep == kStepYourTurn || mTutorialStep == kStepPlacePiece))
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

// Where the lesson's piece is to go, pulsing with the shadow.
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
