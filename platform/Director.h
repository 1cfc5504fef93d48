#pragma once

#include "platform/MatrixStack.h"

namespace platform {

class Scene;
class Surface;

struct Size {
    float width, height;
};

// The director: the one running scene, the window (the GL view) and its size
// in pixels, the frame interval, animation stop and start, and the
// model-view matrix stack drawing runs under. One per process.
class Director {
public:
    static Director& Get();

    // Runs scene->init() and, when it succeeds, makes the scene the running
    // one (the director owns it; a scene that ran before is deleted). When
    // init fails the scene is deleted and false returned.
    bool RunWithScene(Scene* scene);
    Scene* GetRunningScene() const { return mScene; }
    // Deletes the running scene.
    void PurgeScene();

    // The GL view: the surface the scene draws into, under the name the
    // application gave it. Null until the application's launch sets it.
    void SetOpenGLView(Surface* surface, const char* name);
    Surface* GetOpenGLView() const { return mView; }
    const char* GetViewName() const { return mViewName; }

    // The drawable size in pixels, kept up to date by the application.
    void SetWinSizeInPixels(int width, int height);
    Size GetWinSizeInPixels() const { return mSizeInPixels; }

    // Seconds between frames.
    void SetAnimationInterval(double seconds);
    double GetAnimationInterval() const { return mAnimationInterval; }

    // While animation is stopped the scene is neither updated nor drawn.
    void StopAnimation() { mAnimating = false; }
    void StartAnimation() { mAnimating = true; }
    bool IsAnimating() const { return mAnimating; }

    MatrixStack& GetMatrixStack() { return mMatrices; }

    // Asks the application to quit after the frame.
    void End() { mEnding = true; }
    bool IsEnding() const { return mEnding; }

    // Back to the state of a fresh process, the running scene deleted.
    void Reset();

private:
    Director();

    Scene* mScene;
    Surface* mView;
    char mViewName[64];
    Size mSizeInPixels;
    double mAnimationInterval;
    bool mAnimating;
    bool mEnding;
    MatrixStack mMatrices;
};

}  // namespace platform
