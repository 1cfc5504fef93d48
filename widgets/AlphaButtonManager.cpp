/*
 * Routes touches to a screen's buttons and returns the id of the button concerned, or 0 for none.
 * One button at a time is active: TouchBegan picks it, TouchMoved drags it or tracks whether the
 * finger is still over it, and TouchEnded settles the result and lets it go. mActive and, for
 * sliders, mGrabOffset carry the press between those calls. Zones run beside this, each
 * remembering the touch that holds it.
 */
#include "widgets/AlphaButtonManager.h"

#include "graphics/PCImage.h"
#include "widgets/AlphaButton.h"

namespace {

// Size of the knob picture used to find a slider's track: the normal image's
// cel, or the button itself while no picture is loaded.
int KnobWidth(const AlphaButton* b, int state)
{
    PCImage** slot = b->imageSlot(state);
    if (slot && *slot) return (*slot)->GetCelWidth(0);
    return b->width();
}

int KnobHeight(const AlphaButton* b, int state)
{
    PCImage** slot = b->imageSlot(state);
    if (slot && *slot) return (*slot)->GetCelHeight(0);
    return b->height();
}

// The knob's near edge travels the slider length, so the track is longer by one knob. With x 100,
// length 200 and a knob 30 wide, px from 100 to 329 is on it.
bool OnTrack(const AlphaButton* b, int px, int py)
{
    int w = KnobWidth(b, AlphaButton::kNormal);
    int h = KnobHeight(b, AlphaButton::kNormal);
    int length = b->sliderLength();
    if (b->sliderKind() == AlphaButton::kHorizontalSlider)
        return b->x() <= px && px < b->x() + length + w && b->y() <= py && py < b->y() + h;
    return b->x() <= px && px < b->x() + w && b->y() <= py && py < b->y() + length + h;
}

}  // namespace

AlphaButtonManager::AlphaButtonManager() : mActive(nullptr), mGrabOffset(0), mDisabled(false) {}

AlphaButtonManager::~AlphaButtonManager()
{
    Clear();
}

void AlphaButtonManager::AddButton(AlphaButton* b)
{
    mButtons.Append(b);
}
void AlphaButtonManager::AddZone(AlphaButton* b)
{
    mZones.Append(b);
}

// Searches mButtons only, so a zone is not found by its id. Of several buttons sharing an id, the
// first added wins.
AlphaButton* AlphaButtonManager::GetButton(int id) const
{
    for (Traverser<AlphaButton*> t(mButtons); t.Valid(); t.Next())
        if (t.Value()->id() == id) return t.Value();
    return nullptr;
}

bool AlphaButtonManager::HasButton(AlphaButton* b) const
{
    return mButtons.Contains(b);
}
bool AlphaButtonManager::HasButton(int id) const
{
    return GetButton(id) != nullptr;
}

void AlphaButtonManager::Remove(AlphaButton* b, bool destroy)
{
    // Whichever button goes, the press is dropped, so mActive cannot be left pointing at a deleted
    // one.
    mActive = nullptr;
    mButtons.Remove(b);
    if (destroy) {
        // A destroyed button must not stay behind as a zone either.
        mZones.Remove(b);
        delete b;
    }
}

void AlphaButtonManager::Remove(int id, bool destroy)
{
    AlphaButton* b = GetButton(id);
    if (b) Remove(b, destroy);
}

void AlphaButtonManager::Clear()
{
    AlphaButton* b = nullptr;
    while (mButtons.PopFirst(&b)) delete b;
    while (mZones.PopFirst(&b)) delete b;
    mActive = nullptr;
    mGrabOffset = 0;
}

// Enabling and disabling.

void AlphaButtonManager::releaseActive()
{
    if (!mActive) return;
    int state = mActive->state();
    // A disabled button keeps its state here; setting it to normal would enable it again.
    if (!mActive->isCheckbox() && (state == AlphaButton::kOver || state == AlphaButton::kPressed))
        mActive->setState(AlphaButton::kNormal);
    mActive = nullptr;
}

void AlphaButtonManager::SetDisabled(bool disabled)
{
    mDisabled = disabled;
    if (disabled) releaseActive();
}

void AlphaButtonManager::Abort()
{
    releaseActive();
}

void AlphaButtonManager::DisableAll()
{
    mButtons.ForEach([](AlphaButton* b) { b->setDisabled(true, 255); });
    mActive = nullptr;
}

void AlphaButtonManager::EnableAll()
{
    mButtons.ForEach([](AlphaButton* b) { b->setDisabled(false, 255); });
}

// Touches.

void AlphaButtonManager::touchZonesBegan(int x, int y, unsigned int touch)
{
    if (touch == 0) return;
    mZones.ForEach([&](AlphaButton* z) {
        // Only a normal zone is taken, so a second finger landing on a held one does not replace
        // the first.
        if (z->state() == AlphaButton::kNormal && z->over(x, y, false)) {
            z->setState(AlphaButton::kPressed);
            z->setZoneTouch(touch);
        }
    });
}

void AlphaButtonManager::touchZonesMoved(int x, int y, unsigned int touch)
{
    if (touch == 0) return;
    mZones.ForEach([&](AlphaButton* z) {
        if (z->state() == AlphaButton::kDisabled) return;
        // A finger moving over a zone becomes its holder. If touch 1 holds it and touch 2 slides
        // in, the holder is 2, and lifting touch 1 next leaves the zone pressed.
        bool under = z->over(x, y, false);
        if (z->zoneTouch() == touch && !under) {
            z->setState(AlphaButton::kNormal);
            z->setZoneTouch(0);
        } else if (z->zoneTouch() != touch && under) {
            z->setState(AlphaButton::kPressed);
            z->setZoneTouch(touch);
        }
    });
}

void AlphaButtonManager::touchZonesEnded(unsigned int touch)
{
    if (touch == 0) return;
    mZones.ForEach([&](AlphaButton* z) {
        if (z->state() != AlphaButton::kDisabled && z->zoneTouch() == touch) {
            z->setState(AlphaButton::kNormal);
            z->setZoneTouch(0);
        }
    });
}

int AlphaButtonManager::grabSliderTrack(AlphaButton* b, int x, int y)
{
    // Halving toward zero, as the knob's grab point is its centre.
    if (b->sliderKind() == AlphaButton::kHorizontalSlider) {
        // Later moves keep the finger at the knob's middle. With x 100, a knob 20 wide and a touch
        // at 160, the position is 50 and the grab offset -10; moving to 170 gives 70 - 10 = 60.
        int half = KnobWidth(b, AlphaButton::kOver) / 2;
        b->setSliderPosition((x - b->x()) - half);
        mGrabOffset = -half;
    } else {
        int half = KnobHeight(b, AlphaButton::kOver) / 2;
        b->setSliderPosition((y - b->y()) - half);
        mGrabOffset = -half;
    }
    mActive = b;
    b->setState(AlphaButton::kPressed);
    return b->id();
}

int AlphaButtonManager::TouchBegan(int x, int y, unsigned int touch)
{
    if (mDisabled) return 0;
    // Zones come before the mActive test, so further fingers can press them while a button is
    // held.
    touchZonesBegan(x, y, touch);
    if (mActive) return 0;

    // The loop runs to its end so that the last match wins. A direct hit beats a slider's track,
    // even one added later.
    AlphaButton* hit = nullptr;
    AlphaButton* track = nullptr;
    for (Traverser<AlphaButton*> t(mButtons); t.Valid(); t.Next()) {
        AlphaButton* b = t.Value();
        if (b->over(x, y, false))
            hit = b;
        else if (b->isSlider() && !b->disabled() && OnTrack(b, x, y))
            track = b;
    }
    if (!hit) return track ? grabSliderTrack(track, x, y) : 0;

    // For a slider at x 100 with position 30, a touch at 110 stores (100 - 110) + 30 = 20. A move
    // to 125 then gives 25 + 20 = 45, so the knob moves the same 15 as the finger.
    mActive = hit;
    if (hit->isCheckbox()) {
        hit->setState(hit->state() == AlphaButton::kPressed ? AlphaButton::kNormal : AlphaButton::kPressed);
    } else {
        // A slider's knob stays where it is under the finger.
        if (hit->sliderKind() == AlphaButton::kHorizontalSlider)
            mGrabOffset = (hit->x() - x) + hit->sliderPosition();
        else if (hit->sliderKind() == AlphaButton::kVerticalSlider)
            mGrabOffset = (hit->y() - y) + hit->sliderPosition();
        hit->setState(AlphaButton::kPressed);
    }
    return hit->id();
}

int AlphaButtonManager::TouchMoved(int x, int y, unsigned int touch)
{
    if (mDisabled) return 0;
    touchZonesMoved(x, y, touch);
    if (!mActive) return 0;

    if (mActive->isSlider()) {
        // Not clamped while dragging; the release stores the clamped value.
        if (mActive->sliderKind() == AlphaButton::kHorizontalSlider)
            mActive->setSliderPosition((x - mActive->x()) + mGrabOffset);
        else
            mActive->setSliderPosition((y - mActive->y()) + mGrabOffset);
        return mActive->id();
    }
    if (mActive->isCheckbox()) return 0;
    // Sliding off releases the press; sliding back presses again.
    if (mActive->over(x, y, false)) {
        mActive->setState(AlphaButton::kPressed);
        return mActive->id();
    }
    mActive->setState(AlphaButton::kNormal);
    return 0;
}

int AlphaButtonManager::TouchEnded(int, int, unsigned int touch)
{
    if (mDisabled) return 0;
    touchZonesEnded(touch);
    if (!mActive) return 0;

    int result = 0;
    if (!mActive->isCheckbox()) {
        if (mActive->isSlider()) mActive->correctSlider();
        // Only a finger still on the button at its last event clicks it.
        if (mActive->state() == AlphaButton::kPressed) result = mActive->id();
        mActive->setState(AlphaButton::kNormal);
    }
    mActive = nullptr;
    return result;
}

// A check box just toggled off is active but in the normal state, so mustBePressed gives 0 for it.
int AlphaButtonManager::ButtonTouched(bool mustBePressed) const
{
    if (mDisabled || !mActive) return 0;
    if (mustBePressed && mActive->state() != AlphaButton::kPressed) return 0;
    return mActive->id();
}

// Frame update, drawing and layout.

void AlphaButtonManager::UpdateF(float step)
{
    // Zones are left out here, as in Draw, MoveButtons and ExpandButtons.
    mButtons.ForEach([step](AlphaButton* b) { b->updateF(step); });
}

void AlphaButtonManager::Draw(Graphics* g)
{
    mButtons.ForEach([g](AlphaButton* b) {
        if (b->letManagerDraw()) b->draw(g);
    });
}

void AlphaButtonManager::MoveButtons(int dx, int dy)
{
    mButtons.ForEach([dx, dy](AlphaButton* b) { b->move(dx, dy); });
}

void AlphaButtonManager::ExpandButtons(float cx, float cy, float fx, float fy)
{
    mButtons.ForEach([=](AlphaButton* b) {
        // Centres are spread and sizes kept. A button at x 100, 40 wide, has its centre at 120;
        // with cx 160 and fx 1.5 that goes to 100, so x becomes 80.
        int centreX = b->x() + b->width() / 2;
        int centreY = b->y() + b->height() / 2;
        int newX = static_cast<int>((centreX - cx) * fx + cx);
        int newY = static_cast<int>((centreY - cy) * fy + cy);
        b->setPosition(newX - b->width() / 2, newY - b->height() / 2);
    });
}

bool AlphaButtonManager::GetButtonTraverser(Traverser<AlphaButton*>& t) const
{
    t.Reset(mButtons);
    return t.Valid();
}
