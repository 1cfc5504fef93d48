/*
 * Shows the options hub and leads to its sub-screens. Each button but News goes through Leave,
 * which disables the buttons and starts the fade-out and the slide together; FadeOutCompleted then
 * gets the button's id as its message and either pushes a sub-screen or goes back. When a
 * sub-screen closes, Popped brings the buttons in again and notes whether the scores were reset.
 * That note decides where Back leads when the screen was opened from the game.
 */
#include "screens/OptionsBoard.h"

#include "BuildSettings.h"
#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/Transition.h"
#include "framework/VirtualScreen.h"
#include "graphics/Graphics.h"
#include "screens/CreditsBoard.h"
#include "screens/FunStatsBoard.h"
#include "screens/HelpBoard.h"
#include "screens/HighScoresBoard.h"
#include "screens/LevelBoard.h"
#include "screens/MenuButtonSize.h"
#include "screens/SettingsBoard.h"
#include "widgets/AlphaButton.h"
#include "widgets/ButtonMakers.h"

namespace {

// The layout, in virtual units. Three rows of buttons: the inner pair and the
// outer pair each symmetric about the screen's middle, and Back below.
constexpr int kFirstRowY = 122, kRowGap = 114;
// Mirrors the left button: the gap to the right edge equals the one to the left edge.
constexpr int kInnerLeftX = 154, kInnerRightX = kVirtualWidth - kInnerLeftX - kMenuButtonWidth;
constexpr int kOuterLeftX = 84, kOuterRightX = kVirtualWidth - kOuterLeftX - kMenuButtonWidth;
constexpr int kBackX = 317, kBackY = 476;
constexpr int kHeaderX = 101, kHeaderY = 45;
// How far the buttons are slid away when the screen is out: the rows to
// the sides, Back down.
constexpr float kSlideAside = 450, kSlideDown = 420;

// Rows 0, 1 and 2 lie at 122, 236 and 350.
constexpr int RowY(int row)
{
    return kFirstRowY + row * kRowGap;
}

}  // namespace

OptionsBoard::OptionsBoard(bool fromMainMenu) : mFromMainMenu(fromMainMenu), mScoresReset(false)
{
    LoadOtherResources(false);
    mButtons.AddButton(MakeSheetButton(kSettingsButton, &IMAGE_BUTTONS_1, 1, 0, kInnerLeftX, RowY(0)));
    mButtons.AddButton(MakeSheetButton(kHelpButton, &IMAGE_BUTTONS_1, 1, 1, kInnerRightX, RowY(0)));
    mButtons.AddButton(MakeSheetButton(kStatisticsButton, &IMAGE_BUTTONS_1, 0, 0, kOuterLeftX, RowY(1)));
    mButtons.AddButton(MakeSheetButton(kCreditsButton, &IMAGE_BUTTONS_1, 2, 0, kOuterRightX, RowY(1)));
    mButtons.AddButton(MakePictureButton(kHighScoresButton, &IMAGE_HIGH_SCORES_BUTTON, kInnerLeftX, RowY(2)));
    mButtons.AddButton(MakePictureButton(kNewsButton, &IMAGE_KELVANE_NEWS_BUTTON, kInnerRightX, RowY(2)));
    mButtons.AddButton(MakeSheetButton(kBackButton, &IMAGE_BUTTONS_1, 0, 2, kBackX, kBackY));
    // The slide needs no start here: a new ScreenSlide is already sliding in from progress 0.
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
}

OptionsBoard::~OptionsBoard() = default;

Board* OptionsBoard::UpdateF(float step)
{
    mSlide.Update(step);
    const float c = mSlide.Distance();
    // The left-hand buttons and Back are listed; Help, Credits and News take the last entry and go
    // right. A new button on the left must be listed too, or it crosses the screen. At a distance
    // of 0.5 Settings is 225 units left of its place and Back 210 below.
    SlideButtonsAway(mButtons, c,
                     {{kSettingsButton, -kSlideAside, 0},
                      {kStatisticsButton, -kSlideAside, 0},
                      {kHighScoresButton, -kSlideAside, 0},
                      {kBackButton, 0, kSlideDown}},
                     {0, kSlideAside, 0});
    mButtons.UpdateF(step);
    return nullptr;
}

void OptionsBoard::Draw(Graphics* g)
{
    g->DrawImage(IMAGE_BG, 0, 0);
    DrawSlidingHeader(g, mSlide, IMAGE_OPTIONS_HEADER, kHeaderX, kHeaderY);
    // The header may have changed the drawing state while sliding, so it is reset before the
    // buttons.
    g->ResetDraw();
    mButtons.Draw(g);
}

void OptionsBoard::ButtonReleased(int id)
{
    PlaySound(SOUND_WOOD_BUTTON_DOWN, 0.4f, 0, 1);
    if (id == kNewsButton)
        OpenURL(FACETFALL_NEWS_URL);
    else
        Leave(id);
}

// The message comes back in FadeOutCompleted, so it has to be a button id handled there.
void OptionsBoard::Leave(int message)
{
    mButtons.SetDisabled(true);
    if (Transition* t = GetTransition()) t->FadeOut(this, message, 0);
    mSlide.SlideOut();
}

void OptionsBoard::BackButtonPressed()
{
    // Disabled buttons mean the screen is already leaving; a second Back would start another fade
    // over the first.
    if (mButtons.IsEnabled()) Leave(kBackButton);
}

void OptionsBoard::MenuButtonPressed()
{
    BackButtonPressed();
}

void OptionsBoard::FadeOutCompleted(int message)
{
    Board* sub = nullptr;
    switch (message) {
        case kSettingsButton:
            sub = new SettingsBoard();
            break;
        case kHelpButton:
            sub = new HelpBoard();
            break;
        case kStatisticsButton:
            sub = new FunStatsBoard();
            break;
        case kCreditsButton:
            sub = new CreditsBoard();
            break;
        case kHighScoresButton:
            sub = new HighScoresBoard();
            break;
        case kBackButton:
            // The shared pictures are freed only on Back; on the way to a sub-screen this board
            // keeps them.
            DeleteOtherResources(false);
            // From the main menu there is no game beneath to go stale, so a plain pop is enough
            // even after a reset.
            if (mFromMainMenu || !mScoresReset) {
                PopBoard(0, true);
            } else {
                // The game beneath belongs to scores that are gone: the player
                // starts again from the level selection.
                PopAllBoards(true);
                SetBoard(new LevelBoard(), false);
            }
            return;
        default:
            // An unknown message must stop here, since sub is still null.
            return;
    }
    PushBoard();
    SetBoard(sub, false);
}

void OptionsBoard::FadeInCompleted(int) {}

void OptionsBoard::Popped(int message)
{
    // Loaded only when the set has gone in the meantime.
    if (!OtherResourcesLoaded()) LoadOtherResources(false);
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
    mButtons.SetDisabled(false);
    mSlide.SlideIn();
    // Only ever set here: a later return with message 0 does not undo an earlier reset.
    if (message == kScoresResetMessage) mScoresReset = true;
}
