/*
 * Shows the menu over a running game, dimming what lies beneath. One progress value between 0 and
 * 1 drives the dimming, the header's zoom and the places of the buttons; it rises while the menu
 * is open and falls once it is closing. Resume, Restart and Solve run that motion backwards and
 * hand their message down when it reaches 0. Options and Levels leave through a fade instead, and
 * coming back from Options passes through Popped, which restores what was released on the way
 * there.
 */
#include "screens/GameMenu.h"

#include "base/Math.h"
#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/ScreenLinks.h"
#include "framework/Transition.h"
#include "framework/VirtualScreen.h"
#include "graphics/Graphics.h"
#include "motion/QuadraticBezierCurve.h"
#include "screens/OptionsBoard.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/ButtonMakers.h"

#include <algorithm>

namespace {

// The layout, in virtual units. Three columns of buttons 303 apart: Options,
// Restart and Solve down the middle one, Levels and Resume beside Restart;
// the header above, zoomed about the screen's centre while the menu moves.
constexpr int kLeftX = 27, kColumnGap = 303;
constexpr int kMiddleX = kLeftX + kColumnGap, kRightX = kMiddleX + kColumnGap;
constexpr int kTopY = 178, kMiddleY = 300, kBottomY = 424;
constexpr int kHeaderX = 181, kHeaderY = 69;
// Far enough to start each button off the screen: the side ones sideways,
// the middle column from below.
constexpr float kSlideSideways = 300;
// At full offset the middle column's buttons, at 178, 300 and 424, start at 598, 720 and 844; the
// side ones, moved by 300, start at -273 and 933.
constexpr float kSlideUp = 420;
// How much of the way the menu opens or closes per step.
constexpr float kOpenPerStep = 0.04f;

struct MenuButton {
    int id;
    // The address of the global pointer, not its value, because this table is set up before the
    // pictures are loaded.
    PCImage** image;
    int col, row;
    int x, y;
    PCImage** disabledImage;  // null: no disabled look of its own
    int disabledCol, disabledRow;
};

const MenuButton kMenuButtons[] = {
    {GameMenu::kOptions, &IMAGE_BUTTONS_2, 0, 0, kMiddleX, kTopY, nullptr, 0, 0},
    {GameMenu::kLevels, &IMAGE_BUTTONS_1, 0, 3, kLeftX, kMiddleY, nullptr, 0, 0},
    {GameMenu::kRestart, &IMAGE_BUTTONS_1, 2, 3, kMiddleX, kMiddleY, &IMAGE_BUTTONS_2, 2, 0},
    {GameMenu::kResume, &IMAGE_BUTTONS_2, 1, 0, kRightX, kMiddleY, nullptr, 0, 0},
    {GameMenu::kSolve, &IMAGE_BUTTONS_1, 1, 3, kMiddleX, kBottomY, &IMAGE_BUTTONS_2, 0, 1},
};

}  // namespace

GameMenu::GameMenu(bool canRestart, bool canSolve) : mMenuState(kOpen), mMenuProgress(0), mCloseMessage(kMenuResume)
{
    mSeeThrough = true;
    for (const MenuButton& m : kMenuButtons) {
        AlphaButton* b = MakeSheetButton(m.id, m.image, m.col, m.row, m.x, m.y);
        if (m.disabledImage) {
            b->setImage(AlphaButton::kDisabled, m.disabledImage, false);
            b->setCel(AlphaButton::kDisabled, m.disabledCol, m.disabledRow, false);
        }
        mButtons.AddButton(b);
    }
    if (!canRestart) mButtons.GetButton(kRestart)->setDisabled(true, 255);
    if (!canSolve) mButtons.GetButton(kSolve)->setDisabled(true, 255);
    // Puts the buttons at their starting offsets at once, so a draw before the first update does
    // not show them in their final places.
    PlaceButtons();
}

GameMenu::~GameMenu() = default;

void GameMenu::PlaceButtons()
{
    float c = QuadraticBezierCurve1D::oneToZero(mMenuProgress);
    int sideways = static_cast<int>(c * kSlideSideways);
    int up = static_cast<int>(c * kSlideUp);
    for (const MenuButton& m : kMenuButtons) {
        AlphaButton* b = mButtons.GetButton(m.id);
        if (m.id == kLevels)
            b->setOffset(-sideways, 0);
        else if (m.id == kResume)
            b->setOffset(sideways, 0);
        else
            b->setOffset(0, up);
    }
}

Board* GameMenu::UpdateF(float step)
{
    mButtons.UpdateF(step);
    if (mMenuState == kOpen) {
        mMenuProgress = Raise(mMenuProgress, kOpenPerStep * step);
    } else {
        // Closing starts from wherever opening had got to: from 1 it takes 25 steps, from 0.4 only
        // 10. The test below needs Lower to stop at exactly 0.
        mMenuProgress = Lower(mMenuProgress, kOpenPerStep * step);
        if (mMenuProgress == 0) {
            PopBoard(mCloseMessage, true);
            return nullptr;
        }
    }
    PlaceButtons();
    return nullptr;
}

void GameMenu::Draw(Graphics* g)
{
    float a = QuadraticBezierCurve1D::zeroToOne(mMenuProgress);
    int b = static_cast<int>(a * 255);
    g->SetColorizeImages(false);
    // Half of the header's alpha, so the fully open menu darkens the game with 127 of 255 and
    // leaves it visible.
    g->SetColor(0, 0, 0, static_cast<uint8_t>(b / 2));
    g->FillRect(0, 0, mWidth, mHeight);

    float c = QuadraticBezierCurve1D::oneToZero(mMenuProgress);
    g->SetColorizeImages(true);
    g->SetColor(255, 255, 255, static_cast<uint8_t>(b));
    // The header shrinks from three times its size at c = 1 to its own size at c = 0.
    g->SetScale(2 * c + 1, 2 * c + 1, kVirtualWidth / 2, kVirtualHeight / 2);
    if (IMAGE_GAME_MENU_HEADER) g->DrawImage(IMAGE_GAME_MENU_HEADER, kHeaderX, kHeaderY);
    g->SetColorizeImages(false);
    g->ResetScale();
    g->SetColor(255, 255, 255, 255);

    mButtons.Draw(g);
}

// Only a released button chooses: a tap beside the buttons while the menu
// slides away leaves the chosen message as it is.
void GameMenu::ButtonReleased(int released)
{
    PlaySound(SOUND_WOOD_BUTTON_DOWN, 0.4f, 0, 1.0f);
    switch (released) {
        case kResume:
            Close(kMenuResume);
            break;
        case kRestart:
            Close(kMenuRestart);
            break;
        case kSolve:
            Close(kMenuSolve);
            break;
        case kOptions:
        case kLevels:
            mButtons.SetDisabled(true);
            // The button's id travels as the fade's message, and FadeOutCompleted chooses the next
            // screen by it. The menu state stays open, so the buttons do not slide away meanwhile.
            if (Transition* t = GetTransition()) t->FadeOut(this, released, 0);
            break;
        default:
            break;
    }
}

// The message is only stored here; UpdateF delivers it when the menu has gone. Disabling the
// buttons keeps a later tap or Back press from replacing it.
void GameMenu::Close(int message)
{
    mMenuState = kClosing;
    mCloseMessage = message;
    mButtons.SetDisabled(true);
}

void GameMenu::BackButtonPressed()
{
    if (mButtons.IsEnabled()) Close(kMenuResume);
}

void GameMenu::MenuButtonPressed() {}

void GameMenu::FadeOutCompleted(int message)
{
    if (message == kOptions) {
        PushBoard();
        SetBoard(new OptionsBoard(false), false);
        // The game's pictures are released while the options are up. Popped loads them again, so
        // the two calls have to stay paired.
        DeleteMosaicGameBoardResources(false);
    } else if (message == kLevels) {
        PopToBoard(kPuzzleBoardID, kMenuLeave, true);
    }
}

void GameMenu::FadeInCompleted(int) {}

// Undoes the way to the options: loads the game's pictures before fading in, since they are drawn
// again from then on, and enables the buttons that ButtonReleased disabled. Without that, the Back
// key would stay dead too, as it checks them.
void GameMenu::Popped(int)
{
    LoadMosaicGameBoardResources(false);
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
    mButtons.SetDisabled(false);
}
