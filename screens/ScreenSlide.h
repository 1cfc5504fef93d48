#pragma once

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
