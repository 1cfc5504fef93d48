// A frame of N textured quads from four textures, a quarter of them additive,
// drawn with and without the vertex batch. Reports the time of a whole frame
// (including glFinish, so the GPU's share counts) and the draw calls it took.
//
//   SDL_VIDEODRIVER=offscreen build-release/bench/renderer/bench_renderer

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdlib>
#include <vector>

#include "platform/MatrixStack.h"
#include "platform/Renderer.h"
#include "platform/Texture2D.h"
#include "platform/desktop/Window.h"

namespace {

struct Stage {
    platform::Window window;
    platform::MatrixStack matrices;
    platform::Renderer renderer{&matrices};
    std::vector<platform::Texture2D*> textures;

    bool Open()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::WindowSettings settings;
        settings.visible = false;
        settings.vsync = false;
        if (!window.Open(settings) || !renderer.Init()) return false;
        for (int t = 0; t < 4; ++t) {
            std::vector<unsigned char> texels(64 * 64 * 4);
            for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<unsigned char>(i * (t + 3));
            textures.push_back(platform::Texture2D::FromPixels(64, 64, texels.data()));
        }
        return true;
    }

    ~Stage()
    {
        for (platform::Texture2D* t : textures) t->Release();
    }
};

Stage& TheStage()
{
    static Stage stage;
    static bool ok = stage.Open();
    if (!ok) std::abort();
    return stage;
}

void DrawFrame(Stage& s, int quads)
{
    s.renderer.BeginFrame(s.window.PixelWidth(), s.window.PixelHeight());
    s.renderer.Clear(0, 0, 0, 1);
    const platform::Color4F colour{1, 1, 1, 0.8f};
    for (int i = 0; i < quads; ++i) {
        // Runs of 8 quads share texture and blend, as sprites of one kind do.
        const int run = i / 8;
        s.renderer.SetBlendFunc(platform::kBlendSrcAlpha,
                                run % 4 == 3 ? platform::kBlendOne : platform::kBlendOneMinusSrcAlpha);
        s.matrices.Push();
        s.matrices.Translate(static_cast<float>((i * 37) % 900), static_cast<float>((i * 53) % 600), 0);
        s.matrices.RotateZ(0.01f * i);
        s.renderer.DrawAtPoint(s.textures[run % 4], 0, 0, platform::TexelRect{0, 0, 48, 48}, colour, false);
        s.matrices.Pop();
    }
    s.renderer.EndFrame();
    glFinish();
}

void BM_Frame(benchmark::State& state)
{
    Stage& s = TheStage();
    const platform::Batching modes[] = {platform::Batching::kOff, platform::Batching::kInOrder,
                                        platform::Batching::kReordered};
    s.renderer.SetBatching(modes[state.range(1)]);
    const int quads = static_cast<int>(state.range(0));
    for (auto _ : state) DrawFrame(s, quads);
    state.counters["draw_calls"] = s.renderer.LastFrameDrawCalls();
    state.counters["quads"] = quads;
}

}  // namespace

BENCHMARK(BM_Frame)
    ->ArgNames({"quads", "batching"})  // off, in order, reordered
    ->ArgsProduct({{100, 1000, 5000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
