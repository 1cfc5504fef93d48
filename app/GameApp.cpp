#include "app/GameApp.h"

#include "platform/AudioEngine.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace app {

namespace {

constexpr double kFrameInterval = 1.0 / 60.0;

}  // namespace

bool GameApp::ApplicationDidFinishLaunching()
{
    platform::Director& director = platform::Director::Get();
    director.SetAnimationInterval(kFrameInterval);
    platform::Scene* scene = mMakeScene ? mMakeScene() : nullptr;
    platform::Log("APP__LAUNCH");
    return director.RunWithScene(scene);
}

void GameApp::ApplicationDidEnterBackground()
{
    platform::Log("APP__BG");
    // Pause, resume, pause: audio ends up paused whatever state it was in.
    platform::AudioEngine::PauseAll();
    platform::AudioEngine::ResumeAll();
    platform::AudioEngine::PauseAll();
    platform::Director::Get().StopAnimation();
    if (platform::Scene* scene = platform::Director::Get().GetRunningScene()) scene->appDidEnterBackground();
}

void GameApp::ApplicationWillEnterForeground()
{
    platform::Log("APP__FG");
    platform::Director::Get().StartAnimation();
    platform::AudioEngine::ResumeAll();
    if (platform::Scene* scene = platform::Director::Get().GetRunningScene()) scene->appWillEnterForeground();
}

}  // namespace app
