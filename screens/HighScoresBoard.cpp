/*
 * Shows the player's total score and name, and hands finished addresses to the browser. The
 * constructor loads resources, then buttons, score and name; after that UpdateF only advances the
 * rolling score and the header's slide, and Draw reads the result. Leaving runs in stages: Leave
 * disables the buttons, starts the fade and sends the header out, and FadeOutCompleted releases
 * the resources and pops the screen. Disabled buttons double as the sign that a dialog or a fade
 * is in progress.
 */
#include "screens/HighScoresBoard.h"

#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/Transition.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "motion/QuadraticBezierCurve.h"
#include "services/DeviceBridge.h"
#include "storage/PlayerProfile.h"
#include "storage/TextUtils.h"
#include "storage/Utf8.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/ButtonMakers.h"

namespace {

// The layout, in virtual units. The header on top; "Your high score" with
// the score beside it, the player's name label and its field below; View
// and Submit side by side under them, Back at the foot.
constexpr int kHeaderX = 83, kHeaderY = 69;
constexpr int kScoreLabelX = 63, kScoreLabelY = 176;
constexpr int kScoreX = 456, kScoreY = 214;
constexpr int kNameLabelX = 152, kNameLabelY = 252;
constexpr int kFieldX = 434, kFieldY = 245;
constexpr int kViewX = 130, kSubmitX = 506, kLinkButtonsY = 330;
constexpr int kBackX = 317, kBackY = 480;
// The name within its field: 24 in from the left and 10 down, clipped 32
// before the field's right edge.
constexpr int kNameInsetX = 24, kNameInsetY = 10, kNameClipRight = 32;

// One step of the rolling score every this many update steps.
constexpr float kFlipInterval = 10;
// Header progress per update step: with a step of 1 the way from 0 to 1 takes 34 updates, the last
// one clamped from 1.02.
constexpr float kHeaderSpeed = 0.03f;
constexpr float kButtonVolume = 0.4f;

// The name field stays where it is when pressed.
AlphaButton* MakeField(int id, PCImage** image, int x, int y)
{
    AlphaButton* b = MakePictureButton(id, image, x, y);
    b->setPressedOffset(0, 0);
    return b;
}

}  // namespace

// The shown score starts at 0 so that it visibly climbs to the total, and the header starts in
// state 1, sliding in.
HighScoresBoard::HighScoresBoard() : mScore(0), mShownScore(0), mFlipTimer(0), mHeaderState(1), mHeaderLevel(0), mName()
{
    LoadOtherResources(false);
    LoadHighScoresResources(false);
    CreateButtons();
    if (GetTransition()) GetTransition()->FadeIn(this, 0);
    mScore = gPlayerProfile.TotalScore();
    LoadHighScoreName(mName);
}

HighScoresBoard::~HighScoresBoard() = default;

void HighScoresBoard::CreateButtons()
{
    mButtons.AddButton(MakePictureButton(kSubmitButton, &IMAGE_HS_SUBMIT_BUTTON, kSubmitX, kLinkButtonsY));
    mButtons.AddButton(MakePictureButton(kViewButton, &IMAGE_HS_VIEW_BUTTON, kViewX, kLinkButtonsY));
    mButtons.AddButton(MakeField(kNameField, &IMAGE_HS_TEXTBOX, kFieldX, kFieldY));
    AlphaButton* back = MakePictureButton(kBackButton, &IMAGE_BUTTONS_1, kBackX, kBackY);
    back->setCel(AlphaButton::kNormal, 0, 2, true);
    mButtons.AddButton(back);
}

Board* HighScoresBoard::UpdateF(float step)
{
    mFlipTimer += step;
    // The remainder stays in the timer, so uneven steps keep the pace: a step of 25 from zero
    // flips twice and leaves 5.
    while (mFlipTimer >= kFlipInterval) {
        mFlipTimer -= kFlipInterval;
        mShownScore = numberFlip(mShownScore, mScore);
    }

    // States: 0 still, 1 coming in, 2 going out. Going out stops at level 0 but keeps state 2,
    // because state 0 would draw the header at full size again.
    if (mHeaderState == 1) {
        mHeaderLevel += kHeaderSpeed * step;
        if (mHeaderLevel >= 1) {
            mHeaderLevel = 1;
            mHeaderState = 0;
        }
    } else if (mHeaderState == 2) {
        mHeaderLevel -= kHeaderSpeed * step;
        if (mHeaderLevel < 0) mHeaderLevel = 0;
    }

    mButtons.UpdateF(step);
    return nullptr;
}

void HighScoresBoard::Draw(Graphics* g)
{
    g->DrawImage(IMAGE_BG, 0, 0);
    DrawHeader(g);
    g->DrawImage(IMAGE_HS_YOUR_HIGH_SCORE, kScoreLabelX, kScoreLabelY);

    char score[kTsPrintSize];
    tsPrint(score, mShownScore, ',');
    g->SetColor(255, 255, 255, 255);
    g->SetFont(FONT_BIG);
    g->WriteString(score, kScoreX, kScoreY, 0, -1);

    g->DrawImage(IMAGE_HS_PLAYER_NAME, kNameLabelX, kNameLabelY);
    mButtons.Draw(g);
    DrawName(g);
}

void HighScoresBoard::DrawHeader(Graphics* g)
{
    if (mHeaderState == 0) {
        g->DrawImage(IMAGE_HS_HEADER, kHeaderX, kHeaderY);
        return;
    }
    const float alpha = QuadraticBezierCurve1D::zeroToOne(mHeaderLevel) * 255;
    // A curve value of 0.5 gives scale 2, a value of 1 gives 3. Scaling is about the screen's
    // centre, so the header also moves outwards as it grows.
    const float scale = 1 + 2 * QuadraticBezierCurve1D::oneToZero(mHeaderLevel);
    g->SetColorizeImages(true);
    g->SetColor(255, 255, 255, static_cast<uint8_t>(alpha));
    g->SetScale(scale, scale, GetWidth() / 2.0f, GetHeight() / 2.0f);
    g->DrawImage(IMAGE_HS_HEADER, kHeaderX, kHeaderY);
    g->ResetScale();
    g->SetColorizeImages(false);
    g->SetColor(255, 255, 255, 255);
}

// Runs after the buttons are drawn, so the text lies on top of its field. Only a local copy is
// converted for the font; mName stays UTF-8 for saving and submitting.
void HighScoresBoard::DrawName(Graphics* g)
{
    AlphaButton* field = mButtons.GetButton(kNameField);
    if (mName[0] == '\0' || !field) return;
    char shown[kHighScoreNameSize];
    UTF8ToExtendedASCII(mName, shown, sizeof shown);
    g->SetColor(255, 255, 255, 255);
    g->SetFont(FONT_FULL);
    // The clip is measured from the field's left edge, not from the text: a field 300 wide at 434
    // clips at 702, while the text starts at 458.
    g->SetClipRect(field->x(), 0, field->width() - kNameClipRight, GetHeight());
    g->WriteString(shown, field->x() + kNameInsetX, field->y() + kNameInsetY, 0, -1);
    g->ClearClipRect();
}

void HighScoresBoard::ButtonReleased(int id)
{
    PlaySound(SOUND_WOOD_BUTTON_DOWN, kButtonVolume, 0, 1);
    char url[kHighScoreURLSize];
    switch (id) {
        case kNameField:
            // No second request can start while the dialog is open.
            mButtons.SetDisabled(true);
            ShowInputDialog(this, kNameInputID, "Enter your name", mName);
            break;
        case kViewButton:
            if (HighScoreListURL(url, GetUniqueID())) OpenURL(url);
            break;
        case kSubmitButton:
            // Needs a name, and sends mScore rather than the rolling number, so submitting early
            // still gives the full total.
            if (mName[0] != '\0' && HighScoreSubmitURL(url, GetUniqueID(), mScore, mName, GetCountryCode()))
                OpenURL(url);
            break;
        case kBackButton:
            Leave();
            break;
        default:
            break;
    }
}

void HighScoresBoard::Leave()
{
    mButtons.SetDisabled(true);
    if (GetTransition()) GetTransition()->FadeOut(this, kLeaveMessage, 0);
    mHeaderState = 2;
}

void HighScoresBoard::BackButtonPressed()
{
    // Ignored while the name dialog is open or the screen is already fading, so a fade cannot be
    // started twice.
    if (mButtons.IsEnabled()) Leave();
}

void HighScoresBoard::MenuButtonPressed() {}

void HighScoresBoard::InputEnded(int, const char* text)
{
    // Comes before the null check so that a cancelled dialog also gives the buttons back.
    mButtons.SetDisabled(false);
    if (!text) return;  // cancelled: the old name stays
    CopyHighScoreName(mName, text);
    SaveHighScoreName(mName);
}

void HighScoresBoard::FadeOutCompleted(int)
{
    DeleteOtherResources(false);
    DeleteHighScoresResources(false);
    PopBoard(0, true);
}

// Undoes Leave and FadeOutCompleted, loading just the sets that are absent. The header continues
// from its current level, and the score is not read again.
void HighScoresBoard::Popped(int)
{
    if (!OtherResourcesLoaded()) LoadOtherResources(false);
    if (!HighScoresResourcesLoaded()) LoadHighScoresResources(false);
    if (GetTransition()) GetTransition()->FadeIn(this, 0);
    mButtons.SetDisabled(false);
    mHeaderState = 1;
}
