#include "AppWorld.hpp"

#include <SDL.h>

#include "app/PlatformSystems.hpp"
#include "app/Registration.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/render/Window.hpp"

namespace bench {

AppWorld::AppWorld(std::uint64_t seed) {
    SDL_Init(SDL_INIT_EVENTS);
    log_.setEcho(false);
    app::registerAllComponents(registry_);
    content_ = std::make_unique<engine::ContentLibrary>(contentDir_, registry_, log_);
    world_ = std::make_unique<engine::World>(registry_, prefs_, log_, seed);
    const app::PlatformSystems systems = app::addPlatformSystems(
        *world_, *content_,
        app::PlatformSetup::fromSettings(contentDir_, app::readSettings(contentDir_)));
    physics_ = &systems.physics;
    ads_ = &systems.ads;
}

AppWorld::~AppWorld() {
    world_.reset();
    content_.reset();
    window_.reset();
    SDL_Quit();
}

bool AppWorld::loadScene(int buildIndex) {
    return world_->loadSceneNow(buildIndex);
}

void AppWorld::startDrawing() {
    if (window_) return;
    engine::WindowOptions options;
    options.headless = true;
    options.targetFps = 0;
    window_ = std::make_unique<engine::Window>(options);
    app::addRenderSystem(*world_, *window_, *ads_);
}

void AppWorld::frame() {
    world_->step(kFrame);
    if (window_) window_->present();
}

}  // namespace bench
