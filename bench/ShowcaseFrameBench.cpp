#include <benchmark/benchmark.h>

#include "AppWorld.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace {

// One whole frame (input, physics, updates, the draw and the present); the argument 0 hides the
// canvas, to show what the world's sprites cost on their own.
void BM_ShowcaseFrame1280x720(benchmark::State& state) {
    // The showcase as the headless app runs it, drawn into the 1280x720 offscreen window.
    bench::AppWorld showcase;
    showcase.startDrawing();
    if (!showcase.loadScene(6)) {
        state.SkipWithError("the showcase scene did not load");
        return;
    }
    // Sprites and labels are rasterised once, in the first frames.
    for (int i = 0; i < 10; ++i) showcase.frame();
    if (state.range(0) == 0) showcase.world().find("Canvas")->setActive(false);
    showcase.frame();
    for (auto _ : state) showcase.frame();
}
BENCHMARK(BM_ShowcaseFrame1280x720)->ArgName("ui")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
