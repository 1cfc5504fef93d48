// The desktop's run of the application: an SDL window (or offscreen GL when
// headless), its events polled at the start of every frame, frames paced to
// the frame interval.
#include <SDL.h>

#include "platform/App.h"
#include "platform/Director.h"
#include "platform/StartupTimeline.h"
#include "platform/desktop/QuitSignals.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/Window.h"

namespace platform {

namespace {

WindowMetrics MetricsOf(const Window& window)
{
    return WindowMetrics{window.Width(), window.Height(), window.PixelWidth(), window.PixelHeight()};
}

// Window and life-cycle events; input goes to the application's listener.
void PollEvents(App& app, Window& window)
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                app.Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                app.EnterBackground();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                app.EnterForeground();
                break;
            case SDL_WINDOWEVENT: {
                const int what = event.window.event;
                if (what == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    window.UpdateSize();
                    app.SurfaceResized();
                    break;
                }
                if (what == SDL_WINDOWEVENT_CLOSE) {
                    app.Quit();
                    break;
                }
                // Headless runs go to the background only when their script says so.
                if (app.Settings().headless) break;
                if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_FOCUS_LOST) app.EnterBackground();
                if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_FOCUS_GAINED) app.EnterForeground();
                break;
            }
            default:
                HandleSdlInput(event, MetricsOf(window), app.Input());
                break;
        }
    }
}

void WaitForNextFrame(Uint64 frameStart)
{
    const double interval = Director::Get().GetAnimationInterval();
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000));
}

}  // namespace

int App::Run(const AppSettings& settings)
{
    // Ours, not SDL's: its handlers only queue a quit, which a frame that
    // never finishes never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    InstallQuitSignals();
    if (settings.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A test may pick another audio driver (disk) through the environment.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    WindowSettings windowSettings;
    windowSettings.width = settings.windowWidth;
    windowSettings.height = settings.windowHeight;
    windowSettings.visible = !settings.headless;
    windowSettings.vsync = !settings.headless;
    windowSettings.fullscreen = settings.fullscreen;
    windowSettings.gl = InitGLContextAttrs();
    Window window;
    const bool opened = window.Open(windowSettings);
    NoteStartupStep("window and GL context");
    if (!opened || !Launch(&window, settings)) {
        End();
        return 1;
    }
    for (;;) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        PollEvents(*this, window);
        if (QuitSignalled()) Quit();
        if (QuitAsked()) break;
        if (!StepFrame()) break;
        if (!settings.headless) WaitForNextFrame(frameStart);
    }
    return End();
}

}  // namespace platform
