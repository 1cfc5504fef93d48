#include "platform/App.h"

#include <SDL.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS
#endif

#include "platform/AudioEngine.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"

namespace platform {

namespace {

App* sCurrent = nullptr;

double Seconds(unsigned long long counterTicks)
{
    return static_cast<double>(counterTicks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

App::App() = default;

App::~App()
{
    if (sCurrent == this) sCurrent = nullptr;
}

App* App::Current() { return sCurrent; }

void App::SetFrameHooks(FrameHook beforeUpdate, FrameHook afterDraw)
{
    mBeforeUpdate = std::move(beforeUpdate);
    mAfterDraw = std::move(afterDraw);
}

WindowMetrics App::Metrics() const
{
    return WindowMetrics{mWindow.Width(), mWindow.Height(), mWindow.PixelWidth(), mWindow.PixelHeight()};
}

int App::Run(const AppSettings& settings)
{
    mSettings = settings;
    mFrame = 0;
    mQuit = false;
    mInBackground = false;
    sCurrent = this;
    if (!Open()) {
        Close();
        return 1;
    }
    if (!ApplicationDidFinishLaunching()) {
        Log("APP: the launch failed");
        Close();
        return 1;
    }

    const bool fixedStep = mSettings.headless || mSettings.fixedStep;
    unsigned long long last = SDL_GetPerformanceCounter();
    while (!mQuit && !Director::Get().IsEnding()) {
        const unsigned long long frameStart = SDL_GetPerformanceCounter();
        if (mFrame == mSettings.instrumentFirst) CALLGRIND_START_INSTRUMENTATION;
        FrameTimer timer;
        timer.Begin();
        const long long drawCallsBefore = mRenderer->TotalDrawCalls();
        PollEvents();
        if (mQuit) break;
        // After a pause the first step is one frame, not the time away.
        if (!Director::Get().IsAnimating()) last = frameStart;
        const double dt = fixedStep ? Director::Get().GetAnimationInterval() : Seconds(frameStart - last);
        last = frameStart;
        const bool drawn = RunFrame(dt);
        timer.MarkSubmitted();
        if (drawn) mWindow.Swap();
        // The driver may still be drawing the frame; its time belongs here.
        // Headless, nothing paces the frames as a display's swap does, and
        // the driver would take frame after frame ahead of drawing them.
        if (mStats.IsOpen() || mSettings.headless) mRenderer->Finish();
        mLastCost = timer.End(mFrame, static_cast<int>(mRenderer->TotalDrawCalls() - drawCallsBefore));
        mStats.Write(mLastCost);
        // One profile a frame, so that each frame's cost can be told.
        if (mFrame >= mSettings.instrumentFirst && mFrame <= mSettings.instrumentLast) CALLGRIND_DUMP_STATS;
        if (mFrame == mSettings.instrumentLast) CALLGRIND_STOP_INSTRUMENTATION;
        ++mFrame;
        if (mSettings.maxFrames > 0 && mFrame >= mSettings.maxFrames) break;
        if (!mSettings.headless) WaitForNextFrame(frameStart);
    }
    // However the frames ended (a closed window, a quit, the frame limit),
    // the game hears of it while its scene still lives.
    ApplicationWillTerminate();
    if (mAtExit) mAtExit(mFrame);
    const bool statsWritten = mStats.Close();
    if (!statsWritten) Log("APP: the frame statistics could not be written");
    Close();
    return statsWritten ? 0 : 1;
}

bool App::Open()
{
    if (mSettings.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A test may pick another audio driver (disk) through the environment.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    WindowSettings window;
    window.width = mSettings.windowWidth;
    window.height = mSettings.windowHeight;
    window.visible = !mSettings.headless;
    window.vsync = !mSettings.headless;
    window.gl = InitGLContextAttrs();
    if (!mWindow.Open(window)) return false;

    mRenderer.reset(new Renderer(&Director::Get().GetMatrixStack()));
    if (!mRenderer->Init()) {
        Log("APP: cannot set up drawing");
        return false;
    }
    mRenderer->SetBatching(mSettings.batching);
    if (!mSettings.statsPath.empty() && !mStats.Open(mSettings.statsPath)) return false;
    Director::Get().SetWinSizeInPixels(mWindow.PixelWidth(), mWindow.PixelHeight());
    AudioEngine::Init();  // without a device the game runs silent
    return true;
}

void App::Close()
{
    // The scene goes first, while its textures' context and the audio live.
    Director::Get().Reset();
    AudioEngine::End();
    mRenderer.reset();
    mWindow.Close();
    if (sCurrent == this) sCurrent = nullptr;
}

void App::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            mQuit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            EnterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            EnterForeground();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event);
            break;
        default:
            mInput.HandleEvent(event, Metrics());
            break;
        }
    }
}

void App::HandleWindowEvent(int windowEvent)
{
    switch (windowEvent) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        WindowResized();
        return;
    case SDL_WINDOWEVENT_CLOSE:
        mQuit = true;
        return;
    default:
        break;
    }
    // Headless runs go to the background only when their script says so.
    if (mSettings.headless) return;
    if (windowEvent == SDL_WINDOWEVENT_MINIMIZED || windowEvent == SDL_WINDOWEVENT_FOCUS_LOST) EnterBackground();
    if (windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED) EnterForeground();
}

void App::WindowResized()
{
    mWindow.UpdateSize();
    Director::Get().SetWinSizeInPixels(mWindow.PixelWidth(), mWindow.PixelHeight());
    if (Scene* scene = Director::Get().GetRunningScene())
        scene->windowSizeChanged(mWindow.PixelWidth(), mWindow.PixelHeight());
}

void App::EnterBackground()
{
    if (mInBackground) return;
    mInput.CancelTouch();
    mInBackground = true;
    ApplicationDidEnterBackground();
}

void App::EnterForeground()
{
    if (!mInBackground) return;
    mInBackground = false;
    ApplicationWillEnterForeground();
}

bool App::RunFrame(double dt)
{
    if (mBeforeUpdate) mBeforeUpdate(mFrame);
    Scene* scene = Director::Get().GetRunningScene();
    const bool animating = scene && Director::Get().IsAnimating();
    if (animating) {
        scene->update(static_cast<float>(dt));
        // The update may have replaced or ended the scene.
        scene = Director::Get().GetRunningScene();
    }
    if (animating && scene) {
        mRenderer->BeginFrame(mWindow.PixelWidth(), mWindow.PixelHeight());
        mRenderer->Clear(0, 0, 0, 1);
        scene->draw(Mat4::Identity());
        mRenderer->EndFrame();
    }
    if (mAfterDraw) mAfterDraw(mFrame);
    return animating && scene;
}

void App::WaitForNextFrame(unsigned long long frameStart)
{
    const double interval = Director::Get().GetAnimationInterval();
    const double spent = Seconds(SDL_GetPerformanceCounter() - frameStart);
    if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000));
}

}  // namespace platform
