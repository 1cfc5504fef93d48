#include "screens/LevelBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/ScreenLinks.h"
#include "framework/Transition.h"
#include "framework/VirtualScreen.h"
#include "graphics/BufferedGraphics.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"
#include "screens/BigNewsBoard.h"
#include "screens/MainMenu.h"
#include "storage/PlayerProfile.h"
#include "widgets/AlphaButton.h"
#include "widgets/ButtonMakers.h"

namespace {

// The layout, in virtual units. The three difficulty buttons in a row at the
// top, the scroll buttons at the screen's edges half-way down, Main menu at
// the foot and the page dots above it, centred. Between the scroll buttons,
// two rows of four level buttons a page, each with its level's picture
// inset.
constexpr int kDifficultyX[3] = {192, 400, 606};
constexpr int kDifficultyY = 19;
constexpr int kScrollButtonWidth = 52;  // a cel of choose_level_scroll_buttons.png
constexpr int kScrollLeftX = 0, kScrollRightX = kVirtualWidth - kScrollButtonWidth, kScrollY = 278;
constexpr int kMainMenuX = 364, kMainMenuY = 550;
constexpr int kDotGap = 32, kDotsY = 474;
// Level buttons take touches only between the scroll buttons, and the first
// column starts where they do.
constexpr int kLevelTouchLeft = 70;
constexpr int kLevelTouchRight = kVirtualWidth - kLevelTouchLeft;
constexpr int kColumnGap = 200, kRowOffset = 170;
// The rows' top; the rows of a single full page sit a little lower.
constexpr int kRowsY = 135, kSinglePageRowsY = 147;
constexpr int kPictureInset = 29;
constexpr int kLockedAlpha = 80;
// Within a level's picture: the map's first cell and the cells' pitch, the
// shadows' shift up and left (less on the easy levels' thin shadows), the
// number's baseline and, with no mark, its x; a star's or the bulb's top.
constexpr int kMapX = 81, kMapY = 50, kMapCell = 14;
constexpr int kShadowShift = 4, kEasyShadowShift = 2;
constexpr int kNumberX = 89, kNumberY = 117;
constexpr int kStarY = 82, kBulbY = 95;

constexpr float kSweepSpeed = 0.075f;

PCImage** LevelButtonImage(int difficulty)
{
    if (difficulty == 0) return &IMAGE_LB_EASY_LEVEL_BUTTON;
    if (difficulty == 1) return &IMAGE_LB_NORMAL_LEVEL_BUTTON;
    return &IMAGE_LB_HARD_LEVEL_BUTTON;
}

AlphaButton* MakeCelButton(int id, PCImage** image, int row, bool hasDisabledCel, int x, int y)
{
    AlphaButton* b = MakeRowButton(id, image, row, x, y);
    b->setCel(AlphaButton::kDisabled, hasDisabledCel ? 2 : 0, row, false);
    return b;
}

// Pages of eight, at least one (an empty difficulty shows one empty page).
int PageCount(int levels)
{
    return std::max(1, (levels + LevelBoard::kLevelsPerPage - 1) / LevelBoard::kLevelsPerPage);
}

}  // namespace

LevelBoard::LevelBoard()
    : mDifficultyButtons{nullptr, nullptr, nullptr},
      mScrollLeft(nullptr),
      mScrollRight(nullptr),
      mMainMenuButton(nullptr),
      mStartLevel(gPlayerProfile.Level()),
      mStartDifficulty(gPlayerProfile.Difficulty()),
      mLevelHasStars(false),
      mNewsPending(false)
{
    LoadLevelBoardResources(false);
    for (int j = 0; j < kLevelSlots; ++j) mLevelImages.push_back(new PCImage(kPictureWidth, kPictureHeight));
    CreateFixedButtons();
    InitLevelButtons();
    if (BigNewsBoard::AnythingNew()) {
        mNewsPending = true;
        SetButtonsEnabled(false);
        SetSweepEnabled(false, false, false);
    }
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
}

LevelBoard::~LevelBoard()
{
    SetSweepEnabled(false, false, false);
    // The buttons only share the pictures.
    mLevelButtons.Clear();
    for (PCImage* image : mLevelImages) delete image;
}

void LevelBoard::CreateFixedButtons()
{
    const int difficultyID[3] = {kEasyButton, kNormalButton, kHardButton};
    for (int d = 0; d < 3; ++d) {
        AlphaButton* b =
            MakeCelButton(difficultyID[d], &IMAGE_LB_DIFFICULTY_BUTTONS, d, false, kDifficultyX[d], kDifficultyY);
        b->setIsCheckbox(true);
        mDifficultyButtons[d] = b;
        mFixedButtons.AddButton(b);
    }
    mScrollLeft = MakeCelButton(kScrollLeftButton, &IMAGE_LB_SCROLL_BUTTONS, 0, true, kScrollLeftX, kScrollY);
    mScrollRight = MakeCelButton(kScrollRightButton, &IMAGE_LB_SCROLL_BUTTONS, 1, true, kScrollRightX, kScrollY);
    mFixedButtons.AddButton(mScrollLeft);
    mFixedButtons.AddButton(mScrollRight);
    mMainMenuButton = MakeSwapButton(kMainMenuButton, &IMAGE_LB_MAIN_MENU_BUTTON, &IMAGE_LB_MAIN_MENU_BUTTON_PRESSED,
                                     kMainMenuX, kMainMenuY);
    mFixedButtons.AddButton(mMainMenuButton);
}

void LevelBoard::CheckDifficultyButton()
{
    const int current = gPlayerProfile.Difficulty();
    for (int d = 0; d < 3; ++d) mDifficultyButtons[d]->setChecked(d == current);
}

void LevelBoard::InitLevelButtons()
{
    // The buttons a shake or a touch held go with the old ones.
    mShaking = mLockedTouched = nullptr;
    mLevelButtons.Clear();
    const int count = gPlayerProfile.LevelCount(-1);
    const int pages = PageCount(count);
    InitSweep(pages, 1, true, kSweepSpeed);

    const int remembered =
        gPlayerProfile.Difficulty() == mStartDifficulty ? mStartLevel : gPlayerProfile.LastFinishedLevel() + 1;
    SetSweepPage(std::min(remembered / kLevelsPerPage, pages - 1), 0);
    CheckDifficultyButton();

    while (static_cast<int>(mLevelImages.size()) < count)
        mLevelImages.push_back(new PCImage(kPictureWidth, kPictureHeight));

    // Rows of a single full page (8 to 15 levels) sit a little lower.
    const int baseY = count / kLevelsPerPage * kLevelsPerPage == kLevelsPerPage ? kSinglePageRowsY : kRowsY;
    const int unlocked = gPlayerProfile.LevelsUnlocked(-1);
    PCImage** buttonImage = LevelButtonImage(gPlayerProfile.Difficulty());
    for (int j = 0; j < count; ++j) {
        const int page = j / kLevelsPerPage;
        const int row = j % kLevelsPerPage / kButtonsPerRow;
        const int slot = j % kButtonsPerRow;
        AlphaButton* b = MakePictureButton(j + 1, buttonImage, kLevelTouchLeft + kColumnGap * slot + kPageWidth * page,
                                           baseY + row * kRowOffset);
        if (j >= unlocked) b->setDisabled(true, kLockedAlpha);
        DrawLevelPicture(j);
        b->SetOverLayImage(mLevelImages[j], kPictureInset, kPictureInset, true);
        mLevelButtons.AddButton(b);
    }
    SetSweepEnabled(true, true, false);
}

void LevelBoard::DrawLevelPicture(int j)
{
    const LevelInfo* info = gPlayerProfile.GetLevelInfo(j, -1);
    PCImage* picture = mLevelImages[j];
    BufferedGraphics* g = picture->GetGraphics();
    g->BeginDraw();
    g->SetColor(255, 255, 255, 255);
    if (info) {
        const bool easy = gPlayerProfile.Difficulty() == 0;
        const int ox = info->mOffsetX, oy = info->mOffsetY;
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 6; ++r) {
                const int v = info->mCells[6 * c + r];
                if (v <= 0) continue;
                const int x = ox + kMapX + kMapCell * c, y = oy + kMapY + kMapCell * r;
                if (easy)
                    g->DrawImage(IMAGE_LB_EASY_PIECE_SHADOW, x - kEasyShadowShift, y - kEasyShadowShift);
                else
                    g->DrawImage(IMAGE_LB_PIECE_SHADOW, x - kShadowShift, y - kShadowShift);
                g->DrawImageCel(IMAGE_LB_PIECE, x, y, v == 7 ? 8 : v);
            }
    }

    char number[16];
    std::snprintf(number, sizeof number, "%d", j + 1);
    g->SetFont(FONT_SMALL);
    const int stars = gPlayerProfile.Stars(j);
    PCImage* mark = nullptr;
    int adjust = 0, markY = kStarY;
    if (stars == 1) {
        mark = IMAGE_LB_BRONZE_STAR;
        adjust = -15;
    } else if (stars == 2) {
        mark = IMAGE_LB_SILVER_STAR;
        adjust = -15;
    } else if (stars == 3) {
        mark = IMAGE_LB_GOLD_STAR;
        adjust = -13;
    } else if (stars == -1) {
        mark = IMAGE_LB_BULB;
        adjust = -3;
        markY = kBulbY;
    }
    if (!mark || !FONT_SMALL) {
        g->WriteString(number, kNumberX, kNumberY, -1, 0);
    } else {
        // The number and its mark together, centred under the picture.
        const int w = FONT_SMALL->StringWidth(number, false);
        const int m = mark->GetWidth();
        const int e = 81 - (w + m - 28) / 2;
        g->WriteString(number, e, kNumberY, -1, -1);
        g->DrawImage(mark, e + w + adjust, markY);
    }
    g->EndDraw();
    delete g;
}

int LevelBoard::SweepOffset() const
{
    return static_cast<int>(SweepX());
}

Board* LevelBoard::UpdateF(float step)
{
    const int page = SweepHPage();
    // Only on a change: a button's state is also its pressed look.
    const bool leftOff = page == 0, rightOff = page >= SweepHPages() - 1;
    if (mScrollLeft->disabled() != leftOff) mScrollLeft->setDisabled(leftOff, 255);
    if (mScrollRight->disabled() != rightOff) mScrollRight->setDisabled(rightOff, 255);
    mFixedButtons.UpdateF(step);
    mLevelButtons.UpdateF(step);
    UpdateShake(step);
    return nullptr;
}

void LevelBoard::Draw(Graphics* g)
{
    g->DrawImage(IMAGE_LB_BG, 0, 0);
    mFixedButtons.Draw(g);
    const float offset = static_cast<float>(SweepOffset());
    g->Translate(-offset, 0);
    mLevelButtons.Draw(g);
    g->Translate(offset, 0);
    if (SweepHPages() > 1) DrawPageDots(g);
}

void LevelBoard::DrawPageDots(Graphics* g)
{
    const int pages = SweepHPages();
    const int x0 = (kVirtualWidth - kDotGap * pages) / 2 - 1;
    const int y = kDotsY;
    for (int k = 0; k < pages; ++k) g->DrawImage(IMAGE_SWEEP_PLUPP, x0 + kDotGap * k, y);
    const float p = SweepHPageF();
    const int page = static_cast<int>(std::floor(p));
    const float part = p - page;
    g->SetColorizeImages(true);
    g->SetColor(255, 255, 255, static_cast<uint8_t>((1 - part) * 255));
    g->DrawImage(IMAGE_SWEEP_PLUPP_FILLED, x0 + kDotGap * page, y);
    if (page + 1 < pages) {
        g->SetColor(255, 255, 255, static_cast<uint8_t>(part * 255));
        g->DrawImage(IMAGE_SWEEP_PLUPP_FILLED, x0 + kDotGap * (page + 1), y);
    }
    g->SetColorizeImages(false);
    g->SetColor(255, 255, 255, 255);
}

void LevelBoard::ChooseDifficulty(int difficulty)
{
    const bool changed = difficulty != gPlayerProfile.Difficulty();
    // Setting a difficulty also starts it from its first level, so the same
    // one is not set again.
    if (changed) gPlayerProfile.SetDifficulty(difficulty);
    CheckDifficultyButton();
    if (!changed) return;
    PlaySound(SOUND_RADIO_BUTTON, 0.4f, 0, 1);
    InitLevelButtons();
}

void LevelBoard::TouchBegan(int x, int y, unsigned int count)
{
    Board::TouchBegan(x, y, count);
    mLockedTouched = nullptr;
    if (x > kLevelTouchLeft && x < kLevelTouchRight) {
        mLevelButtons.TouchBegan(x + SweepOffset(), y, count);
        if (mLevelButtons.IsEnabled()) mLockedTouched = LockedLevelAt(x + SweepOffset(), y);
    }
    const int id = mFixedButtons.TouchBegan(x, y, count);
    if (id == 0) return;
    AbortSweep();
    if (id == kEasyButton)
        ChooseDifficulty(0);
    else if (id == kNormalButton)
        ChooseDifficulty(1);
    else if (id == kHardButton)
        ChooseDifficulty(2);
}

void LevelBoard::TouchMoved(int x, int y, unsigned int count)
{
    Board::TouchMoved(x, y, count);
    if (mLockedTouched && !mLockedTouched->over(x + SweepOffset(), y, true)) mLockedTouched = nullptr;
    mLevelButtons.TouchMoved(x + SweepOffset(), y, count);
    mFixedButtons.TouchMoved(x, y, count);
}

void LevelBoard::TouchEnded(int x, int y, unsigned int count)
{
    Board::TouchEnded(x, y, count);
    const int fixed = mFixedButtons.TouchEnded(x, y, count);
    if (fixed != 0) {
        PlaySound(SOUND_WOOD_BUTTON_DOWN, 0.4f, 0, 1);
        if (fixed == kScrollLeftButton)
            SweepLeft();
        else if (fixed == kScrollRightButton)
            SweepRight();
        else if (fixed == kMainMenuButton)
            Leave(kMainMenuMessage);
        return;
    }
    const int level = mLevelButtons.TouchEnded(x + SweepOffset(), y, count);
    if (mLockedTouched && mLockedTouched->over(x + SweepOffset(), y, true)) ShakeLevel(mLockedTouched);
    mLockedTouched = nullptr;
    if (level <= 0) return;
    PlaySound(SOUND_BUTTON_DOWN, 0.4f, 0, 1);
    gPlayerProfile.SetLevel(level - 1);
    mLevelHasStars = gPlayerProfile.Stars(-1) > 0;
    Leave(kStartLevelMessage);
}

void LevelBoard::SetButtonsEnabled(bool enabled)
{
    mFixedButtons.SetDisabled(!enabled);
    mLevelButtons.SetDisabled(!enabled);
}

void LevelBoard::Leave(int message)
{
    SetButtonsEnabled(false);
    if (Transition* t = GetTransition()) t->FadeOut(this, message, 0);
}

void LevelBoard::BackButtonPressed()
{
    if (mFixedButtons.IsEnabled()) Leave(kMainMenuMessage);
}

void LevelBoard::MenuButtonPressed()
{
    BackButtonPressed();
}

bool LevelBoard::SweepBegan()
{
    // Not while a fixed button is held, nor once the screen is leaving or
    // the news covers it (the buttons are disabled then).
    if (!mFixedButtons.IsEnabled() || mFixedButtons.ActiveButton()) return false;
    // A sweep that began on a locked level was no tap on it.
    mLockedTouched = nullptr;
    SetButtonsEnabled(false);
    return true;
}

void LevelBoard::SweepEnded()
{
    SetButtonsEnabled(true);
}

void LevelBoard::FadeOutCompleted(int message)
{
    // The next screen starts without pages.
    InitSweep(1, 1, true, 0.05f);
    SetSweepPage(0, 0);
    if (message == kMainMenuMessage) {
        DeleteLevelBoardResources(false);
        SetBoard(new MainMenu(), true);
    } else if (message == kStartLevelMessage) {
        DeleteLevelBoardResources(false);
        SetBoard(NewGameBoard(mLevelHasStars, false, false), true);
    }
}

void LevelBoard::FadeInCompleted(int)
{
    if (!mNewsPending) return;
    mNewsPending = false;
    PushBoard();
    SetBoard(new BigNewsBoard(), false);
}

void LevelBoard::Popped(int message)
{
    SetSweepEnabled(true, false, false);
    if (message == kNewsClosedMessage) SetButtonsEnabled(true);
}

void LevelBoard::WillTerminate()
{
    gPlayerProfile.Save();
}
