/*
 * Keeps an ordered log of strings, one entry for each callback, which a test reads back whole or
 * through the filters. Update steps go into a parallel list, so the nth step belongs to the nth
 * "update". The size taken in init, and replaced when the window changes, scales the touches that
 * come after it.
 */
#pragma once

// A scene that writes down every call the platform makes, converting touches
// to virtual units the way the game's scene does (truncate the pixel, scale
// to 960 x 640, truncate; y counted down from the top).

#include <string>
#include <vector>

#include "platform/Director.h"
#include "platform/Scene.h"

namespace testing_scene {

class RecordingScene : public platform::Scene {
public:
    explicit RecordingScene(bool initSucceeds = true, int* deletions = nullptr)
        : mInitSucceeds(initSucceeds), mDeletions(deletions)
    {}
    ~RecordingScene() override
    {
        // The counter belongs to the caller and must outlive the scene; it can still be read once
        // the scene is gone.
        if (mDeletions) ++*mDeletions;
    }

    bool init() override
    {
        platform::Size size = platform::Director::Get().GetWinSizeInPixels();
        width = static_cast<int>(size.width);
        height = static_cast<int>(size.height);
        calls.push_back("init");
        // The size and the log entry are kept even when this reports failure.
        return mInitSucceeds;
    }
    void update(float dt) override
    {
        steps.push_back(dt);
        calls.push_back("update");
    }
    void draw(const platform::Mat4&) override { calls.push_back("draw"); }
    bool onTouchBegan(float x, float y) override
    {
        Touch("began", x, y);
        return true;
    }
    void onTouchMoved(float x, float y) override { Touch("moved", x, y); }
    void onTouchEnded(float x, float y) override { Touch("ended", x, y); }
    void onKeyReleased(int keyCode) override { calls.push_back("key " + std::to_string(keyCode)); }
    void onKeyPressed(int key, unsigned modifiers, bool repeat) override
    {
        calls.push_back("press " + std::to_string(key) + " " + std::to_string(modifiers) + (repeat ? " repeat" : ""));
    }
    void appDidEnterBackground() override { calls.push_back("background"); }
    void appWillEnterForeground() override { calls.push_back("foreground"); }
    void appWillTerminate() override { calls.push_back("will terminate"); }
    void windowSizeChanged(int w, int h) override
    {
        width = w;
        height = h;
        calls.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
    }

    // The touch calls only, as "began 480 320".
    std::vector<std::string> Touches() const
    {
        std::vector<std::string> t;
        // rfind limited to position 0 is a prefix test.
        for (const std::string& c : calls)
            if (c.rfind("began", 0) == 0 || c.rfind("moved", 0) == 0 || c.rfind("ended", 0) == 0) t.push_back(c);
        return t;
    }
    int Count(const std::string& call) const
    {
        int n = 0;
        // Whole entries must match: "press 13 0" does not count "press 13 0 repeat".
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    std::vector<float> steps;
    int width = 0, height = 0;

private:
    void Touch(const char* what, float x, float y)
    {
        // In a 480 x 320 window a touch at (100.7, 50.2) becomes 100 * 2 = 200 and (320 - 50) * 2
        // = 540. Before a size is known both are -1, which also avoids dividing by zero.
        int vx = width > 0 ? static_cast<int>(static_cast<int>(x) * (960.0f / width)) : -1;
        int vy = height > 0 ? static_cast<int>((height - static_cast<int>(y)) * (640.0f / height)) : -1;
        calls.push_back(std::string(what) + " " + std::to_string(vx) + " " + std::to_string(vy));
    }

    bool mInitSucceeds;
    int* mDeletions;
};

}  // namespace testing_scene
