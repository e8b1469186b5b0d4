#include "app/PlatformSystems.hpp"

#include <fstream>
#include <memory>

#include "engine/animation/RenderAssets.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/services/AdCard.hpp"
#include "engine/services/Application.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/UiRenderer.hpp"
#include "engine/ui/UiSystem.hpp"

namespace app {

PlatformSetup PlatformSetup::fromSettings(std::string contentDir, const nlohmann::json& settings) {
    PlatformSetup setup;
    setup.input = engine::InputSettings::fromJson(settings, contentDir + "/settings.json");
    setup.gameIdentifier = settings.value("gameIdentifier", "");
    setup.contentDir = std::move(contentDir);
    return setup;
}

PlatformSetup PlatformSetup::fromContent(std::string contentDir, engine::Log& log) {
    const nlohmann::json settings = readSettings(contentDir, log);
    return fromSettings(std::move(contentDir), settings);
}

nlohmann::json readSettings(const std::string& contentDir, engine::Log& log) {
    const std::string path = contentDir + "/settings.json";
    std::ifstream in(path);
    if (!in) {
        log.warning(path + ": missing; using the built-in settings");
        return nlohmann::json::object();
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        log.warning(path + ": " + e.what() + "; using the built-in settings");
        return nlohmann::json::object();
    }
}

PlatformSystems addPlatformSystems(engine::World& world, engine::ContentLibrary& content,
                                   PlatformSetup setup) {
    engine::Log& log = world.log();
    auto& input = world.addSystem(std::make_unique<engine::Input>(world, std::move(setup.input)));
    auto& ads = world.addSystem(std::make_unique<engine::TestAdService>());
    ads.setConfiguredGameId(setup.gameIdentifier);
    auto& ui = world.addSystem(std::make_unique<engine::UiSystem>(input));
    auto& physics = world.addSystem(std::make_unique<engine::Physics2D>());
    auto& audio = world.addSystem(std::make_unique<engine::AudioSystem>(log, setup.silent));
    auto& application =
        world.addSystem(std::make_unique<engine::Application>(log, setup.launchUrls));
    world.addSystem(std::make_unique<engine::RenderAssets>(
        setup.contentDir, [&content](const std::string& name) { return content.sprite(name); }));
    engine::RenderSystem* render =
        setup.window != nullptr ? &addRenderSystem(world, *setup.window, ads) : nullptr;
    world.setSceneResolver(content.makeResolver());
    return {input, ads, ui, physics, audio, application, render};
}

engine::RenderSystem& addRenderSystem(engine::World& world, engine::Window& window,
                                      engine::TestAdService& ads) {
    auto& render = world.addSystem(std::make_unique<engine::RenderSystem>(window));
    render.addOverlay(
        [](engine::World& w, engine::RenderSystem& r, std::vector<SDL_Rect>& changed) {
            engine::UiRenderer::update(w, r, changed);
        },
        [](engine::World& w, engine::RenderSystem& r) { engine::UiRenderer::composite(w, r); });
    auto card = std::make_shared<engine::AdCard>();
    render.addOverlay(
        [&ads, card](engine::World&, engine::RenderSystem& r, std::vector<SDL_Rect>& changed) {
            card->update(ads, r, changed);
        },
        [&ads](engine::World&, engine::RenderSystem& r) { engine::AdCard::draw(ads, r); });
    return render;
}

}  // namespace app
