// The resident memory of the GL stack alone on this machine: a hidden
// window with its context, the renderer and one frame drawn, and nothing of
// the game. The frame benchmarks set it beside the game's peak.
//
//   frames_gl_baseline        prints the peak resident memory in kilobytes

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "platform/MatrixStack.h"
#include "platform/Renderer.h"
#include "platform/desktop/Window.h"

int main()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::Window window;
    platform::WindowSettings settings;
    settings.visible = false;
    settings.vsync = false;
    platform::MatrixStack matrices;
    platform::Renderer renderer(&matrices);
    if (!window.Open(settings) || !renderer.Init()) return 1;
    renderer.BeginFrame(window.PixelWidth(), window.PixelHeight());
    renderer.Clear(0, 0, 0, 1);
    renderer.DrawSolidRect(0, 0, 100, 100, platform::Color4F{1, 1, 1, 0.5f});
    renderer.EndFrame();
    renderer.Finish();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}
