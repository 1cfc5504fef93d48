/*
 * Runs a settings screen: the two check boxes write to gPlayerProfile at the touch, while Reset,
 * privacy and Back act through ButtonReleased. Leaving is spread over callbacks: Leave starts the
 * slide and the fade, and FadeOutCompleted then releases the images, saves and pops the board. The
 * reset question is a board of its own, and its answer arrives in Popped. The buttons are disabled
 * during both waits, which also makes BackButtonPressed do nothing.
 */
#include "screens/SettingsBoard.h"

#include "BuildSettings.h"
#include "framework/QuestionDialog.h"
#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/Transition.h"
#include "framework/VirtualScreen.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "screens/OptionsBoard.h"
#include "services/UMPManager.h"
#include "storage/BoardFile.h"
#include "storage/PlayerProfile.h"
#include "widgets/AlphaButton.h"
#include "widgets/ButtonMakers.h"

namespace {

// The layout, in virtual units. The two check boxes one above the other,
// their labels beside them and a little higher; Reset left of the middle,
// the privacy options and Back below.
constexpr int kBoxX = 180, kSoundsBoxY = 199, kBoxGap = 70;
// The sounds label sits 3 units above its box (196 against 199), the shadows label 5 (264 against
// 199 + 70 = 269).
constexpr int kLabelX = 231, kSoundsLabelY = 196, kShadowsLabelY = 264;
constexpr int kResetLeftOfMiddle = 196, kResetY = 352;
constexpr int kPrivacyX = 145, kPrivacyY = 481;
constexpr int kBackX = 521, kBackY = 473;
constexpr int kHeaderX = 231, kHeaderY = 69;
// Where the labels slide in from, and how far each button is slid away
// (x, y) when the screen is out.
constexpr int kLabelSlide = 724;
constexpr float kBoxesSlideX = -300;
// Negative x is to the left and positive y is down: Reset leaves 500 to the left and 200 down,
// Back 200 to the right and 300 down.
constexpr float kResetSlideX = -500, kResetSlideY = 200;
constexpr float kPrivacySlideX = -200, kPrivacySlideY = 300;
constexpr float kBackSlideX = 200, kBackSlideY = 300;
// The reset question's answer button, "Reset", in IMAGE_BUTTONS_2.
constexpr int kDialogResetCel = 4;

}  // namespace

SettingsBoard::SettingsBoard() : mSoundsBox(nullptr), mShadowsBox(nullptr), mScoresReset(false)
{
    LoadOtherResources(false);
    mSoundsBox = MakeCheckbox(kSoundsButton, gPlayerProfile.SoundsOn(), kBoxX, kSoundsBoxY);
    mShadowsBox = MakeCheckbox(kShadowsButton, gPlayerProfile.ShowShadows(), kBoxX, kSoundsBoxY + kBoxGap);
    const int celWidth = IMAGE_BUTTONS_1 ? IMAGE_BUTTONS_1->GetCelWidth(0) : 0;
    // Half the cel width is taken off so that the button's centre, not its left edge, lies 196
    // left of the middle. With a cel 200 wide, x is the middle less 100 less 196. Without the
    // image the width counts as 0.
    const int resetX = kVirtualWidth / 2 - celWidth / 2 - kResetLeftOfMiddle;
    mButtons.AddButton(MakeSheetButton(kResetButton, &IMAGE_BUTTONS_1, 2, 2, resetX, kResetY));
    mButtons.AddButton(MakePictureButton(kPrivacyButton, &IMAGE_PRIVACY_BUTTON, kPrivacyX, kPrivacyY));
    mButtons.AddButton(MakeSheetButton(kBackButton, &IMAGE_BUTTONS_1, 0, 2, kBackX, kBackY));
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
}

SettingsBoard::~SettingsBoard() = default;

// The button goes into mButtons for touches and drawing; the returned pointer is kept only so that
// TouchBegan can read checked() later.
AlphaButton* SettingsBoard::MakeCheckbox(int id, bool checked, int x, int y)
{
    AlphaButton* b = MakeSwapButton(id, &IMAGE_CHECKBOX, &IMAGE_CHECKBOX_CHECKED, x, y);
    b->setIsCheckbox(true);
    b->setChecked(checked);
    mButtons.AddButton(b);
    return b;
}

Board* SettingsBoard::UpdateF(float step)
{
    mSlide.Update(step);
    const float c = mSlide.Distance();
    // Back has no entry in the list; its offsets are the last argument.
    SlideButtonsAway(mButtons, c,
                     {{kSoundsButton, kBoxesSlideX, 0},
                      {kShadowsButton, kBoxesSlideX, 0},
                      {kResetButton, kResetSlideX, kResetSlideY},
                      {kPrivacyButton, kPrivacySlideX, kPrivacySlideY}},
                     {0, kBackSlideX, kBackSlideY});
    mButtons.UpdateF(step);
    return nullptr;
}

void SettingsBoard::Draw(Graphics* g)
{
    g->DrawImage(IMAGE_BG, 0, 0);
    DrawSlidingHeader(g, mSlide, IMAGE_SETTINGS_HEADER, kHeaderX, kHeaderY);
    // At a distance of 0.5 the labels stand at 231 + 362 = 593; at rest they use kLabelX exactly.
    const int x = mSlide.Still() ? kLabelX : kLabelX + static_cast<int>(kLabelSlide * mSlide.Distance());
    g->DrawImage(IMAGE_SOUNDS_TEXT, x, kSoundsLabelY);
    g->DrawImage(IMAGE_SHADOWS_TEXT, x, kShadowsLabelY);
    mButtons.Draw(g);
}

void SettingsBoard::TouchBegan(int x, int y, unsigned int count)
{
    // The touch goes to the buttons first, because checked() is read below as the state after this
    // touch.
    const int id = mButtons.TouchBegan(x, y, count);
    Board::TouchBegan(x, y, count);
    if (id == kShadowsButton) {
        const bool on = mShadowsBox->checked();
        PlaySound(on ? SOUND_CHECKBOX_ON : SOUND_CHECKBOX_OFF, 0.4f, 0, 1);
        gPlayerProfile.SetShowShadows(on);
    } else if (id == kSoundsButton) {
        const bool on = mSoundsBox->checked();
        // Set before the click is played, so that switching sound on can be heard.
        gPlayerProfile.SetSoundsOn(on);
        // Switching sound off makes no click: there is no sound any more.
        if (on) PlaySound(SOUND_CHECKBOX_ON, 0.4f, 0, 1);
    }
}

// The two switches have no branch here, as TouchBegan has already handled them.
void SettingsBoard::ButtonReleased(int id)
{
    PlaySound(SOUND_WOOD_BUTTON_DOWN, 0.4f, 0, 1);
    if (id == kResetButton)
        AskToReset();
    else if (id == kPrivacyButton)
        OpenPrivacyOptions();
    else if (id == kBackButton)
        Leave();
}

void SettingsBoard::AskToReset()
{
    // The settings wait under the question; Popped brings the answer. The
    // switches are saved first: the question cannot save them if the game
    // ends while it is open.
    mButtons.SetDisabled(true);
    gPlayerProfile.Save();
    PushBoard();
    SetBoard(NewQuestionDialog(&IMAGE_RESET_SCORES_HEADER, &IMAGE_RESET_SCORES, &IMAGE_BUTTONS_2, kDialogResetCel),
             false);
}

void SettingsBoard::OpenPrivacyOptions()
{
    if (UMPManager::ShouldShowPrivacyButton())
        UMPManager::ShowPrivacyOptions();
    else
        OpenURL(FACETFALL_PRIVACY_URL);
}

void SettingsBoard::Leave()
{
    mSlide.SlideOut();
    if (Transition* t = GetTransition()) t->FadeOut(this, 0, 0);
    // Keeps a second press from starting the way out again while the fade runs.
    mButtons.SetDisabled(true);
}

void SettingsBoard::BackButtonPressed()
{
    if (mButtons.IsEnabled()) Leave();
}

void SettingsBoard::MenuButtonPressed() {}

void SettingsBoard::FadeOutCompleted(int)
{
    DeleteOtherResources(false);
    gPlayerProfile.Save();
    // mScoresReset stays true once set, so the options hear of a reset even if the question was
    // asked again and declined.
    PopBoard(mScoresReset ? OptionsBoard::kScoresResetMessage : 0, true);
}

void SettingsBoard::FadeInCompleted(int) {}

void SettingsBoard::Popped(int message)
{
    // Done for every answer, since AskToReset disabled the buttons; a declined question changes
    // nothing else.
    mButtons.SetDisabled(false);
    if (message != kResetConfirmed) return;
    gPlayerProfile.Clear();
    ClearBoardFile();
    mScoresReset = true;
}

// TouchBegan does not call Save itself, so this covers switches touched since the last save.
void SettingsBoard::WillTerminate()
{
    gPlayerProfile.Save();
}
