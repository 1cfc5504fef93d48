/*
 * Runs the credits screen: it fills a scroller with pictures, lets it run by itself or follow a
 * finger, and draws fades, a header and the Back button over it. Leaving goes in two stages: Leave
 * starts the fade and the slide and disables the buttons, then FadeOutCompleted releases the
 * pictures and pops the screen.
 */
#include "screens/CreditsBoard.h"

#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/Transition.h"
#include "framework/VirtualScreen.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "widgets/AlphaButton.h"
#include "widgets/ButtonMakers.h"

namespace {

// The layout, in virtual units. The credits scroll through a band across the
// screen, under fades at its top and bottom edges; the header above, Back
// below.
constexpr int kBandY = 177, kBandHeight = 279;
constexpr int kFadeX = 200, kTopFadeY = 173, kBottomFadeY = 412;
constexpr int kHeaderY = 69;
constexpr int kBackX = 317, kBackY = 474;
// The scroll: the space after the maker's name, the gaps between pictures
// around topics and people (they overlap a little), and where it starts.
constexpr int kSpaceAfterMaker = 48;
// Added up, a person starts 24 units inside the picture above it, while a topic after a person
// starts 8 below it (-24 + 32). After the maker's name the gap is -24 + 48 + 32 = 56.
constexpr int kBeforeTopic = 32, kAfterTopic = -24, kAfterPerson = -24;
constexpr float kStartAt = -32;
// While the screen slides: Back comes up from 300 below, the credits grow
// from a quarter of their size about the screen's centre.
constexpr float kSlideDown = 300;
constexpr float kScrollShrink = 0.75f;

}  // namespace

CreditsBoard::CreditsBoard() : mDragging(false), mDragLastY(0)
{
    LoadOtherResources(false);
    // This has to come before BuildCredits, which copies the picture pointers into the scroller
    // and measures their heights.
    LoadCreditsResources(false);
    mButtons.AddButton(MakeSheetButton(kBackButton, &IMAGE_BUTTONS_1, 0, 2, kBackX, kBackY));
    BuildCredits();
    if (Transition* t = GetTransition()) t->FadeIn(this, 0);
}

CreditsBoard::~CreditsBoard() = default;

void CreditsBoard::BuildCredits()
{
    CreditScroller& s = mScroller;
    s.AddTopic(IMAGE_CB_KELVANE);
    s.AddSpace(kSpaceAfterMaker);
    s.AddTopic(IMAGE_CB_CONCEPT);
    s.AddPerson(IMAGE_CB_PERSON_3);
    s.AddTopic(IMAGE_CB_PROGRAMMER);
    s.AddPerson(IMAGE_CB_PERSON_2);
    s.AddTopic(IMAGE_CB_GRAPHICS);
    s.AddPerson(IMAGE_CB_PERSON_3);
    s.AddTopic(IMAGE_CB_LEVEL_DESIGN);
    s.AddPerson(IMAGE_CB_PERSON_3);
    s.AddPerson(IMAGE_CB_PERSON_2);
    s.AddTopic(IMAGE_CB_AUDIO);
    s.AddPerson(IMAGE_CB_PERSON_3);
    s.AddTopic(IMAGE_CB_QUALITY);
    s.AddPerson(IMAGE_CB_PERSON_4);
    s.AddPerson(IMAGE_CB_PERSON_1);
    s.AddPerson(IMAGE_CB_PERSON_5);
    s.AddPerson(IMAGE_CB_PERSON_6);
    s.AddPerson(IMAGE_CB_PERSON_7);
    // The pictures overlap their neighbours a little.
    s.SetSpacing(kBeforeTopic, kAfterTopic, kAfterPerson);
    s.SetRect(0, kBandY, kVirtualWidth, kBandHeight);
    s.SetSpeed(kScrollSpeed);
    s.Build();
    // Build leaves the scroll at 279, and this takes it to 247. With the 32 units before a topic,
    // the first picture starts at 177 + 247 + 32 = 456, exactly the lower edge of the band, so it
    // appears without delay.
    s.Move(kStartAt);
}

Board* CreditsBoard::UpdateF(float step)
{
    mSlide.Update(step);
    if (AlphaButton* back = mButtons.GetButton(kBackButton))
        back->setOffset(0, static_cast<int>(kSlideDown * mSlide.Distance()));
    mButtons.UpdateF(step);
    if (!mDragging) mScroller.UpdateF(step);
    return nullptr;
}

void CreditsBoard::Draw(Graphics* g)
{
    g->DrawImage(IMAGE_BG, 0, 0);
    if (mSlide.mSlideState == ScreenSlide::kSlidingOut) {
        // Only sliding out shrinks and fades the credits; in the other states they are drawn at
        // full size. A distance of 0.4 gives a scale of 0.7.
        const float scale = 1 - kScrollShrink * mSlide.Distance();
        g->SetColorizeImages(true);
        g->SetColor(255, 255, 255, static_cast<uint8_t>(mSlide.Alpha()));
        g->SetScale(scale, scale, kVirtualWidth / 2, kVirtualHeight / 2);
        mScroller.Draw(g);
        g->ResetScale();
        g->SetColorizeImages(false);
        g->SetColor(255, 255, 255, 255);
    } else {
        mScroller.Draw(g);
    }
    // The fades go over the credits, so entries melt away at the band's edges instead of being cut
    // off.
    g->DrawImage(IMAGE_CB_TOP_FADE, kFadeX, kTopFadeY);
    g->DrawImage(IMAGE_CB_BOTTOM_FADE, kFadeX, kBottomFadeY);
    if (IMAGE_CB_HEADER)
        DrawSlidingHeader(g, mSlide, IMAGE_CB_HEADER, (kVirtualWidth - IMAGE_CB_HEADER->GetWidth()) / 2, kHeaderY);
    mButtons.Draw(g);
}

void CreditsBoard::TouchBegan(int x, int y, unsigned int count)
{
    Board::TouchBegan(x, y, count);
    // The buttons are asked directly because their answer decides the drag: anything but 0 means a
    // button took the touch, and the credits keep running.
    if (mButtons.TouchBegan(x, y, count) != 0) return;
    mDragging = true;
    mDragLastY = y;
}

void CreditsBoard::TouchMoved(int x, int y, unsigned int count)
{
    ButtonScreen::TouchMoved(x, y, count);
    if (!mDragging) return;
    // Only the change since the last event is passed on: a finger going from 300 to 290 moves the
    // credits up by 10.
    mScroller.Move(static_cast<float>(y - mDragLastY));
    mDragLastY = y;
}

void CreditsBoard::TouchEnded(int x, int y, unsigned int count)
{
    ButtonScreen::TouchEnded(x, y, count);
    mDragging = false;
}

void CreditsBoard::ButtonReleased(int id)
{
    if (id == kBackButton) Leave();
}

void CreditsBoard::Leave()
{
    PlaySound(SOUND_WOOD_BUTTON_DOWN, 0.4f, 0, 1);
    if (Transition* t = GetTransition()) t->FadeOut(this, 0, 0);
    mSlide.SlideOut();
    mButtons.SetDisabled(true);
}

void CreditsBoard::BackButtonPressed()
{
    // Leave disables the buttons, so a second press during the fade does nothing.
    if (mButtons.IsEnabled()) Leave();
}

void CreditsBoard::MenuButtonPressed() {}

void CreditsBoard::FadeOutCompleted(int)
{
    // The pictures are released only now because Draw needs them throughout the fade. The scroller
    // still points to them, so it must not be drawn again.
    DeleteOtherResources(false);
    DeleteCreditsResources(false);
    PopBoard(0, true);
}

void CreditsBoard::FadeInCompleted(int) {}
