// What one frame of curved motion costs: every particle and trail point
// evaluates a spline, every fading element an easing value.
#include "motion/CubicBezierCurve.h"
#include "motion/QuadraticBezierCurve.h"
#include "motion/Spline.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kParticles = 1000;

// Evaluates a spline of six points and its derivative for each particle. The benchmark's argument
// selects the open curve (0) or the closed one (1).
void SplineFrame(benchmark::State& state)
{
    const float pts[] = {0, 0, 120, 40, 260, -30, 400, 80, 520, 0, 640, 60};
    const bool closed = state.range(0) != 0;
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kParticles; i++) {
            float x, y, dx, dy;
            // Runs from 0 to 0.999; the end of the curve at 1 is not evaluated.
            float t = static_cast<float>(i) / kParticles;
            ccurveEvaluate(&x, &y, pts, 6, t, closed, 1.0f / 6);
            ccurveEvaluateDeriv(&dx, &dy, pts, 6, t, closed, 1.0f / 6, true);
            sum += x + y + dx + dy;
        }
        // Every result goes into sum, and sum is kept alive here; otherwise the compiler could
        // drop the evaluations being measured.
        benchmark::DoNotOptimize(sum);
    }
    // An item is one particle, so the reported rate counts particles, 1000 for each iteration, and
    // not frames.
    state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(SplineFrame)->Arg(0)->Arg(1);

// The control points are set once, outside the timed loop, so only evaluate is measured.
void CubicFrame(benchmark::State& state)
{
    CubicBezierCurve c;
    c.setPoint(0, 0, 0);
    c.setPoint(1, 100, 300);
    c.setPoint(2, 400, -100);
    c.setPoint(3, 500, 200);
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kParticles; i++) {
            float x, y;
            c.evaluate(&x, &y, static_cast<float>(i) / kParticles);
            sum += x + y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(CubicFrame);

void EasingFrame(benchmark::State& state)
{
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kParticles; i++) {
            float t = static_cast<float>(i) / kParticles;
            // Two easing evaluations count as one item.
            sum += QuadraticBezierCurve1D::zeroToOne(t) + QuadraticBezierCurve1D::oneToZero(t);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kParticles);
}
BENCHMARK(EasingFrame);

}  // namespace
