/*
 * Shows the player's totals as numbers that roll towards the values in the profile. UpdateF moves
 * the slide and, at a fixed interval, lets FlipCounters bring each shown number closer to its
 * target; DrawFull only reads the shown numbers and the slide distance. The total score and the
 * stars have targets copied when the screen opens, while the other five are read from the profile
 * at every flip. Leave starts the way out and FadeOutCompleted finishes it.
 */
#include "screens/FunStatsBoard.h"

#include <cstdio>

#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/Transition.h"
#include "framework/VirtualScreen.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"
#include "storage/PlayerProfile.h"
#include "storage/TextUtils.h"
#include "widgets/AlphaButton.h"
#include "widgets/ButtonMakers.h"

namespace {

// The layout, in virtual units, before the whole block is raised by
// kBlockRaise. Two columns of labels, right-aligned to end just before their
// numbers, each number a row lower than the top of its label; the star rows
// below them, their labels ending at kStarLabelsEnd and their stars beside;
// the total score centred under them; Back at the foot.
constexpr int kHeaderX = 221, kHeaderY = 45;
// Applies only to what DrawFull draws between PushState and PopState: the first label, at 177,
// ends up at 141. The header and Back stand at their own coordinates.
constexpr int kBlockRaise = 36;
constexpr int kLeftLabelsEnd = 400, kLeftCountX = 411;
constexpr int kRightLabelsEnd = 742, kRightCountX = 752;
constexpr int kLabelRowY[] = {177, 216, 256};
constexpr int kCountRowY[] = {216, 256, 296};
constexpr int kStarLabelsEnd = 540, kStarX = 550, kStarCountGap = 10;
constexpr int kStarLabelY = 316, kStarRowGap = 40;
constexpr int kTotalY = 452, kTotalCountBelow = 40, kTotalGap = 8, kTotalLeftOfCentre = 10;
constexpr int kBackX = 317, kBackY = 474;
// How far things are while the screen slides: the labels and numbers to
// the sides, the star rows and the total down, Back down too.
constexpr float kSlideAside = 440, kSlideDown = 320, kBackSlideDown = 300;

// A picture that is not there counts as 0 wide, so the positions computed from it stay defined.
int Width(PCImage* image)
{
    return image ? image->GetWidth() : 0;
}

// A number with thousands separators, left-aligned.
void WriteCount(Graphics* g, int value, int x, int y)
{
    char text[kTsPrintSize];
    tsPrint(text, value, ',');
    g->WriteString(text, x, y, -1, -1);
}

}  // namespace

// The shown star counts are initialised from their targets, so they have nothing to roll. This
// relies on the class declaring the targets before them, since members are initialised in the
// order of declaration, not of this list.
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
    mButtons.AddButton(MakeSheetButton(kBackButton, &IMAGE_BUTTONS_1, 0, 2, kBackX, kBackY));
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
}

FunStatsBoard::~FunStatsBoard() = default;

Board* FunStatsBoard::UpdateF(float step)
{
    mSlide.Update(step);
    if (AlphaButton* back = mButtons.GetButton(kBackButton))
        back->setOffset(0, static_cast<int>(kBackSlideDown * mSlide.Distance()));
    mButtons.UpdateF(step);
    mFlipTimer += step;
    if (mFlipTimer > kFlipSteps) {
        // Subtracting the interval instead of setting 0 carries the rest over, which keeps the
        // average pace independent of the step size: 9.6 plus a step of 1 gives 10.6, one flip,
        // and 0.6 left. There is at most one flip per update, so a long step leaves its surplus
        // for the next ones.
        mFlipTimer -= kFlipSteps;
        FlipCounters();
    }
    return nullptr;
}

// Runs for as long as the screen is up, including after the numbers have arrived, so a profile
// value that changes meanwhile is followed too, except for the score and stars with their fixed
// targets.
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

void FunStatsBoard::Draw(Graphics* g)
{
    DrawFull(g);
}

void FunStatsBoard::DrawFull(Graphics* g)
{
    const bool sliding = !mSlide.Still();
    const float c = mSlide.Distance();
    const int a = sliding ? static_cast<int>(kSlideDown * c) : 0;
    // At a distance of 0.5 this is 220: the left labels then end at 180 and the right ones at 962,
    // so the columns part towards opposite sides.
    const int b = sliding ? static_cast<int>(kSlideAside * c) : 0;

    g->DrawImage(IMAGE_BG, 0, 0);
    DrawSlidingHeader(g, mSlide, IMAGE_FS_HEADER, kHeaderX, kHeaderY);

    g->PushState();
    g->Translate(0, -kBlockRaise);
    struct Stat {
        PCImage* label;
        int count;
        bool right;  // in the right column
        // Indexes kLabelRowY and kCountRowY, so it must stay within 0 to 2.
        int row;
    };
    const Stat stats[] = {{IMAGE_FS_MOVES, mMoves, false, 0},
                          {IMAGE_FS_SOLVED, mSolved, false, 1},
                          {IMAGE_FS_TIME, mTime, false, 2},
                          {IMAGE_FS_HINTS, mHints, true, 0},
                          {IMAGE_FS_UNDOS, mUndos, true, 1}};
    for (const Stat& stat : stats) {
        // This is the right edge of the label; its width is taken off when drawing, so a label 120
        // wide in the left column starts at 280.
        const int end = stat.right ? kRightLabelsEnd + b : kLeftLabelsEnd - b;
        g->DrawImage(stat.label, end - Width(stat.label), kLabelRowY[stat.row]);
    }

    struct StarRow {
        PCImage* label;
        PCImage* picture;
        int pictureY, count;
    };
    const StarRow rows[3] = {{IMAGE_FS_BRONZE_STARS, IMAGE_FS_BRONZE_STAR, 324, mBronze},
                             {IMAGE_FS_SILVER_STARS, IMAGE_FS_SILVER_STAR, 365, mSilver},
                             {IMAGE_FS_GOLD_STARS, IMAGE_FS_GOLD_STAR, 405, mGold}};
    for (int i = 0; i < 3; ++i)
        g->DrawImage(rows[i].label, kStarLabelsEnd - Width(rows[i].label), a + kStarLabelY + i * kStarRowGap);

    g->SetFont(FONT_BIG);
    g->SetColor(255, 255, 255, 255);
    // A separate pass from the labels, so the font and colour are set once for all the numbers.
    // The star counts below use them as well.
    for (const Stat& stat : stats)
        WriteCount(g, stat.count, stat.right ? kRightCountX + b : kLeftCountX - b, kCountRowY[stat.row]);

    for (int i = 0; i < 3; ++i) {
        const StarRow& row = rows[i];
        // Each star has its own height, set a little below the top of its label: in the first row
        // the label is at 316, the star at 324 and the count at 356.
        g->DrawImage(row.picture, kStarX, a + row.pictureY);
        char text[24];
        std::snprintf(text, sizeof text, "X%d", row.count);
        // The count stands a row lower than the top of its label.
        g->WriteString(text, Width(row.picture) + kStarX + kStarCountGap, a + kStarLabelY + (i + 1) * kStarRowGap, -1,
                       -1);
    }

    // Centred by the final number, so the block stands still as it rolls.
    char target[24];
    std::snprintf(target, sizeof target, "%d", mTargetTotalScore);
    const int w = FONT_BIG ? FONT_BIG->StringWidth(target, false) : 0;
    const int picture = Width(IMAGE_FS_TOTAL_SCORE);
    // Picture, gap and number are centred as one block, then moved 10 to the left. A picture 150
    // wide and a number 200 wide make a block of 358.
    const int d = (kVirtualWidth - w - picture - kTotalGap) / 2 - kTotalLeftOfCentre;
    g->DrawImage(IMAGE_FS_TOTAL_SCORE, d, a + kTotalY);
    WriteCount(g, mTotalScore, d + picture + kTotalGap, a + kTotalY + kTotalCountBelow);
    // Ends the raise, so that Back is drawn where its layout puts it.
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
    // Once Leave has disabled the buttons, further presses are ignored and the fade is not started
    // twice.
    if (mButtons.IsEnabled()) Leave();
}

void FunStatsBoard::MenuButtonPressed() {}

void FunStatsBoard::FadeOutCompleted(int)
{
    // Waits for the end of the fade because the background and buttons are still drawn until then.
    DeleteOtherResources(false);
    PopBoard(0, true);
}

void FunStatsBoard::FadeInCompleted(int) {}
