/*
 * Builds a complete game for benchmarks and steps it frame by frame, with a window added only on
 * request.
 */
#include "AppWorld.hpp"

#include <SDL.h>

#include "app/GameAssembly.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Window.hpp"

namespace bench {

AppWorld::AppWorld(std::uint64_t seed) {
    SDL_Init(SDL_INIT_EVENTS);
    log_.setEcho(false);
    game_ = std::make_unique<app::GameAssembly>(
        prefs_, log_, seed, app::PlatformSetup::fromContent(VORPELLO_CONTENT_DIR));
    world_ = &game_->world();
    physics_ = &game_->systems().physics;
    ads_ = &game_->systems().ads;
}

AppWorld::~AppWorld() {
    // The game goes first, because its render system draws into the window. SDL is shut down once
    // both are gone.
    game_.reset();
    window_.reset();
    SDL_Quit();
}

bool AppWorld::loadScene(int buildIndex) {
    return world_->loadSceneNow(buildIndex);
}

void AppWorld::startDrawing() {
    // A second call would otherwise add another render system to the world.
    if (window_) return;
    engine::WindowOptions options;
    options.headless = true;
    // Zero means no pacing, so present does not wait to hold a frame rate.
    options.targetFps = 0;
    window_ = std::make_unique<engine::Window>(options);
    // Whole frames, as a window draws them while the game moves.
    app::addRenderSystem(*world_, *window_, *ads_)
        .setSchedule(engine::RenderSystem::Schedule::EveryFrame);
}

void AppWorld::frame() {
    world_->step(kFrame);
    if (window_) window_->present();
}

}  // namespace bench
