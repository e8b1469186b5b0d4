#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/PlatformSystems.hpp"
#include "app/Registration.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/prefs/MemoryPrefs.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/render/Window.hpp"

namespace {

// The showcase as the headless app runs it: the offscreen window at 1280x720 with its software
// renderer, every platform system, the real content, the UI and ad card overlays. Only the store
// is in memory, so that no frame waits on the disk.
class ShowcaseFrame {
public:
    ShowcaseFrame() {
        SDL_Init(SDL_INIT_EVENTS);
        log_.setEcho(false);
        engine::WindowOptions options;
        options.headless = true;
        options.targetFps = 0;
        window_ = std::make_unique<engine::Window>(options);
        app::registerAllComponents(registry_);
        content_ = std::make_unique<engine::ContentLibrary>(contentDir_, registry_, log_);
        world_ = std::make_unique<engine::World>(registry_, prefs_, log_, 7);
        app::PlatformSetup setup = app::PlatformSetup::fromSettings(
            contentDir_, app::readSettings(contentDir_, log_));
        setup.window = window_.get();
        app::addPlatformSystems(*world_, *content_, std::move(setup));
        loaded_ = world_->loadSceneNow(6);
        // Sprites and labels are rasterised once, in the first frames.
        for (int i = 0; i < 10; ++i) frame();
    }
    ~ShowcaseFrame() {
        world_.reset();
        content_.reset();
        window_.reset();
        SDL_Quit();
    }

    bool loaded() const { return loaded_; }
    engine::World& world() { return *world_; }
    void frame() {
        world_->step(1.0f / 60.0f);
        window_->present();
    }

private:
    const std::string contentDir_ = VORPELLO_CONTENT_DIR;
    engine::Log log_;
    engine::Registry registry_;
    engine::MemoryPrefs prefs_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::ContentLibrary> content_;
    std::unique_ptr<engine::World> world_;
    bool loaded_ = false;
};

// One whole frame (input, physics, updates, the draw and the present); the argument 0 hides the
// canvas, to show what the world's sprites cost on their own.
void BM_ShowcaseFrame1280x720(benchmark::State& state) {
    ShowcaseFrame showcase;
    if (!showcase.loaded()) {
        state.SkipWithError("the showcase scene did not load");
        return;
    }
    if (state.range(0) == 0) showcase.world().find("Canvas")->setActive(false);
    showcase.frame();
    for (auto _ : state) showcase.frame();
}
BENCHMARK(BM_ShowcaseFrame1280x720)->ArgName("ui")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
