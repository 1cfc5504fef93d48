#pragma once

#include <initializer_list>

class AlphaButtonManager;
class Graphics;
class PCImage;

// The slide of the options family of screens: their buttons slide in when
// the screen opens and out when it leaves, over 0.03 of the way per step,
// while the header zooms in from twice its size and fades in.
struct ScreenSlide {
    enum State { kStill = 0, kSlidingIn = 1, kSlidingOut = 2 };

    int mSlideState = kSlidingIn;
    float mSlideProgress = 0;  // 0 off screen .. 1 in place

    void Update(float step);
    bool Still() const { return mSlideState == kStill; }
    void SlideIn() { mSlideState = kSlidingIn; }
    void SlideOut() { mSlideState = kSlidingOut; }
    // How far things still are from their places: 1 off screen, 0 there.
    float Distance() const;
    // Opacity of what fades in with the slide, 0..255.
    int Alpha() const;
};

// The header at (x, y): while the screen slides, zoomed by (2c + 1) about
// the screen centre and faded, c being the slide's distance.
void DrawSlidingHeader(Graphics* g, const ScreenSlide& slide, PCImage* header, int x, int y);

// Where one button of a sliding screen goes when the screen is out: (x, y)
// from its place at a distance of 1.
struct SlideAway {
    int id;
    float x, y;
};

// Offsets every button by its entry's way out times the distance c; a button
// not listed takes the way of others.
void SlideButtonsAway(const AlphaButtonManager& buttons, float c, std::initializer_list<SlideAway> listed,
                      SlideAway others);
