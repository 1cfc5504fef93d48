#include "platform/InputListener.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/Director.h"
#include "tests/common/RecordingScene.h"

using platform::InputListener;
using platform::WindowMetrics;
using testing_scene::RecordingScene;

namespace {

TEST(TouchConversion, MouseBecomesPixelsFromTheBottomLeft)
{
    struct Case {
        WindowMetrics window;
        int mouseX, mouseY;
        float x, y;
    } cases[] = {
        {{960, 640, 960, 640}, 0, 0, 0, 640},           // top left
        {{960, 640, 960, 640}, 959, 639, 959, 1},       // bottom right pixel
        {{960, 640, 1920, 1280}, 10, 20, 20, 1240},     // high-DPI: twice the pixels
        {{1280, 800, 1280, 800}, 640, 400, 640, 400},   // centre
        {{800, 600, 800, 600}, -30, 700, 0, 0},         // captured outside: kept inside
        {{800, 600, 800, 600}, 900, -5, 800, 600},
    };
    for (const Case& c : cases) {
        float x = -1, y = -1;
        InputListener::MouseToPixels(c.mouseX, c.mouseY, c.window, &x, &y);
        EXPECT_FLOAT_EQ(x, c.x) << c.window.width << "x" << c.window.height << " mouse " << c.mouseX;
        EXPECT_FLOAT_EQ(y, c.y) << c.window.width << "x" << c.window.height << " mouse " << c.mouseY;
    }
}

TEST(TouchConversion, FingerBecomesPixelsFromTheBottomLeft)
{
    struct Case {
        WindowMetrics window;
        float fx, fy;
        float x, y;
    } cases[] = {
        {{1920, 1080, 1920, 1080}, 0.5f, 0.25f, 960, 810},
        {{960, 640, 1920, 1280}, 1.0f, 0.0f, 1920, 1280},
        {{960, 640, 960, 640}, 0.0f, 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        float x = -1, y = -1;
        InputListener::FingerToPixels(c.fx, c.fy, c.window, &x, &y);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(y, c.y);
    }
}

TEST(KeyCodes, BackAndMenuKeys)
{
    struct Case {
        int sdlKey, code;
    } cases[] = {{SDLK_ESCAPE, platform::kKeyBack}, {SDLK_BACKSPACE, platform::kKeyBack},
                 {SDLK_AC_BACK, platform::kKeyBack}, {SDLK_F1, platform::kKeyMenu},
                 {SDLK_MENU, platform::kKeyMenu},    {SDLK_APPLICATION, platform::kKeyMenu},
                 {SDLK_a, 0},                        {SDLK_RETURN, 0},
                 {SDLK_F2, 0}};
    for (const Case& c : cases) EXPECT_EQ(InputListener::KeyCodeForSDLKey(c.sdlKey), c.code) << c.sdlKey;
}

class InputToScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Director::Get().Reset();
        platform::Director::Get().SetWinSizeInPixels(1920, 1280);
        scene = new RecordingScene();
        ASSERT_TRUE(platform::Director::Get().RunWithScene(scene));
        scene->calls.clear();
    }
    void TearDown() override { platform::Director::Get().Reset(); }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.touchId = touch;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }

    // 1920 x 1280 pixels: half a virtual unit a pixel, so every value is exact.
    const WindowMetrics window{1920, 1280, 1920, 1280};
    InputListener input;
    RecordingScene* scene = nullptr;
};

TEST_F(InputToScene, MouseDragArrivesAsOneTouchInVirtualUnits)
{
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 5, 5), window);  // no button down: no touch
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 0, 1280), window);
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 960, 640), window);
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 1920, 0), window);
    EXPECT_EQ(scene->Touches(), (std::vector<std::string>{"began 0 640", "moved 480 320", "ended 960 0"}));
}

TEST_F(InputToScene, OtherButtonsAndMiceMadeFromFingersAreNotTouches)
{
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), window);
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), window);
    input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), window);
    EXPECT_TRUE(scene->Touches().empty());
    EXPECT_FALSE(input.IsTouchDown());
}

TEST_F(InputToScene, OneFingerAtATime)
{
    input.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), window);
    input.HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f), window);    // ignored
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), window);       // ignored
    input.HandleEvent(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.5f), window);   // ignored
    input.HandleEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), window);
    input.HandleEvent(Finger(SDL_FINGERUP, 8, 0.8f, 0.5f), window);       // ignored
    input.HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.75f), window);
    input.HandleEvent(Finger(SDL_FINGERDOWN, 8, 1.0f, 1.0f), window);     // now it counts
    EXPECT_EQ(scene->Touches(),
              (std::vector<std::string>{"began 240 320", "moved 480 320", "ended 480 480", "began 960 640"}));
}

TEST_F(InputToScene, CancelLiftsTheTouchAtItsLastPoint)
{
    input.TouchBegan(InputListener::kMousePointer, 960, 640);
    input.TouchMoved(InputListener::kMousePointer, 1920, 1280);
    input.CancelTouch();
    input.CancelTouch();  // nothing is down any more
    EXPECT_EQ(scene->Touches(), (std::vector<std::string>{"began 480 320", "moved 960 0", "ended 960 0"}));
}

TEST_F(InputToScene, KeysArriveOnReleaseOnly)
{
    input.HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE), window);
    EXPECT_TRUE(scene->calls.empty());
    input.HandleEvent(Key(SDL_KEYUP, SDLK_ESCAPE), window);
    input.HandleEvent(Key(SDL_KEYUP, SDLK_q), window);
    input.HandleEvent(Key(SDL_KEYUP, SDLK_F1), window);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"key 6", "key 18"}));
}

TEST(InputWithoutScene, IsDropped)
{
    platform::Director::Get().Reset();
    InputListener input;
    input.TouchBegan(InputListener::kMousePointer, 1, 1);
    input.KeyReleased(platform::kKeyBack);
    EXPECT_TRUE(input.IsTouchDown());
    input.TouchEnded(InputListener::kMousePointer, 1, 1);
    EXPECT_FALSE(input.IsTouchDown());
}

}  // namespace
