#include <benchmark/benchmark.h>

#include <memory>

#include "AppWorld.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/run/GameControl.hpp"
#include "game/worlds/LevelController.hpp"

namespace {

using bench::AppWorld;

constexpr int kGarden = 1;
// Two minutes and five seconds into a run: the speed-ups of the first two minutes are behind it.
constexpr float kIntoTheThirdMinute = 125.0f;

int framesFor(float seconds) {
    return int(seconds / AppWorld::kFrame + 0.5f);
}

// A new player's first garden run, played for real from the first frame: the speed-ups every few
// seconds, the spawns, the coins, the finish lines of levels 1 to 4 with their prizes and the
// world unlock. Only the dinosaur cannot be hit (the pair of layers the red and green sauces
// switch off stays off), so the run is still going in its third minute without a player.
class GardenRun {
public:
    // `challenge` is the garden challenge active for the run (0 none).
    explicit GardenRun(int challenge = 0) {
        app_.prefs().setInt("Gardenchallenge", challenge);
        if (!app_.loadScene(kGarden)) return;
        app_.physics().ignoreLayerCollision(game::PowerUpMenuController::kPlayerLayer,
                                            game::PowerUpMenuController::kHazardLayer, true);
        play(kIntoTheThirdMinute);
    }

    // Steps frames for this much game time (drawn, once drawing has started).
    void play(float seconds) {
        for (int i = framesFor(seconds); i > 0; --i) app_.frame();
    }

    bool running() {
        return app_.world().sceneIndex() == kGarden && !game::GameControl::gameStopped;
    }
    AppWorld& app() { return app_; }

    // What the timed frames were like, beside the time they took.
    void report(benchmark::State& state) {
        engine::World& world = app_.world();
        state.counters["speed"] = world.time().timeScale;
        state.counters["seconds"] = world.time().unscaledTime;
        state.counters["distance"] = game::GameControl::instance->yourScore;
        if (const engine::Object* lc = world.findWithTag("LevelController")) {
            state.counters["level"] = lc->getComponent<game::LevelController>()->level;
        }
        int objects = 0;
        world.forEachObject([&objects](engine::Object&) { ++objects; });
        state.counters["objects"] = objects;
    }

private:
    AppWorld app_;
};

// (a) The logic of one frame: input, physics, every component's updates, routines, removals and
// the store, without drawing. 3000 frames are 50 s of the run, which ends within its third minute.
void BM_GardenFrameThirdMinute(benchmark::State& state) {
    GardenRun run;
    if (!run.running()) {
        state.SkipWithError("the garden run did not reach its third minute");
        return;
    }
    for (auto _ : state) run.app().frame();
    if (!run.running()) state.SkipWithError("the run ended while it was timed");
    run.report(state);
}
BENCHMARK(BM_GardenFrameThirdMinute)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The same with garden challenge 8 (blue jays ducked under) active: the judge's label and its
// counter riding with the dinosaur every frame. Nobody ducks, so it stays open all the while.
void BM_GardenFrameThirdMinuteWithChallenge(benchmark::State& state) {
    GardenRun run(8);
    if (!run.running()) {
        state.SkipWithError("the garden run did not reach its third minute");
        return;
    }
    for (auto _ : state) run.app().frame();
    if (!run.running()) state.SkipWithError("the run ended while it was timed");
    if (run.app().prefs().getInt("Gardenchallenge") != 8) {
        state.SkipWithError("the challenge did not stay active");
    }
    run.report(state);
}
BENCHMARK(BM_GardenFrameThirdMinuteWithChallenge)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// (b) The same frames drawn: the world's sprites, the HUD, the power buttons and the controls in
// the 1280x720 offscreen window, and the present. The first two seconds of drawing, which rasterise
// the sprites and labels, are not timed. The argument 0 hides the canvases, to show what the
// world's sprites cost on their own.
void BM_GardenFrameThirdMinute1280x720(benchmark::State& state) {
    GardenRun run;
    if (!run.running()) {
        state.SkipWithError("the garden run did not reach its third minute");
        return;
    }
    if (state.range(0) == 0) {
        for (const char* canvas : {"HUD", "PowerCanvas", "Controls", "Menus"}) {
            if (engine::Object* shown = run.app().world().find(canvas)) shown->setActive(false);
        }
    }
    run.app().startDrawing();
    run.play(2.0f);
    for (auto _ : state) run.app().frame();
    if (!run.running()) state.SkipWithError("the run ended while it was timed");
    run.report(state);
}
BENCHMARK(BM_GardenFrameThirdMinute1280x720)
    ->ArgName("ui")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

// (c) Loading scene 1 and its first frame, in which every component starts. cold:1 is the first
// load of a launch: the templates are made and the sounds and music synthesised. cold:0 loads it
// again, as "Run again" does.
void BM_GardenLoad(benchmark::State& state) {
    const bool cold = state.range(0) == 1;
    std::unique_ptr<AppWorld> app = std::make_unique<AppWorld>();
    if (!cold && !app->loadScene(kGarden)) {
        state.SkipWithError("scene 1 was refused");
        return;
    }
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            app = std::make_unique<AppWorld>();
            state.ResumeTiming();
        }
        if (!app->loadScene(kGarden)) {
            state.SkipWithError("scene 1 was refused");
            break;
        }
        app->frame();
    }
}
// A cold load takes about half a second; five of them are enough.
BENCHMARK(BM_GardenLoad)->ArgName("cold")->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GardenLoad)->ArgName("cold")->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
