#pragma once

#include "platform/Scene.h"

namespace testing_scene {

// A small scene that stands in for the game's own in the harness's tests: on a dark background it
// draws a row of colour tiles, a bar that sweeps across once a second, a
// marker on the last touch (yellow while the finger is down, white after)
// and a frame that turns red after the back key and green after the menu
// key. Drawn in the 960 x 640 virtual screen stretched to the window.
class DemoScene : public platform::Scene {
public:
    bool init() override;
    void update(float dt) override;
    void draw(const platform::Mat4& transform) override;
    bool onTouchBegan(float x, float y) override;
    void onTouchMoved(float x, float y) override;
    void onTouchEnded(float x, float y) override;
    void onKeyReleased(int keyCode) override;
    void windowSizeChanged(int pixelWidth, int pixelHeight) override;

private:
    // Window pixels (origin bottom left) to virtual units (origin top left).
    void ToVirtual(float px, float py);

    int mPixelWidth = 0, mPixelHeight = 0;
    float mTime = 0;
    bool mTouched = false, mTouchDown = false;
    int mTouchX = 0, mTouchY = 0;
    int mLastKey = 0;
};

}  // namespace testing_scene
