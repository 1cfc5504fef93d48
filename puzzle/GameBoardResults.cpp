// The results panel after a completed level: the star (or the computer's
// bulb), its caption, the record line and the retry and next buttons; and
// the stars that rise along the merging borders.
#include "puzzle/GameBoard.h"

#include "base/Math.h"
#include "framework/Resources.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"
#include "motion/QuadraticBezierCurve.h"
#include "puzzle/JewelDrawing.h"
#include "services/RateManager.h"
#include "storage/TextUtils.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/AnimationParticle.h"
#include "widgets/ButtonMakers.h"
#include "widgets/ParticleManager.h"
#include "widgets/RMFParticle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using Curve = QuadraticBezierCurve1D;

// Where the panel's sparkles appear, from the caption picture's top-left
// corner.
constexpr int kPanelSparkles[18][2] = {{14, 9},   {30, 40},  {70, 66},  {99, 22},  {132, 66}, {180, 60},
                                       {212, 44}, {269, 9},  {286, 65}, {315, 22}, {330, 68}, {374, 45},
                                       {404, 22}, {452, 70}, {479, 23}, {512, 21}, {558, 69}, {588, 59}};

// A button starts disabled, and UpdateResults takes that state as the sign that the count-up still
// runs; EnableResultButtons ends it.
AlphaButton* NewResultButton(int id, int col, int row, int x)
{
    AlphaButton* b = MakeSheetButton(id, &IMAGE_BUTTONS_1, col, row, x, 438);
    b->setLetManagerDraw(false);
    b->setDisabled(true, 255);
    return b;
}

// White at the wanted alpha fades a picture without tinting it, provided image colouring is on,
// which DrawResults sees to before its first picture.
void SetWhite(Graphics* g, float alpha01)
{
    g->SetColor(255, 255, 255, ClampToByte(255 * alpha01));
}

}  // namespace

// ---- Stars along the merging borders ----

void GameBoard::MaybeAddStar(int x, int y, int colour)
{
    // UpdateMerging calls this on each update for every right or down border still fading in, so
    // two calls in three are dropped to thin the effect. Of the rest one in five gives a glint:
    // about 1 call in 15 makes a glint and 4 in 15 a star.
    if (!mBoardParticles || rand() % 3 != 0) return;
    if (rand() % 5 < 1) {
        bool small = rand() % 2;
        PCImage* image = small ? IMAGE_SMALL_GLINT : IMAGE_GLINT;
        // A picture that is not loaded counts as zero size, so the glint then sits at x, y itself.
        float hw = image ? image->GetCelWidth(0) / 2.0f : 0, hh = image ? image->GetCelHeight(0) / 2.0f : 0;
        auto* glint = new AnimationParticle(x + hw, y + hh, small ? mSmallGlint : mGlint);
        glint->setAdditive(true);
        mBoardParticles->addParticleFirst(glint);
        return;
    }
    auto* star =
        new RMFParticle(static_cast<float>(x), static_cast<float>(y), &IMAGE_STAR_PARTICLE, Rand(360.0f), Rand(8.0f));
    star->setCel(rand() % 4);
    star->setAdditive(true);
    star->setFadeInAndOut(true);
    star->setSpeed(2.56f);
    jewels::Tint tint = jewels::TintOf(colour);
    star->setColor(static_cast<uint8_t>(tint.r), static_cast<uint8_t>(tint.g), static_cast<uint8_t>(tint.b), 255);
    star->setVectorSpd(0.01f);
    float a = Rand(kPi);
    star->setSrcVector(std::cos(a), std::sin(a));
    star->setDstVector(0, 0);
    mBoardParticles->addParticleFirst(star);
}

// ---- The panel ----

void GameBoard::InitResults()
{
    mResultButtonsExist = true;
    // Results 2 and 3 have both a caption under the star and a record line, so the panel moves up
    // by 80. Result 1 lacks the caption and -1 the record line, and 40 is enough. The heading's
    // centre is then at 210 - 80 = 130 or 210 - 40 = 170.
    mPanelOffset = mResult == -1 || mResult == 1 ? -40 : -80;
    RateManager::IncPlayCount();
    mState = Results;
    mResultsTimer = 0;
    // Everything fades in from zero, and a record alpha of exactly zero is also what lets
    // UpdateResults play the new record sound.
    mPanelAlpha = mStarAlpha = mRecordAlpha = mMovesTextAlpha = mResultButtonsAlpha = 0;
    mResultButtonRetry = NewResultButton(18, 1, 2, 90);
    mResultButtonNext = NewResultButton(19, 0, 1, 433);
    if (mButtons) {
        mButtons->AddButton(mResultButtonRetry);
        mButtons->AddButton(mResultButtonNext);
    }
    Board::PlaySound(SOUND_LEVEL_COMPLETE, 0.5f, 0, 1.0f);
}

// Enabling also starts the buttons' fade-in, as UpdateResults raises their alpha only once the
// next button is enabled.
void GameBoard::EnableResultButtons()
{
    if (mResultButtonRetry) mResultButtonRetry->setDisabled(false, 255);
    if (mResultButtonNext) mResultButtonNext->setDisabled(false, 255);
}

void GameBoard::RemoveResultButtons()
{
    if (mButtons) {
        mButtons->Remove(mResultButtonRetry, true);
        mButtons->Remove(mResultButtonNext, true);
    } else {
        // With no manager to hold them, the buttons belong to the board alone. The pointers are
        // cleared below in either case, since the drawing and enabling code tests them for null.
        delete mResultButtonRetry;
        delete mResultButtonNext;
    }
    mResultButtonRetry = mResultButtonNext = nullptr;
    mResultButtonsExist = false;
}

// The timer sets the order of the parts. The panel fades in over 50 steps (0.02 each), the star
// follows after 50, the record line after 150 and the moves text after 200. The buttons come after
// 200 too, or after 150 for result -1, which has no record to show.
void GameBoard::UpdateResults(float step)
{
    mResultsTimer += step;
    if (mState == ResultsClosing) {
        mPanelAlpha = Lower(mPanelAlpha, 0.04f * step);
        mStarAlpha = Lower(mStarAlpha, 0.04f * step);
        mRecordAlpha = Lower(mRecordAlpha, 0.04f * step);
        mMovesTextAlpha = Lower(mMovesTextAlpha, 0.04f * step);
        mResultButtonsAlpha = Lower(mResultButtonsAlpha, 0.04f * step);
        // Closing takes 25 steps from full alpha. Only the panel is waited for: when it starts
        // from 1, the other parts fall at the same rate and are gone no later.
        if (mPanelAlpha > 0) return;
        RemoveResultButtons();
        BuildPieceIDs();
        GenerateFlyEffect(true);
        // Leaving the closing state here makes the steps above run once.
        mState = Leaving;
        mEffectTimer = 0;
        return;
    }

    mPanelAlpha = Raise(mPanelAlpha, 0.02f * step);
    // Sparkles wait for the full-size heading and stop at 300. With a step of 1 that is about 250
    // updates at one chance in ten, or some 25 sparkles.
    if (mResultsTimer < 300 && mPanelAlpha >= 1 && rand() % 10 == 0 && mResultParticles && IMAGE_PUZZLE_COMPLETE) {
        bool small = rand() % 2;
        const int* p = kPanelSparkles[rand() % 18];
        // The table counts from the picture's top-left corner, while the picture is drawn centred
        // on 430. Were it 600 wide, the first point would lie at 430 - 300 + 14 = 144.
        float x = 430 - IMAGE_PUZZLE_COMPLETE->GetWidth() / 2.0f + p[0];
        float y = 210 - IMAGE_PUZZLE_COMPLETE->GetHeight() / 2.0f + p[1] + mPanelOffset;
        auto* sparkle = new AnimationParticle(x, y, small ? mSmallGlint : mGlint);
        sparkle->setAdditive(true);
        mResultParticles->addParticleFirst(sparkle);
    }
    if (mResultsTimer > 50) mStarAlpha = Raise(mStarAlpha, 0.02f * step);

    // Buttons that come in their own time close a count-up watched to its end.
    bool buttonsHidden = mResultButtonNext && mResultButtonNext->disabled();
    if (mResult == -1) {
        // Once the buttons are enabled this test fails, so the results are noted as seen once
        // here.
        if (mResultsTimer > 150 && buttonsHidden) {
            EnableResultButtons();
            NoteSeen(SeenRecord::kResults);
        }
    } else {
        if (mResultsTimer > 150) {
            // The alpha is zero only on the first update past 150, as the next line raises it, so
            // the sound does not repeat.
            if (mRecordAlpha == 0 && RecordBeaten()) Board::PlaySound(SOUND_NEW_RECORD_2, 1.0f, 0, 1.0f);
            mRecordAlpha = Raise(mRecordAlpha, 0.02f * step);
        }
        if (mResultsTimer > 200) {
            if (buttonsHidden) {
                EnableResultButtons();
                NoteSeen(SeenRecord::kResults);
            }
            mMovesTextAlpha = Raise(mMovesTextAlpha, 0.02f * step);
        }
    }
    // The button is asked again rather than through buttonsHidden, so the fade begins in the same
    // update that enabled it.
    if (mResultButtonNext && !mResultButtonNext->disabled())
        mResultButtonsAlpha = Raise(mResultButtonsAlpha, 0.02f * step);
}

void GameBoard::DrawResults(Graphics* g)
{
    const int o = mPanelOffset;
    g->SetColorizeImages(false);
    // Even at full alpha the black is 96 of 255, which leaves the board visible behind the panel.
    g->SetColor(0, 0, 0, static_cast<uint8_t>(96 * Curve::zeroToOne(mPanelAlpha)));
    g->FillRect(0, 0, mWidth, mHeight);

    if (mResultButtonRetry && mResultButtonNext) {
        float a = Curve::zeroToOne(mResultButtonsAlpha);
        mResultButtonRetry->setColor(255, 255, 255, static_cast<uint8_t>(255 * a));
        mResultButtonNext->setColor(255, 255, 255, static_cast<uint8_t>(255 * a));
    }

    g->SetColorizeImages(true);
    if (PCImage* caption = IMAGE_PUZZLE_COMPLETE) {
        if (mPanelAlpha < 1) {
            SetWhite(g, mPanelAlpha);
            float s = 1 - 0.9f * Curve::oneToZero(mPanelAlpha);
            g->DrawImageScaledF(caption, 430, o + 210.0f, s, s, 0, 0);
        } else {
            SetWhite(g, 1);
            g->DrawImageCentered(caption, 430, o + 210);
        }
    }

    if (mStarAlpha > 0) {
        // Bronze is what remains for result 1, and it has no caption picture. Result -1 is the
        // computer's solution.
        PCImage* star = mResult == 3    ? IMAGE_GOLD_STAR
                        : mResult == 2  ? IMAGE_SILVER_STAR
                        : mResult == -1 ? IMAGE_COMPUTER_SOLVED
                                        : IMAGE_BRONZE_STAR;
        PCImage* caption = mResult == 3    ? IMAGE_SPLENDID_SOLUTION
                           : mResult == 2  ? IMAGE_SMART_SOLUTION
                           : mResult == -1 ? IMAGE_COMPLETED_BY_COMPUTER
                                           : nullptr;
        SetWhite(g, mStarAlpha);
        if (mStarAlpha < 1) {
            // The star shrinks from 3 to 1 as it arrives, but on closing shrinks from 1 towards
            // 0.1. At alpha 0.5 that is 2 on the way in and 0.55 on the way out.
            float k = 1 + (1 - mStarAlpha) * (mState == Results ? 2.0f : -0.9f);
            if (star) g->DrawImageScaledF(star, 415, o + 320.0f, k, k, -8, -8);
            float kc = mResult == -1 ? 1 - 0.75f * Curve::oneToZero(mStarAlpha) : k;
            if (caption) g->DrawImageScaledF(caption, 415, o + 412.0f, kc, kc, 0, 0);
        } else {
            if (star) g->DrawImageCentered(star, 423, o + 328);
            if (caption) g->DrawImageCentered(caption, 415, o + 412);
        }
    }

    if (mResult != -1) {
        // mRecord is still the record from before this game, and 0 means there was none. Equalling
        // it is not a new record: 12 moves against 12 leaves it standing.
        bool recordStands = mRecord != 0 && mMoves >= mRecord;
        if (PCImage* line = recordStands ? IMAGE_NO_NEW_RECORD : IMAGE_NEW_RECORD; line && mRecordAlpha > 0) {
            SetWhite(g, mRecordAlpha);
            int halfW = line->GetWidth() / 2, halfH = line->GetHeight() / 2;
            // These heights are fixed and do not follow the panel offset.
            int top = recordStands ? (mResult == 1 ? 344 : 360) : 353;
            if (mRecordAlpha < 1) {
                float s = 1 + 2 * Curve::oneToZero(mRecordAlpha);
                // The scaled picture is centred on top + halfH so that it ends where the unscaled
                // one is drawn.
                g->DrawImageScaledF(line, 415, static_cast<float>(top + halfH), s, s, 0, 0);
            } else {
                g->DrawImage(line, 415 - halfW, top);
            }
        }
        if (!recordStands && mMovesTextAlpha > 0 && FONT_SMALL) {
            char moves[16], old[24];
            snprintf(moves, sizeof moves, "%d ", mMoves);
            snprintf(old, sizeof old, " (%d)", mRecord);
            int widthA = FONT_SMALL->StringWidth(moves, false);
            int widthB = FONT_SMALL->StringWidth(old, false);
            int widthR = IMAGE_RECORD_MOVES ? IMAGE_RECORD_MOVES->GetWidth() : 0;
            bool hadRecord = mRecord != 0;
            // Half the width of the whole line, to centre it near 415. With widths of 30, 40 and
            // 80 and an old record, h is (30 + 40 - 6 + 80) / 2 = 72, which puts the count at 351,
            // the picture at 373 and the old record at 458.
            int h = ((hadRecord ? widthA + widthB - 6 : widthA) + widthR) / 2;
            SetWhite(g, mMovesTextAlpha);
            if (mMovesTextAlpha < 1)
                g->SetScale(1 + 2 * Curve::oneToZero(mMovesTextAlpha), 1 + 2 * Curve::oneToZero(mMovesTextAlpha), 415,
                            396);
            g->SetFont(FONT_SMALL);
            g->WriteString(moves, 423 - h, 420, 0, -1);
            if (IMAGE_RECORD_MOVES) g->DrawImage(IMAGE_RECORD_MOVES, 415 - h + widthA, 402);
            if (hadRecord) g->WriteString(old, 415 - h + widthA + widthR + 5, 420, 0, -1);
            // The scale would otherwise carry over to whatever is drawn next.
            if (mMovesTextAlpha < 1) g->ResetScale();
        }
    }
    g->SetColorizeImages(false);
    g->SetColor(255, 255, 255, 255);
}
