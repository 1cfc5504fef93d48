#include "screens/HelpBoard.h"

#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/ScreenLinks.h"
#include "framework/Transition.h"
#include "framework/VirtualScreen.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "screens/MenuButtonSize.h"
#include "storage/PlayerProfile.h"
#include "widgets/AlphaButton.h"
#include "widgets/ButtonMakers.h"

namespace {

// The layout, in virtual units. The help picture centred a little above the
// screen's middle, its header centred above it, and Tutorial and Back in a
// row below, symmetric about the middle.
constexpr int kTutorialX = 154, kBackX = kVirtualWidth - kTutorialX - kMenuButtonWidth;
constexpr int kButtonsY = 474;
constexpr int kPictureAboveMiddle = 16;
constexpr int kHeaderY = 53;
// While the screen slides: the buttons come in from 450 to the sides, the
// picture grows from a quarter of its size about the screen's centre.
constexpr float kSlideAside = 450;
constexpr float kPictureShrink = 0.75f;

}  // namespace

HelpBoard::HelpBoard() : mDifficulty(gPlayerProfile.Difficulty()), mLevel(gPlayerProfile.Level())
{
    LoadOtherResources(false);
    LoadHelpResources(false);
    mButtons.AddButton(MakeSheetButton(kBackButton, &IMAGE_BUTTONS_1, 0, 2, kBackX, kButtonsY));
    mButtons.AddButton(MakeSheetButton(kTutorialButton, &IMAGE_BUTTONS_1, 2, 1, kTutorialX, kButtonsY));
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
}

HelpBoard::~HelpBoard() = default;

Board* HelpBoard::UpdateF(float step)
{
    mSlide.Update(step);
    const int side = static_cast<int>(kSlideAside * mSlide.Distance());
    if (AlphaButton* back = mButtons.GetButton(kBackButton)) back->setOffset(side, 0);
    if (AlphaButton* tutorial = mButtons.GetButton(kTutorialButton)) tutorial->setOffset(-side, 0);
    mButtons.UpdateF(step);
    return nullptr;
}

void HelpBoard::Draw(Graphics* g)
{
    g->DrawImage(IMAGE_BG, 0, 0);
    if (IMAGE_HELP) {
        const int x = (kVirtualWidth - IMAGE_HELP->GetWidth()) / 2;
        const int y = (kVirtualHeight - IMAGE_HELP->GetHeight()) / 2 - kPictureAboveMiddle;
        if (mSlide.Still()) {
            g->DrawImage(IMAGE_HELP, x, y);
        } else {
            const float scale = 1 - kPictureShrink * mSlide.Distance();
            g->SetColorizeImages(true);
            g->SetColor(255, 255, 255, static_cast<uint8_t>(mSlide.Alpha()));
            g->SetScale(scale, scale, kVirtualWidth / 2, kVirtualHeight / 2);
            g->DrawImage(IMAGE_HELP, x, y);
            g->ResetScale();
            g->SetColorizeImages(false);
            g->SetColor(255, 255, 255, 255);
        }
    }
    if (IMAGE_HELP_HEADER)
        DrawSlidingHeader(g, mSlide, IMAGE_HELP_HEADER, (kVirtualWidth - IMAGE_HELP_HEADER->GetWidth()) / 2, kHeaderY);
    mButtons.Draw(g);
}

void HelpBoard::ButtonReleased(int id)
{
    Leave(id);
}

void HelpBoard::Leave(int message)
{
    PlaySound(SOUND_WOOD_BUTTON_DOWN, 0.4f, 0, 1);
    mButtons.SetDisabled(true);
    if (Transition* t = GetTransition()) t->FadeOut(this, message, 0);
    mSlide.SlideOut();
}

void HelpBoard::BackButtonPressed()
{
    if (mButtons.IsEnabled()) Leave(kBackButton);
}

void HelpBoard::MenuButtonPressed() {}

void HelpBoard::FadeOutCompleted(int message)
{
    DeleteOtherResources(false);
    DeleteHelpResources(false);
    if (message == kBackButton) {
        PopBoard(0, true);
        return;
    }
    PushBoard();
    SetBoard(NewGameBoard(false, false, true), false);
}

void HelpBoard::FadeInCompleted(int) {}

void HelpBoard::Popped(int)
{
    LoadOtherResources(false);
    LoadHelpResources(false);
    mButtons.SetDisabled(false);
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
    mSlide.SlideIn();
    // The tutorial plays the first easy level; the player's own place comes back.
    gPlayerProfile.SetDifficulty(mDifficulty);
    gPlayerProfile.SetLevel(mLevel);
}
