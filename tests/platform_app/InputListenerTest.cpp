/*
 * Follows input from SDL events to the touches and keys that a scene receives. The first tests
 * check the conversions alone: mouse and finger positions to pixels counted from the bottom left,
 * and SDL keys to platform keys and engine codes. The fixture then sends hand-made events through
 * HandleSdlInput, or calls InputListener directly, and reads what the running RecordingScene wrote
 * down. The listener finds the scene through the shared Director, so that has to be set up first.
 * Recorded touches are in units of a 960 x 640 picture, with y counted from the top.
 */
#include "platform/InputListener.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/Director.h"
#include "platform/desktop/SdlInput.h"
#include "tests/common/RecordingScene.h"

using platform::InputListener;
using platform::WindowMetrics;
using testing_scene::RecordingScene;

namespace {

TEST(TouchConversion, MouseBecomesPixelsFromTheBottomLeft)
{
    // The mouse is scaled by pixels over window units, then y is turned over: 10, 20 in the
    // doubled window becomes x = 20 and y = 1280 - 40 = 1240. Results are held within the surface,
    // so y = 600 - 700 = -100 becomes 0.
    struct Case {
        WindowMetrics window;
        int mouseX, mouseY;
        float x, y;
    } cases[] = {
        {{960, 640, 960, 640}, 0, 0, 0, 640},          // top left
        {{960, 640, 960, 640}, 959, 639, 959, 1},      // bottom right pixel
        {{960, 640, 1920, 1280}, 10, 20, 20, 1240},    // high-DPI: twice the pixels
        {{1280, 800, 1280, 800}, 640, 400, 640, 400},  // centre
        {{800, 600, 800, 600}, -30, 700, 0, 0},        // captured outside: kept inside
        {{800, 600, 800, 600}, 900, -5, 800, 600},
    };
    for (const Case& c : cases) {
        // No case expects -1, so an output that was left unwritten fails the test.
        float x = -1, y = -1;
        platform::MouseToPixels(c.mouseX, c.mouseY, c.window, &x, &y);
        EXPECT_FLOAT_EQ(x, c.x) << c.window.width << "x" << c.window.height << " mouse " << c.mouseX;
        EXPECT_FLOAT_EQ(y, c.y) << c.window.width << "x" << c.window.height << " mouse " << c.mouseY;
    }
}

TEST(TouchConversion, FingerBecomesPixelsFromTheBottomLeft)
{
    // Fingers come as fractions of the window, so only the pixel size matters: 0.25 down a surface
    // 1080 high is 1080 * 0.75 = 810 from the bottom.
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
        platform::FingerToPixels(c.fx, c.fy, c.window, &x, &y);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(y, c.y);
    }
}

TEST(KeyCodes, SdlKeysBecomePlatformKeysAndTheEngineCodes)
{
    // The mapping is done in two steps. Several platform keys may share one engine code, as Escape
    // and Backspace do, and a key without an engine code gives 0. An SDL key with no platform key,
    // such as F2, becomes kKeyNone.
    struct Case {
        int sdlKey, key, engineCode;
    } cases[] = {
        {SDLK_ESCAPE, platform::kKeyEscape, platform::kKeyBack},
        {SDLK_BACKSPACE, platform::kKeyBackspace, platform::kKeyBack},
        {SDLK_AC_BACK, platform::kKeyDeviceBack, platform::kKeyBack},
        {SDLK_F1, platform::kKeyF1, platform::kKeyMenu},
        {SDLK_MENU, platform::kKeyMenuKey, platform::kKeyMenu},
        {SDLK_APPLICATION, platform::kKeyMenuKey, platform::kKeyMenu},
        {SDLK_a, 'A', 0},
        {SDLK_z, 'Z', 0},
        {SDLK_7, '7', 0},
        {SDLK_RETURN, platform::kKeyEnter, 0},
        {SDLK_KP_ENTER, platform::kKeyEnter, 0},
        {SDLK_PAGEDOWN, platform::kKeyPageDown, 0},
        {SDLK_LEFT, platform::kKeyLeft, 0},
        {SDLK_F2, platform::kKeyNone, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::KeyForSdlKey(c.sdlKey), c.key) << c.sdlKey;
        EXPECT_EQ(platform::EngineKeyCode(platform::KeyForSdlKey(c.sdlKey)), c.engineCode) << c.sdlKey;
    }
    EXPECT_EQ(platform::ModifiersForSdl(KMOD_LCTRL | KMOD_RSHIFT), platform::kModCtrl | platform::kModShift);
    EXPECT_EQ(platform::ModifiersForSdl(KMOD_NONE), 0u);
}

class InputToScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears whatever an earlier test left in the shared director. The size has to be set
        // before the scene is run, because the scene reads it in its init.
        platform::Director::Get().Reset();
        platform::Director::Get().SetWinSizeInPixels(1920, 1280);
        scene = new RecordingScene();
        ASSERT_TRUE(platform::Director::Get().RunWithScene(scene));
        // Drops what starting the scene recorded, so the tests can compare the whole list with the
        // input they sent.
        scene->calls.clear();
    }
    void TearDown() override { platform::Director::Get().Reset(); }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
    {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, and motion and button events lay out their fields differently, so
        // the type decides which member is filled. The button argument is not used for motion.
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
    // x and y are fractions from 0 to 1. The default touch device differs from SDL_MOUSE_TOUCHID,
    // which marks fingers that SDL made from the mouse.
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
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0)
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.keysym.mod = modifiers;
        e.key.repeat = repeat;
        return e;
    }
    void Handle(const SDL_Event& event, const WindowMetrics& metrics)
    {
        platform::HandleSdlInput(event, metrics, input);
    }

    // 1920 x 1280 pixels: half a virtual unit a pixel, so every value is exact.
    const WindowMetrics window{1920, 1280, 1920, 1280};
    InputListener input;
    RecordingScene* scene = nullptr;
};

TEST_F(InputToScene, MouseDragArrivesAsOneTouchInVirtualUnits)
{
    Handle(Mouse(SDL_MOUSEMOTION, 5, 5), window);  // no button down: no touch
    // y = 1280 is the bottom of the window, recorded as 1280 / 2 = 640.
    Handle(Mouse(SDL_MOUSEBUTTONDOWN, 0, 1280), window);
    Handle(Mouse(SDL_MOUSEMOTION, 960, 640), window);
    Handle(Mouse(SDL_MOUSEBUTTONUP, 1920, 0), window);
    EXPECT_EQ(scene->Touches(), (std::vector<std::string>{"began 0 640", "moved 480 320", "ended 960 0"}));
}

// SDL can report one action twice, as a finger and as a mouse. Dropping the made-up copy of either
// kind keeps one touch from arriving as two.
TEST_F(InputToScene, OtherButtonsAndMiceMadeFromFingersAreNotTouches)
{
    Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), window);
    Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), window);
    Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), window);
    EXPECT_TRUE(scene->Touches().empty());
    EXPECT_FALSE(input.IsTouchDown());
}

// The pointer that went down first owns the touch until it is lifted; events from other pointers
// change nothing. Finger 7 begins at 0.25 * 960 = 240 and 0.5 * 640 = 320. Finger 8 counts only
// with a new press after finger 7 is up.
TEST_F(InputToScene, OneFingerAtATime)
{
    Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), window);
    Handle(Finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f), window);   // ignored
    Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100), window);     // ignored
    Handle(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.5f), window);  // ignored
    Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), window);
    Handle(Finger(SDL_FINGERUP, 8, 0.8f, 0.5f), window);  // ignored
    Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.75f), window);
    Handle(Finger(SDL_FINGERDOWN, 8, 1.0f, 1.0f), window);  // now it counts
    EXPECT_EQ(scene->Touches(),
              (std::vector<std::string>{"began 240 320", "moved 480 320", "ended 480 480", "began 960 640"}));
}

TEST_F(InputToScene, CancelLiftsTheTouchAtItsLastPoint)
{
    input.TouchBegan(InputListener::kMousePointer, 960, 640);
    input.TouchMoved(InputListener::kMousePointer, 1920, 1280);
    // CancelTouch takes no position, so the end is reported at the last move, not at the point
    // where the touch began.
    input.CancelTouch();
    input.CancelTouch();  // nothing is down any more
    EXPECT_EQ(scene->Touches(), (std::vector<std::string>{"began 480 320", "moved 960 0", "ended 960 0"}));
}

// A press is recorded as key, modifiers and an optional "repeat"; "key" lines come from releases
// and carry the engine code. Releasing z adds nothing, as it has no such code. F1 is released
// without having been pressed and still arrives.
TEST_F(InputToScene, EveryKeyArrivesPressedAndBackAndMenuAlsoOnRelease)
{
    Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE), window);
    Handle(Key(SDL_KEYUP, SDLK_ESCAPE), window);
    Handle(Key(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL), window);
    Handle(Key(SDL_KEYDOWN, SDLK_z, KMOD_LCTRL, 1), window);
    Handle(Key(SDL_KEYUP, SDLK_z), window);
    Handle(Key(SDL_KEYUP, SDLK_F1), window);
    Handle(Key(SDL_KEYDOWN, SDLK_F2), window);  // a key the game does not know
    EXPECT_EQ(scene->calls,
              (std::vector<std::string>{"press 256 0", "key 6", "press 90 2", "press 90 2 repeat", "key 18"}));
}

// A 1920 x 1280 picture in a 2120 x 1480 surface, 100 pixels of bar on every
// side of it.
TEST_F(InputToScene, TouchesCountFromTheViewportAndNoneStartsOnABar)
{
    input.SetViewport(platform::Viewport{100, 100, 1920, 1280});
    input.TouchBegan(InputListener::kMousePointer, 50, 700);  // on the left bar
    // This point is inside the picture, but the touch was refused when it began, so its later
    // events are dropped too.
    input.TouchMoved(InputListener::kMousePointer, 1060, 740);
    input.TouchEnded(InputListener::kMousePointer, 1060, 740);
    EXPECT_TRUE(scene->Touches().empty()) << "a touch that starts on a bar is dropped whole";
    EXPECT_FALSE(input.IsTouchDown());

    // Positions are taken from the viewport's corner: 1060 - 100 = 960 pixels is 480 units, and
    // 740 - 100 = 640 pixels from the bottom is 320 units from the top.
    input.TouchBegan(InputListener::kMousePointer, 1060, 740);
    input.TouchMoved(InputListener::kMousePointer, 2100, 1470);  // out over the corner: kept at the edge
    input.TouchEnded(InputListener::kMousePointer, 100, 100);
    EXPECT_EQ(scene->Touches(), (std::vector<std::string>{"began 480 320", "moved 960 0", "ended 0 640"}));
}

// A window of 800 x 450 on a screen of twice the pixels: the 1350 x 900
// picture between bars of 125 pixels. The mouse, in the window's units,
// lands on the picture where it points, and a click on a bar is dropped.
TEST_F(InputToScene, AHighDpiWindowWithBarsTakesTheMouseWhereItPoints)
{
    const WindowMetrics highDpi{800, 450, 1600, 900};
    input.SetViewport(platform::FitViewport(1600, 900, 960, 640));
    // SetUp started the scene at 1920 x 1280, so its size is changed by hand to that of the
    // picture; otherwise the touches would be scaled by the wrong size.
    scene->width = 1350;
    scene->height = 900;
    // 30 window units are 60 pixels, short of the 125 where the picture starts. On the other side
    // 790 becomes 1580, past its end at 1475.
    Handle(Mouse(SDL_MOUSEBUTTONDOWN, 30, 225), highDpi);  // the left bar
    Handle(Mouse(SDL_MOUSEBUTTONUP, 30, 225), highDpi);
    Handle(Mouse(SDL_MOUSEBUTTONDOWN, 790, 100), highDpi);  // the right bar
    Handle(Mouse(SDL_MOUSEBUTTONUP, 400, 225), highDpi);
    EXPECT_TRUE(scene->Touches().empty());
    Handle(Mouse(SDL_MOUSEBUTTONDOWN, 400, 225), highDpi);  // the middle
    // 63 units are 126 pixels, one pixel into the picture, which is recorded as 0. Likewise 737
    // gives 1474 - 125 = 1349 pixels, or 959.3 units, recorded as 959.
    Handle(Mouse(SDL_MOUSEMOTION, 63, 0), highDpi);         // the picture's top left
    Handle(Mouse(SDL_MOUSEBUTTONUP, 737, 450), highDpi);    // its bottom right
    EXPECT_EQ(scene->Touches(), (std::vector<std::string>{"began 480 320", "moved 0 0", "ended 959 640"}));
}

// The application's own keys: a key the shortcut takes reaches the scene
// neither going down, nor held, nor coming up; the others pass.
TEST_F(InputToScene, KeysTheShortcutTakesNeverReachTheScene)
{
    // Returning true takes the key. Escape is included because its release would otherwise reach
    // the scene as "key 6".
    input.SetShortcut([](int key, unsigned) { return key == platform::kKeyF11 || key == platform::kKeyEscape; });
    input.KeyPressed(platform::kKeyF11);
    input.KeyPressed(platform::kKeyF11, 0, true);
    input.KeyReleased(platform::kKeyF11);
    input.KeyPressed(platform::kKeyEscape);
    input.KeyReleased(platform::kKeyEscape);
    EXPECT_TRUE(scene->calls.empty());
    input.KeyPressed(platform::kKeyEnter);
    // With the shortcut removed, the same release of Escape gets through, so taking a key earlier
    // does not block it later.
    input.SetShortcut(nullptr);
    input.KeyReleased(platform::kKeyEscape);
    EXPECT_EQ(scene->calls, (std::vector<std::string>{"press 13 0", "key 6"}));
}

// With no scene running there is nobody to deliver to, but the listener still has to keep track of
// whether a touch is down.
TEST(InputWithoutScene, IsDropped)
{
    platform::Director::Get().Reset();
    InputListener input;
    input.TouchBegan(InputListener::kMousePointer, 1, 1);
    // The scene is looked up for keys as well, so this call has to cope with there being none.
    input.KeyReleased(platform::kKeyBack);
    EXPECT_TRUE(input.IsTouchDown());
    input.TouchEnded(InputListener::kMousePointer, 1, 1);
    EXPECT_FALSE(input.IsTouchDown());
}

}  // namespace
