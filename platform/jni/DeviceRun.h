#pragma once

#include <memory>
#include <string>

#include "platform/jni/DeviceSurface.h"

namespace platform {

class App;

namespace jni {

struct DeviceFolders {
    std::string data;       // the player's files, kept across runs
    std::string cache;      // downloads
    std::string resources;  // the game's pictures, fonts, sounds and levels
};

enum class TouchPhase { kDown, kMove, kUp };

// The game's run on a phone, where the host owns the loop: its activity and
// GL surface view make these calls (the natives of the engine's Java class),
// all on the thread that owns the GL context, which is the game's main
// thread:
//   - Start once, with the folders and the locale; it makes the game's
//     application;
//   - SurfaceCreated whenever a context is new and current, then
//     SurfaceChanged with the surface's size: the first one launches the
//     game, later contexts get every texture and picture drawn into back;
//   - Frame for every frame, at the host's frame time;
//   - the touches, keys, Pause and Resume, LowMemory and ContextLost as
//     they come.
// When the game ends (the player quits) the host is told to finish
// (GameEngine.quit); a game that ended does not start again in the same
// process. Calls that come before the game runs or after it ended are
// ignored.
class DeviceRun {
public:
    static DeviceRun& Get();

    // False when a folder is missing, the game has ended in this process,
    // or the application cannot be made. A start while the game runs (a new
    // activity of the same process) carries on with the running game.
    bool Start(const DeviceFolders& folders, const std::string& locale);
    void SurfaceCreated();
    void SurfaceChanged(int width, int height, float density);
    // False once the game has ended.
    bool Frame(long long frameTimeNanos);

    // x, y in the surface's pixels from its top left, as motion events give
    // them; pointer tells fingers apart, and one at a time plays.
    void Touch(TouchPhase phase, int pointer, float x, float y);
    void CancelTouch();
    // A key by the host's key code; true when the game takes it (the back
    // and menu keys), false for the host to handle.
    bool KeyDown(int hostKey);
    bool KeyUp(int hostKey);

    // The app leaves the foreground (the game saves, audio and frames stop)
    // and comes back. Pause comes while the surface and its context still
    // exist: the pictures drawn into are kept then, in case the context
    // goes.
    void Pause();
    void Resume();
    // The device is short of memory: textures nothing uses are dropped.
    void LowMemory();
    // The context has gone; a new one comes with SurfaceCreated. Without a
    // pause before, the pictures drawn into come back transparent.
    void ContextLost();

    bool Running() const { return mState == kRunning; }
    bool Ended() const { return mState == kEnded; }

private:
    enum State { kNotStarted, kStarted, kRunning, kEnded };

    DeviceRun() = default;
    void LaunchWhenReady();
    void EndGame();

    State mState = kNotStarted;
    std::unique_ptr<App> mApp;
    DeviceSurface mSurface;
    bool mHadContext = false;
};

}  // namespace jni
}  // namespace platform
