/*
 * Keeps the process-wide state a frame runs on: the owned scene, the borrowed surface, size,
 * timing and matrices. Setters merely store values for others to read back, while RunWithScene and
 * PurgeScene also govern the scene's lifetime.
 */
#include "platform/Director.h"

#include <cstdio>

#include "platform/Scene.h"

namespace platform {

namespace {

constexpr double kDefaultInterval = 1.0 / 60.0;

}  // namespace

Director& Director::Get()
{
    static Director director;
    return director;
}

Director::Director()
    : mScene(nullptr),
      mView(nullptr),
      mSizeInPixels{0, 0},
      mAnimationInterval(kDefaultInterval),
      mAnimating(true),
      mEnding(false)
{
    mViewName[0] = '\0';
}

void Director::SetOpenGLView(Surface* surface, const char* name)
{
    mView = surface;
    // A name longer than 63 characters is cut to fit, and clearing the surface clears the name
    // too.
    std::snprintf(mViewName, sizeof mViewName, "%s", surface && name ? name : "");
}

bool Director::RunWithScene(Scene* scene)
{
    if (!scene) return false;
    if (!scene->init()) {
        delete scene;
        return false;
    }
    // The old scene stays the running one during the new scene's init. Running the current scene
    // again must not delete it.
    if (mScene != scene) delete mScene;
    mScene = scene;
    return true;
}

void Director::PurgeScene()
{
    Scene* scene = mScene;
    mScene = nullptr;  // a scene that asks for the director while it goes finds none
    delete scene;
}

void Director::SetWinSizeInPixels(int width, int height)
{
    mSizeInPixels = Size{static_cast<float>(width), static_cast<float>(height)};
}

void Director::SetAnimationInterval(double seconds)
{
    // Zero or a negative value leaves the old interval in force.
    if (seconds > 0) mAnimationInterval = seconds;
}

void Director::Reset()
{
    PurgeScene();
    SetOpenGLView(nullptr, nullptr);
    mSizeInPixels = Size{0, 0};
    mAnimationInterval = kDefaultInterval;
    mAnimating = true;
    mEnding = false;
    // The stack keeps its identity (a renderer may hold it), only its contents go.
    while (mMatrices.Depth() > 1) mMatrices.Pop();
    // The loop leaves one matrix, which is reset in place.
    mMatrices.LoadIdentity();
    mMatrices.SetProjection(Mat4::Identity());
}

}  // namespace platform
