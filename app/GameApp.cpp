#include "app/GameApp.h"

#include "framework/Board.h"
#include "framework/MessageNotification.h"
#include "platform/AudioEngine.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/OpenURL.h"
#include "platform/Scene.h"
#include "platform/StartupTimeline.h"
#include "services/DeviceBridge.h"

namespace app {

namespace {

constexpr double kFrameInterval = 1.0 / 60.0;
constexpr const char* kViewName = "kvframework";

platform::Scene* RunningScene()
{
    return platform::Director::Get().GetRunningScene();
}

}  // namespace

platform::GLContextAttributes GameApp::InitGLContextAttrs()
{
    platform::GLContextAttributes gl;
    gl.redBits = gl.greenBits = gl.blueBits = 8;
    gl.alphaBits = 0;
    gl.depthBits = 24;
    gl.stencilBits = 8;
    gl.multisamplingCount = 0;
    return gl;
}

bool GameApp::ApplicationDidFinishLaunching()
{
    InitKSink();
    // A link that found no browser is not silently lost.
    platform::SetOpenURLFailedHandler(
        [](const std::string& url) { Board::AddNotification(NewLinkNotOpenedNotification(url)); });

    platform::Director& director = platform::Director::Get();
    if (!director.GetOpenGLView()) director.SetOpenGLView(GetSurface(), kViewName);
    // The platform draws no frame statistics, so there is none to switch off.
    director.SetAnimationInterval(kFrameInterval);
    platform::NoteStartupStep("device bridge");
    platform::Scene* scene = mMakeScene ? mMakeScene() : nullptr;
    platform::Log("APP__LAUNCH");
    return director.RunWithScene(scene);
}

void GameApp::ApplicationDidEnterBackground()
{
    platform::Log("APP__BG");
    // The player may never come back: the top screen saves the profile and
    // the game in progress first.
    if (platform::Scene* scene = RunningScene()) scene->appWillTerminate();
    // Pause, resume, pause: audio ends up paused whatever state it was in.
    platform::AudioEngine::PauseAll();
    platform::AudioEngine::ResumeAll();
    platform::AudioEngine::PauseAll();
    platform::Director::Get().StopAnimation();
    PauseKSink();
    if (platform::Scene* scene = RunningScene()) scene->appDidEnterBackground();
}

void GameApp::ApplicationWillEnterForeground()
{
    platform::Log("APP__FG");
    platform::Director::Get().StartAnimation();
    platform::AudioEngine::ResumeAll();
    ResumeKSink();
    if (platform::Scene* scene = RunningScene()) scene->appWillEnterForeground();
}

void GameApp::ApplicationWillTerminate()
{
    if (platform::Scene* scene = RunningScene()) scene->appWillTerminate();
}

}  // namespace app
