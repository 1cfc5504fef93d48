#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/FrameStats.h"
#include "platform/InputListener.h"
#include "platform/Renderer.h"
#include "platform/Surface.h"
#include "platform/Viewport.h"

namespace platform {

struct AppSettings {
    int windowWidth = 960;  // a window's size, in the window system's units
    int windowHeight = 640;
    // The picture keeps this aspect on the surface, with bars where the
    // shapes differ; 0 stretches it over the whole surface.
    int aspectWidth = 0;
    int aspectHeight = 0;
    // The colour of the bars, red, green and blue from 0 to 1.
    float barColour[3] = {0, 0, 0};
    // No window and no sound device (a desktop's offscreen GL, dummy audio
    // unless SDL_AUDIODRIVER names another), fixed steps, frames as fast as
    // they come (each finished by the driver before the next), window events
    // ignored.
    bool headless = false;
    // Fixed steps of one frame interval also with a window.
    bool fixedStep = false;
    // Start with the surface over the whole screen, where the port can.
    bool fullscreen = false;
    // Quit after this many frames; 0 runs until the window is closed.
    long maxFrames = 0;
    // How primitives are gathered into draw calls (Renderer.h); the others
    // than the default are for comparison.
    Batching batching = Batching::kReordered;
    // When set, the cost of every frame is written to this file (see
    // FrameStats.h); each frame then waits for GL to finish its drawing.
    std::string statsPath;
    // When set, the start-up's steps (StartupTimeline.h) are written to
    // this file when the run ends.
    std::string timelinePath;
    // Under callgrind started with --instr-atstart=no, only frames first to
    // last (counted from 0) are instrumented, and each writes a profile of
    // its own. -1: none.
    long instrumentFirst = -1;
    long instrumentLast = -1;
};

// The application: the GL surface the port gives, the renderer, the audio
// engine and the frame loop. The game's application object derives from it
// and answers the launch and the moves to the background and back.
//
// The run itself belongs to the port (Run): a desktop polls its window's
// events and loops, a page hands frames to the browser's animation frames,
// a phone's GL surface view calls in for each frame. Each port's run is
// made of the same steps: Launch on its surface, then for every frame its
// input handed to Input() and StepFrame(), moves to the background and back
// through EnterBackground and EnterForeground, and End.
//
// Each frame: the before-update hook, the scene's update and drawing into
// the viewport (while the director animates), the after-draw hook, the
// picture shown. Every end of the run is announced to the application
// before the scene goes.
class App {
public:
    // frame: the number of the frame that runs, from 0.
    using FrameHook = std::function<void(long frame)>;

    App();
    virtual ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Asked once, before the surface and its context are made.
    virtual GLContextAttributes InitGLContextAttrs() { return GLContextAttributes(); }
    // The surface, renderer and audio exist when it is called; false ends
    // the run at once. The surface is not yet the director's GL view: the
    // launch makes it one (Director::SetOpenGLView).
    virtual bool ApplicationDidFinishLaunching() = 0;
    virtual void ApplicationDidEnterBackground() = 0;
    virtual void ApplicationWillEnterForeground() = 0;
    // Once, when the frames have ended, while the scene still runs.
    virtual void ApplicationWillTerminate() {}

    // The port's run: opens its surface, launches and runs frames until
    // quit. 0 after a run, 1 when the surface could not be made or the
    // launch failed. (A page returns once the browser has the frame loop.)
    int Run(const AppSettings& settings);

    // The steps of a run, for the ports.
    //
    // Makes the renderer on the surface (its context current), opens the
    // statistics and the audio, and launches. False: the run cannot start;
    // End() then closes what was opened.
    bool Launch(Surface* surface, const AppSettings& settings);
    // One frame, its step measured from the previous one (or fixed). False
    // when the run is to end after it: a quit, the director ending, the
    // frame limit.
    bool StepFrame();
    // The same at the frame time the host gives (nanoseconds of a monotonic
    // clock, as a phone's frame callback has it): the step is the time since
    // the previous frame's.
    bool StepFrameAt(long long frameTimeNanos);
    // The surface's size changed; it is read again from the surface.
    void SurfaceResized();
    // Ends the run (the termination announced when the launch had
    // succeeded), closes everything and gives the run's exit code.
    int End();

    // The application that runs now, or null.
    static App* Current();

    void SetFrameHooks(FrameHook beforeUpdate, FrameHook afterDraw);
    // Called once when the frames end, while the scene and surface still
    // live, with the number of frames run.
    void SetExitHook(FrameHook atExit) { mAtExit = std::move(atExit); }
    long Frame() const { return mFrame; }
    // What the last finished frame cost; its draw calls are counted also
    // without a stats file.
    const FrameCost& LastFrameCost() const { return mLastCost; }
    // F11 and Alt+Enter: the surface goes fullscreen or back, where the
    // port can; the hook hears of each change. False when nothing changed.
    bool ToggleFullscreen();
    using FullscreenHook = std::function<void(bool fullscreen)>;
    void SetFullscreenHook(FullscreenHook changed) { mFullscreenChanged = std::move(changed); }

    // Ends the run after the frame.
    void Quit() { mQuit = true; }
    bool QuitAsked() const { return mQuit; }
    const AppSettings& Settings() const { return mSettings; }

    // Once each way: a second call in the same direction does nothing. The
    // pointer that is down is lifted before the application leaves.
    void EnterBackground();
    void EnterForeground();
    bool InBackground() const { return mInBackground; }

    // Null before the launch and after the end.
    Surface* GetSurface() const { return mSurface; }
    InputListener& Input() { return mInput; }
    // Where the picture lies on the surface.
    const Viewport& GetViewport() const { return mViewport; }

private:
    // The scene's update and drawing; dt in seconds. True when a picture
    // was drawn, to be shown.
    bool DrawFrame(double dt);
    double NextStep(long long nowNanos);
    void UpdateViewport();
    bool Shortcut(int key, unsigned modifiers);

    AppSettings mSettings;
    Surface* mSurface = nullptr;
    std::unique_ptr<Renderer> mRenderer;
    InputListener mInput;
    Viewport mViewport;
    FrameHook mBeforeUpdate, mAfterDraw, mAtExit;
    FullscreenHook mFullscreenChanged;
    long mFrame = 0;
    long long mLastFrameStart = -1;  // nanoseconds
    // Back from the background: the next step is one frame, not the time away.
    bool mCameBack = false;
    FrameCost mLastCost;
    FrameStatsFile mStats;
    bool mLaunched = false;
    bool mQuit = false;
    bool mInBackground = false;
};

}  // namespace platform
