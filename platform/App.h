#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/FrameStats.h"
#include "platform/InputListener.h"
#include "platform/Window.h"

namespace platform {

class Renderer;

struct AppSettings {
    int windowWidth = 960;   // screen coordinates
    int windowHeight = 640;
    // Offscreen GL, dummy audio (unless SDL_AUDIODRIVER names another),
    // fixed steps, frames as fast as they come (each finished by the driver
    // before the next), window events ignored.
    bool headless = false;
    // Fixed steps of one frame interval also with a window.
    bool fixedStep = false;
    // Quit after this many frames; 0 runs until the window is closed.
    long maxFrames = 0;
    // false draws every primitive with its own draw call, for comparison.
    bool batching = true;
    // When set, the cost of every frame is written to this file (see
    // FrameStats.h); each frame then waits for GL to finish its drawing.
    std::string statsPath;
    // Under callgrind started with --instr-atstart=no, only frames first to
    // last (counted from 0) are instrumented, and each writes a profile of
    // its own. -1: none.
    long instrumentFirst = -1;
    long instrumentLast = -1;
};

// The application: the window and its GL context, the renderer, the audio
// engine and the frame loop. The game's application object derives from it
// and answers the launch and the moves to the background and back.
//
// Each frame: events (input to the running scene, window and life-cycle
// events), the before-update hook, the scene's update and drawing (while the
// director animates), the after-draw hook, the picture shown. The window
// being minimised or losing focus sends the application to the background,
// restoring or focusing it brings it back; closing it quits. Every end of the
// run is announced to the application before the scene goes.
class App {
public:
    // frame: the number of the frame that runs, from 0.
    using FrameHook = std::function<void(long frame)>;

    App();
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Asked once, before the window and its context are made.
    virtual GLContextAttributes InitGLContextAttrs() { return GLContextAttributes(); }
    // The window, renderer and audio exist when it is called; false ends
    // the run at once. The window is not yet the director's GL view: the
    // launch makes it one (Director::SetOpenGLView).
    virtual bool ApplicationDidFinishLaunching() = 0;
    virtual void ApplicationDidEnterBackground() = 0;
    virtual void ApplicationWillEnterForeground() = 0;
    // Once, when the frames have ended, while the scene still runs.
    virtual void ApplicationWillTerminate() {}

    // Opens everything, launches and runs frames until quit. 0 after a run,
    // 1 when the window could not open or the launch failed.
    int Run(const AppSettings& settings);

    // The application that runs now, or null.
    static App* Current();

    void SetFrameHooks(FrameHook beforeUpdate, FrameHook afterDraw);
    // Called once when the frames end, while the scene and window still
    // live, with the number of frames run.
    void SetExitHook(FrameHook atExit) { mAtExit = std::move(atExit); }
    long Frame() const { return mFrame; }
    // What the last finished frame cost; its draw calls are counted also
    // without a stats file.
    const FrameCost& LastFrameCost() const { return mLastCost; }
    // Ends the run after the frame.
    void Quit() { mQuit = true; }

    // Once each way: a second call in the same direction does nothing. The
    // pointer that is down is lifted before the application leaves.
    void EnterBackground();
    void EnterForeground();
    bool InBackground() const { return mInBackground; }

    Window& GetWindow() { return mWindow; }
    InputListener& Input() { return mInput; }
    WindowMetrics Metrics() const;

private:
    bool Open();
    void Close();
    void PollEvents();
    void HandleWindowEvent(int windowEvent);
    void WindowResized();
    // One frame; dt in seconds. True when a picture was drawn, to be shown.
    bool RunFrame(double dt);
    void WaitForNextFrame(unsigned long long frameStart);

    AppSettings mSettings;
    Window mWindow;
    std::unique_ptr<Renderer> mRenderer;
    InputListener mInput;
    FrameHook mBeforeUpdate, mAfterDraw, mAtExit;
    long mFrame = 0;
    FrameCost mLastCost;
    FrameStatsFile mStats;
    bool mQuit = false;
    bool mInBackground = false;
};

}  // namespace platform
