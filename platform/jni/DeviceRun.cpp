/*
 * Turns the host's calls into a single run of the game, led by a state that only moves forward,
 * from not started to started, running and ended. The launch waits for three things, the
 * application, a GL context and a surface with a size, and happens with whichever comes last. From
 * then on frames, touches and keys go to the application, which exists only between a successful
 * start and the end, so the state is checked before it is used. A lost context leaves the state
 * alone: frames just draw nothing until a new context arrives.
 */
#include "platform/jni/DeviceRun.h"

#include "platform/App.h"
#include "platform/CachePath.h"
#include "platform/DrawnPictures.h"
#include "platform/FileUtils.h"
#include "platform/GLContext.h"
#include "platform/HostBridge.h"
#include "platform/Keys.h"
#include "platform/LaunchOptions.h"
#include "platform/Log.h"
#include "platform/TextureCache.h"
#include "platform/jni/DeviceApplication.h"
#include "platform/jni/GameEngineClass.h"

namespace platform {
namespace jni {

namespace {

// The phone's key codes of the two keys the game answers.
constexpr int kHostKeyBack = 4;
constexpr int kHostKeyMenu = 82;

// A key without a counterpart gives kKeyNone, which KeyDown and KeyUp turn into false.
int PlatformKey(int hostKey)
{
    if (hostKey == kHostKeyBack) return kKeyDeviceBack;
    if (hostKey == kHostKeyMenu) return kKeyMenuKey;
    return kKeyNone;
}

}  // namespace

DeviceRun& DeviceRun::Get()
{
    // One object for the whole process, so an ended run is still known as ended when a new
    // activity calls Start.
    static DeviceRun run;
    return run;
}

bool DeviceRun::Start(const DeviceFolders& folders, const std::string& locale)
{
    if (mState == kStarted || mState == kRunning) {
        Log("DEVICE: the game runs already; it carries on");
        return true;
    }
    if (mState == kEnded) {
        Log("DEVICE: the game has ended in this process; a new process starts it again");
        return false;
    }
    if (folders.data.empty() || folders.cache.empty() || folders.resources.empty()) {
        Log("DEVICE: the start needs the data, cache and resource folders");
        return false;
    }
    // The folders and the locale are set before the application is made, so that its making can
    // already rely on them.
    FileUtils::SetWritablePath(folders.data);
    SetCachePath(folders.cache);
    FileUtils::SetSearchPath(folders.resources);
    platform::Launch().locale = locale;
    mApp.reset(CreateApplication());
    // The state is still kNotStarted here, so a later Start may try again.
    if (!mApp) {
        Log("DEVICE: no application to start");
        return false;
    }
    Log("DEVICE: started for the locale \"%s\"", locale.c_str());
    // Must come before LaunchWhenReady, which moves the state on to running or ended; set
    // afterwards, it would undo that.
    mState = kStarted;
    LaunchWhenReady();
    return true;
}

void DeviceRun::SurfaceCreated()
{
    const bool replaced = mHadContext;
    // The host may bring a new context without having reported the old one lost; the loss is noted
    // first so that the two notes stay paired.
    if (HasGLContext()) NoteGLContextDestroyed();
    NoteGLContextCreated();
    mHadContext = true;
    if (!replaced) return;
    // Everything made in the old context went with it. Pictures from files
    // come back from their files now; those drawn into, with the next frame.
    const int reloaded = TextureCache::Shared().ReloadAllTextures();
    Log("DEVICE: a new GL context; %d textures loaded again", reloaded);
}

void DeviceRun::SurfaceChanged(int width, int height, float density)
{
    // The size is kept in every state, so one that arrives before Start still counts for the
    // launch.
    mSurface.Resize(width, height, density);
    if (mState == kStarted)
        LaunchWhenReady();
    else if (mState == kRunning)
        mApp->SurfaceResized();
}

void DeviceRun::LaunchWhenReady()
{
    // The game launches on its first surface with a size and a context.
    if (!HasGLContext() || mSurface.PixelWidth() <= 0 || mSurface.PixelHeight() <= 0) return;
    if (!mApp->Launch(&mSurface, AppSettings())) {
        Log("DEVICE: the game could not launch");
        EndGame();
        return;
    }
    mState = kRunning;
    Log("DEVICE: the game runs on %dx%d pixels at density %.2f", mSurface.PixelWidth(), mSurface.PixelHeight(),
        mSurface.Density());
}

bool DeviceRun::Frame(long long frameTimeNanos)
{
    // Before the launch the answer is true, so that the host keeps asking for frames; after the
    // end it is false.
    if (mState != kRunning) return mState != kEnded;
    // Between a lost context and the next there is nothing to draw into.
    if (!HasGLContext()) return true;
    // Done before the step, so that this frame already draws with the restored pictures.
    if (HasKeptDrawnPictures()) {
        const int restored = RestoreDrawnPictures();
        if (restored > 0) Log("DEVICE: %d pictures drawn into made again", restored);
    }
    if (!mApp->StepFrameAt(frameTimeNanos)) EndGame();
    return mState != kEnded;
}

// Both callers still hold the application, which is needed here. The state is set before the host
// is told to quit, so a call that comes back from there finds the game ended and no application is
// touched.
void DeviceRun::EndGame()
{
    mApp->End();
    mApp.reset();
    mState = kEnded;
    Log("DEVICE: the game has ended");
    CallHost(kGameEngineClass, "quit", "()V", {}, nullptr);
}

void DeviceRun::Touch(TouchPhase phase, int pointer, float x, float y)
{
    if (mState != kRunning) return;
    // The listener counts from the bottom left.
    const float up = static_cast<float>(mSurface.PixelHeight()) - y;
    InputListener& input = mApp->Input();
    if (phase == TouchPhase::kDown)
        input.TouchBegan(pointer, x, up);
    else if (phase == TouchPhase::kMove)
        input.TouchMoved(pointer, x, up);
    else
        input.TouchEnded(pointer, x, up);
}

void DeviceRun::CancelTouch()
{
    if (mState == kRunning) mApp->Input().CancelTouch();
}

bool DeviceRun::KeyDown(int hostKey)
{
    const int key = PlatformKey(hostKey);
    if (mState != kRunning || key == kKeyNone) return false;
    mApp->Input().KeyPressed(key);
    return true;
}

bool DeviceRun::KeyUp(int hostKey)
{
    const int key = PlatformKey(hostKey);
    if (mState != kRunning || key == kKeyNone) return false;
    mApp->Input().KeyReleased(key);
    return true;
}

void DeviceRun::Pause()
{
    if (mState != kRunning) return;
    // The application goes to the background first, so the pictures are kept as it leaves them.
    mApp->EnterBackground();
    KeepDrawnPictures();
}

void DeviceRun::Resume()
{
    if (mState == kRunning) mApp->EnterForeground();
}

void DeviceRun::LowMemory()
{
    // Works on the shared texture cache and not on the application, so it needs no check of the
    // state.
    const int dropped = TextureCache::Shared().RemoveUnusedTextures();
    Log("DEVICE: short of memory; %d unused textures dropped", dropped);
}

void DeviceRun::ContextLost()
{
    // The check lets a loss be reported twice. mHadContext stays true, which is how SurfaceCreated
    // knows that the textures must be loaded again.
    if (HasGLContext()) NoteGLContextDestroyed();
    Log("DEVICE: the GL context has gone");
}

}  // namespace jni
}  // namespace platform
