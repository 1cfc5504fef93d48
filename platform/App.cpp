#include "platform/App.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
#include "platform/OpenURL.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/StartupTimeline.h"
#include "platform/TextureCache.h"

namespace platform {

namespace {

App* sCurrent = nullptr;

// Without threads to decode pictures on, the main thread decodes them for
// up to this long at the end of each frame.
constexpr long long kDecodeBudgetMicros = 4000;

}  // namespace

App::App() = default;

App::~App()
{
    if (sCurrent == this) sCurrent = nullptr;
}

App* App::Current()
{
    return sCurrent;
}

void App::SetFrameHooks(FrameHook beforeUpdate, FrameHook afterDraw)
{
    mBeforeUpdate = std::move(beforeUpdate);
    mAfterDraw = std::move(afterDraw);
}

bool App::Launch(Surface* surface, const AppSettings& settings)
{
#ifdef __GLIBC__
    // Large blocks (decoded pictures, the driver's textures) go back to the
    // system when they are freed. By default the C library raises this
    // threshold to the largest block freed so far, and every screen's
    // pictures after that stay in the heap for good.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    mSettings = settings;
    mSurface = surface;
    mFrame = 0;
    mLastFrameStart = -1;
    mCameBack = false;
    mQuit = false;
    mInBackground = false;
    mLaunched = false;
    sCurrent = this;
    if (!mSurface) return false;

    mRenderer.reset(new Renderer(&Director::Get().GetMatrixStack()));
    if (!mRenderer->Init()) {
        Log("APP: cannot set up drawing");
        return false;
    }
    mRenderer->SetBatching(mSettings.batching);
    mInput.SetShortcut([this](int key, unsigned modifiers) { return Shortcut(key, modifiers); });
    NoteStartupStep("renderer");
    if (!mSettings.statsPath.empty() && !mStats.Open(mSettings.statsPath)) return false;
    UpdateViewport();
    AudioEngine::Init();  // without a device the game runs silent
    NoteStartupStep("audio");
    if (!ApplicationDidFinishLaunching()) {
        Log("APP: the launch failed");
        return false;
    }
    NoteStartupStep("launch");
    mLaunched = true;
    return true;
}

double App::NextStep(long long now)
{
    // After a pause the first step is one frame, not the time away.
    const bool restart = mLastFrameStart < 0 || !Director::Get().IsAnimating() || now < mLastFrameStart;
    if (restart) mLastFrameStart = now;
    const bool fixedStep = mSettings.headless || mSettings.fixedStep;
    double dt = (now - mLastFrameStart) / 1e9;
    if (fixedStep || (mCameBack && !restart)) dt = Director::Get().GetAnimationInterval();
    mCameBack = false;
    mLastFrameStart = now;
    return dt;
}

bool App::StepFrame()
{
    return StepFrameAt(MonotonicMicros() * 1000);
}

bool App::StepFrameAt(long long frameTimeNanos)
{
    if (!mLaunched) return false;
    if (mFrame == mSettings.instrumentFirst) CALLGRIND_START_INSTRUMENTATION;
    FrameTimer timer;
    timer.Begin();
    const long long drawCallsBefore = mRenderer->TotalDrawCalls();
    const bool drawn = DrawFrame(NextStep(frameTimeNanos));
    timer.MarkSubmitted();
    if (mFrame == 0) NoteStartupStep("first frame drawn");
    if (drawn) mSurface->Swap();
    // The driver may still be drawing the frame; its time belongs here.
    // Headless, nothing paces the frames as a display's swap does, and
    // the driver would take frame after frame ahead of drawing them.
    if (mStats.IsOpen() || mSettings.headless) mRenderer->Finish();
    if (mFrame == 0) NoteStartupStep("first frame shown");
    TextureCache::Shared().EndFrame(kDecodeBudgetMicros);
    mLastCost = timer.End(mFrame, static_cast<int>(mRenderer->TotalDrawCalls() - drawCallsBefore));
    mStats.Write(mLastCost);
    // One profile a frame, so that each frame's cost can be told.
    if (mFrame >= mSettings.instrumentFirst && mFrame <= mSettings.instrumentLast) CALLGRIND_DUMP_STATS;
    if (mFrame == mSettings.instrumentLast) CALLGRIND_STOP_INSTRUMENTATION;
    ++mFrame;
    if (mSettings.maxFrames > 0 && mFrame >= mSettings.maxFrames) return false;
    return !mQuit && !Director::Get().IsEnding();
}

int App::End()
{
    // However the frames ended (a closed window, a quit, the frame limit),
    // the game hears of it while its scene still lives.
    if (mLaunched) {
        ApplicationWillTerminate();
        if (mAtExit) mAtExit(mFrame);
    }
    bool statsWritten = mStats.Close();
    if (!statsWritten) Log("APP: the frame statistics could not be written");
    if (!mSettings.timelinePath.empty() && !WriteStartupTimeline(mSettings.timelinePath)) statsWritten = false;
    // The scene goes first, while its textures' context and the audio live.
    Director::Get().Reset();
    AudioEngine::End();
    mRenderer.reset();
    mSurface = nullptr;
    const bool launched = mLaunched;
    mLaunched = false;
    if (sCurrent == this) sCurrent = nullptr;
    return launched && statsWritten ? 0 : 1;
}

void App::UpdateViewport()
{
    mViewport =
        FitViewport(mSurface->PixelWidth(), mSurface->PixelHeight(), mSettings.aspectWidth, mSettings.aspectHeight);
    mInput.SetViewport(mViewport);
    Director::Get().SetWinSizeInPixels(mViewport.width, mViewport.height);
}

bool App::Shortcut(int key, unsigned modifiers)
{
    const bool alt = (modifiers & kModAlt) != 0;
    const bool plain = (modifiers & (kModCtrl | kModAlt | kModShift)) == 0;
    if ((key == kKeyF11 && plain) || (key == kKeyEnter && alt)) {
        ToggleFullscreen();
        return true;
    }
    return false;
}

bool App::ToggleFullscreen()
{
    if (!mSurface) return false;
    const bool wanted = !mSurface->IsFullscreen();
    if (!mSurface->SetFullscreen(wanted)) return false;
    SurfaceResized();
    if (mFullscreenChanged) mFullscreenChanged(mSurface->IsFullscreen());
    return true;
}

void App::SurfaceResized()
{
    if (!mSurface) return;
    const Viewport before = mViewport;
    UpdateViewport();
    if (mViewport == before) return;
    if (Scene* scene = Director::Get().GetRunningScene()) scene->windowSizeChanged(mViewport.width, mViewport.height);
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
    mCameBack = true;
    ApplicationWillEnterForeground();
}

bool App::DrawFrame(double dt)
{
    DeliverOpenURLFailures();
    if (mBeforeUpdate) mBeforeUpdate(mFrame);
    Scene* scene = Director::Get().GetRunningScene();
    const bool animating = scene && Director::Get().IsAnimating();
    if (animating) {
        scene->update(static_cast<float>(dt));
        // The update may have replaced or ended the scene.
        scene = Director::Get().GetRunningScene();
    }
    if (animating && scene) {
        mRenderer->BeginFrame(TargetArea{mViewport.x, mViewport.y, mViewport.width, mViewport.height});
        mRenderer->Clear(mSettings.barColour[0], mSettings.barColour[1], mSettings.barColour[2], 1);
        scene->draw(Mat4::Identity());
        mRenderer->EndFrame();
    }
    if (mAfterDraw) mAfterDraw(mFrame);
    return animating && scene;
}

}  // namespace platform
