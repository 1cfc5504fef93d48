#include "screens/FunStatsBoard.h"

#include <cstdio>

#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/Transition.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"
#include "widgets/ButtonMakers.h"
#include "storage/PlayerProfile.h"
#include "storage/TextUtils.h"
#include "widgets/AlphaButton.h"

namespace {

int Width(PCImage* image) { return image ? image->GetWidth() : 0; }

// A number with thousands separators, left-aligned.
void WriteCount(Graphics* g, int value, int x, int y)
{
    char text[kTsPrintSize];
    tsPrint(text, value, ',');
    g->WriteString(text, x, y, -1, -1);
}

}  // namespace

FunStatsBoard::FunStatsBoard()
    : mMoves(0),
      mSolved(0),
      mTime(0),
      mHints(0),
      mUndos(0),
      mTotalScore(0),
      mTargetTotalScore(gPlayerProfile.TotalScore()),
      mTargetBronze(gPlayerProfile.BronzeStars()),
      mTargetSilver(gPlayerProfile.SilverStars()),
      mTargetGold(gPlayerProfile.GoldStars()),
      mBronze(mTargetBronze),
      mSilver(mTargetSilver),
      mGold(mTargetGold),
      mFlipTimer(0)
{
    LoadOtherResources(false);
    mButtons.AddButton(MakeSheetButton(kBackButton, &IMAGE_BUTTONS_1, 0, 2, 317, 474));
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
}

FunStatsBoard::~FunStatsBoard() = default;

Board* FunStatsBoard::UpdateF(float step)
{
    mSlide.Update(step);
    if (AlphaButton* back = mButtons.GetButton(kBackButton))
        back->setOffset(0, static_cast<int>(300 * mSlide.Distance()));
    mButtons.UpdateF(step);
    mFlipTimer += step;
    if (mFlipTimer > kFlipSteps) {
        mFlipTimer -= kFlipSteps;
        FlipCounters();
    }
    return nullptr;
}

void FunStatsBoard::FlipCounters()
{
    mMoves = numberFlip(mMoves, gPlayerProfile.TotalMoves());
    mSolved = numberFlip(mSolved, gPlayerProfile.TotalSolved());
    mTime = numberFlip(mTime, gPlayerProfile.TotalTime());
    mHints = numberFlip(mHints, gPlayerProfile.TotalHints());
    mUndos = numberFlip(mUndos, gPlayerProfile.TotalUndos());
    mTotalScore = numberFlip(mTotalScore, mTargetTotalScore);
    mBronze = numberFlip(mBronze, mTargetBronze);
    mSilver = numberFlip(mSilver, mTargetSilver);
    mGold = numberFlip(mGold, mTargetGold);
}

void FunStatsBoard::Draw(Graphics* g) { DrawFull(g); }

void FunStatsBoard::DrawFull(Graphics* g)
{
    const bool sliding = !mSlide.Still();
    const float c = mSlide.Distance();
    const int a = sliding ? static_cast<int>(320 * c) : 0;
    const int b = sliding ? static_cast<int>(440 * c) : 0;

    g->DrawImage(IMAGE_BG, 0, 0);
    DrawSlidingHeader(g, mSlide, IMAGE_FS_HEADER, 221, 45);

    g->PushState();
    g->Translate(0, -36);
    g->DrawImage(IMAGE_FS_MOVES, 240 - b, 177);
    g->DrawImage(IMAGE_FS_SOLVED, 55 - b, 216);
    g->DrawImage(IMAGE_FS_TIME, 37 - b, 256);
    g->DrawImage(IMAGE_FS_HINTS, 594 + b, 177);
    g->DrawImage(IMAGE_FS_UNDOS, 577 + b, 216);
    g->DrawImage(IMAGE_FS_BRONZE_STARS, 233, a + 316);
    g->DrawImage(IMAGE_FS_SILVER_STARS, 253, a + 356);
    g->DrawImage(IMAGE_FS_GOLD_STARS, 276, a + 396);

    g->SetFont(FONT_BIG);
    g->SetColor(255, 255, 255, 255);
    WriteCount(g, mMoves, 411 - b, 216);
    WriteCount(g, mSolved, 411 - b, 256);
    WriteCount(g, mTime, 411 - b, 296);
    WriteCount(g, mHints, 752 + b, 216);
    WriteCount(g, mUndos, 752 + b, 256);

    struct StarRow {
        PCImage* picture;
        int pictureY, textY, count;
    };
    const StarRow rows[3] = {{IMAGE_FS_BRONZE_STAR, 324, 356, mBronze},
                             {IMAGE_FS_SILVER_STAR, 365, 396, mSilver},
                             {IMAGE_FS_GOLD_STAR, 405, 436, mGold}};
    for (const StarRow& row : rows) {
        g->DrawImage(row.picture, 550, a + row.pictureY);
        char text[24];
        std::snprintf(text, sizeof text, "X%d", row.count);
        g->WriteString(text, Width(row.picture) + 560, a + row.textY, -1, -1);
    }

    // Centred by the final number, so the block stands still as it rolls.
    char target[24];
    std::snprintf(target, sizeof target, "%d", mTargetTotalScore);
    const int w = FONT_BIG ? FONT_BIG->StringWidth(target, false) : 0;
    const int picture = Width(IMAGE_FS_TOTAL_SCORE);
    const int d = (960 - w - picture - 8) / 2 - 10;
    g->DrawImage(IMAGE_FS_TOTAL_SCORE, d, a + 452);
    WriteCount(g, mTotalScore, d + picture + 8, a + 492);
    g->PopState();

    mButtons.Draw(g);
}

void FunStatsBoard::ButtonReleased(int id)
{
    if (id == kBackButton) Leave();
}

void FunStatsBoard::Leave()
{
    PlaySound(SOUND_WOOD_BUTTON_DOWN, 0.4f, 0, 1);
    if (Transition* t = GetTransition()) t->FadeOut(this, 0, 0);
    mSlide.SlideOut();
    mButtons.SetDisabled(true);
}

void FunStatsBoard::BackButtonPressed()
{
    if (mButtons.IsEnabled()) Leave();
}

void FunStatsBoard::MenuButtonPressed() {}

void FunStatsBoard::FadeOutCompleted(int)
{
    DeleteOtherResources(false);
    PopBoard(0, true);
}

void FunStatsBoard::FadeInCompleted(int) {}
