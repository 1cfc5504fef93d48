#pragma once

#include "base/LinkedList.h"

class AlphaButton;
class Graphics;

// A screen's group of buttons. The screen forwards its touches here and reads
// back the id of the button concerned: TouchEnded's id is a click,
// TouchBegan's id is a check-box toggle, and the ids from TouchBegan and
// TouchMoved of a slider are changes of its value. The group also updates and
// draws its buttons, in insertion order (later buttons on top, and later
// buttons win a touch where they overlap).
//
// Zones are buttons for several fingers at once: each is pressed while some
// touch is over it, independently of the one active button.
class AlphaButtonManager {
public:
    AlphaButtonManager();
    ~AlphaButtonManager();
    AlphaButtonManager(const AlphaButtonManager&) = delete;
    AlphaButtonManager& operator=(const AlphaButtonManager&) = delete;

    // The group takes ownership.
    void AddButton(AlphaButton* b);
    void AddZone(AlphaButton* b);

    AlphaButton* GetButton(int id) const;
    bool HasButton(AlphaButton* b) const;
    bool HasButton(int id) const;
    void Remove(AlphaButton* b, bool destroy);
    void Remove(int id, bool destroy);
    void Clear();

    void SetDisabled(bool disabled);
    bool IsEnabled() const { return !mDisabled; }
    // Forgets the button the current touch pressed.
    void Abort();
    void DisableAll();
    void EnableAll();

    int TouchBegan(int x, int y, unsigned int touch);
    int TouchMoved(int x, int y, unsigned int touch);
    int TouchEnded(int x, int y, unsigned int touch);
    // The active button's id: 0 while disabled, with no active button, or
    // when mustBePressed and the finger is not on it.
    int ButtonTouched(bool mustBePressed) const;

    void UpdateF(float step);
    void Draw(Graphics* g);

    void MoveButtons(int dx, int dy);
    // Spreads the buttons' centres about (cx, cy) by the factors.
    void ExpandButtons(float cx, float cy, float fx, float fy);
    // Points t at the first button; false when there is none.
    bool GetButtonTraverser(Traverser<AlphaButton*>& t) const;

    AlphaButton* ActiveButton() const { return mActive; }
    int ButtonCount() const { return mButtons.Count(); }

private:
    // Puts the active button back to normal, unless it is a check box,
    // whose toggle the screen has already heard about.
    void releaseActive();
    void touchZonesBegan(int x, int y, unsigned int touch);
    void touchZonesMoved(int x, int y, unsigned int touch);
    void touchZonesEnded(unsigned int touch);
    // Starts a drag on slider b, with the knob jumping under the finger.
    int grabSliderTrack(AlphaButton* b, int x, int y);

    LinkedList<AlphaButton*> mButtons;
    LinkedList<AlphaButton*> mZones;
    AlphaButton* mActive;
    int mGrabOffset;
    bool mDisabled;
};

// f(button) for every button of the group, in its order.
template <typename F>
void ForEachButton(const AlphaButtonManager& buttons, F f)
{
    Traverser<AlphaButton*> t;
    if (!buttons.GetButtonTraverser(t)) return;
    do f(t.Value());
    while (t.Next());
}
