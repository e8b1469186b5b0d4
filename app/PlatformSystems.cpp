/*
 * Turns a content folder's settings.json into the engine systems that a world runs on.
 * readSettings parses and checks the file, fromSettings packs the JSON into a PlatformSetup, and
 * addPlatformSystems uses up that set-up while it fills the world. The world takes ownership of
 * the systems, so the references in the returned PlatformSystems must not be used after it is
 * gone.
 */
#include "app/PlatformSystems.hpp"

#include <cstdint>
#include <stdexcept>

#include "engine/animation/RenderAssets.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/data/JsonFile.hpp"
#include "engine/data/JsonText.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSettingsError.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/services/AdCard.hpp"
#include "engine/services/Application.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/UiRenderer.hpp"
#include "engine/ui/UiSystem.hpp"

namespace app {

namespace {

// Inclusive upper limit for "targetFps": 1000 passes and 1001 is refused.
constexpr std::int64_t kMaxTargetFps = 1000;

}  // namespace

// Leaves silent, launchUrls and window at their defaults, so a caller that wants sound, links or
// drawing sets them on the result. Only the input part is checked here; the other fields rely on
// the checks in readSettings.
PlatformSetup PlatformSetup::fromSettings(std::string contentDir, const nlohmann::json& settings) {
    PlatformSetup setup;
    setup.input = engine::InputSettings::fromJson(settings, contentDir + "/settings.json");
    setup.gameIdentifier = settings.value("gameIdentifier", "");
    setup.settings = settings;
    // Moved last, because the path for the input settings above is still built from it.
    setup.contentDir = std::move(contentDir);
    return setup;
}

PlatformSetup PlatformSetup::fromContent(std::string contentDir) {
    const nlohmann::json settings = readSettings(contentDir);
    return fromSettings(std::move(contentDir), settings);
}

// An unreadable file or a top level that is not an object throws at once, since there are no
// fields to look at. Faults in single fields are gathered in the report instead and thrown
// together at the end.
nlohmann::json readSettings(const std::string& contentDir) {
    const std::string path = contentDir + "/settings.json";
    std::string error;
    auto settings = engine::JsonFile::read(path, path, error);
    if (!settings) throw std::runtime_error(error);

    engine::ValidationReport report;
    auto fail = [&](const std::string& field, const std::string& message) {
        report.error({path, "", "", field, message, 0, 0});
    };
    if (!settings->is_object()) {
        fail("(top level)", "expected an object");
        throw std::runtime_error(report.text());
    }
    for (const auto& [key, value] : settings->items()) {
        if (key == "gameIdentifier") {
            if (!value.is_string()) {
                fail(key, "expected a text, got " + engine::JsonText::brief(value));
            }
        } else if (key == "targetFps") {
            // The type test must come first, because get on a text would throw. 60 passes, 60.0 is
            // refused as it is stored as a floating-point number, and -1 fails the lower limit.
            const bool whole = value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
                               value.get<std::int64_t>() <= kMaxTargetFps;
            if (!whole) {
                fail(key, "expected a whole number of frames per second from 0 (no pacing) to " +
                              std::to_string(kMaxTargetFps) + ", got " +
                              engine::JsonText::brief(value));
            }
        } else if (key == "mail") {
            // The feedback mail's recipients, each a text (see the store's character pages).
            if (!value.is_object()) {
                fail(key, "expected an object of texts, got " + engine::JsonText::brief(value));
            } else {
                // Each bad entry is reported under its own dotted name, so one fault does not hide
                // the next.
                for (const auto& [name, address] : value.items()) {
                    if (!address.is_string()) {
                        fail(key + "." + name,
                             "expected a text, got " + engine::JsonText::brief(address));
                    }
                }
            }
        } else if (key != "input") {
            // A misspelt key is an error instead of being silently ignored. "input" passes here
            // because it is checked as a whole below.
            fail(key, "unknown key (expected gameIdentifier, targetFps, mail, input)");
        }
    }
    // The parsed result is thrown away; only the exception matters. This runs even when fields
    // above have failed, so that the input message joins the same report.
    try {
        (void)engine::InputSettings::fromJson(*settings, path);
    } catch (const engine::InputSettingsError& e) {
        report.error({"", "", "", "", e.what(), 0, 0});
    }
    if (!report.ok()) throw std::runtime_error(report.text());
    return std::move(*settings);
}

// Creation order follows the dependencies: the UI system takes the input system, and the ad
// overlay takes the ad service.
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
    auto& settings = world.addSystem(std::make_unique<engine::Settings>(std::move(setup.settings)));
    // The callback holds the content library by reference, so the library must outlive every
    // sprite lookup made through it.
    world.addSystem(std::make_unique<engine::RenderAssets>(
        setup.contentDir, [&content](const std::string& name) { return content.sprite(name); }));
    engine::RenderSystem* render =
        setup.window != nullptr ? &addRenderSystem(world, *setup.window, ads) : nullptr;
    world.setSceneResolver(content.makeResolver());
    return {input, ads, ui, physics, audio, application, settings, render};
}

engine::RenderSystem& addRenderSystem(engine::World& world, engine::Window& window,
                                      engine::TestAdService& ads) {
    auto& render = world.addSystem(std::make_unique<engine::RenderSystem>(window));
    render.addOverlay(
        [](engine::World& w, engine::RenderSystem& r) { engine::UiRenderer::draw(w, r); });
    // The overlay keeps a reference to the ad service, which therefore has to live as long as the
    // world can still draw.
    render.addOverlay(
        [&ads](engine::World&, engine::RenderSystem& r) { engine::AdCard::draw(ads, r); });
    return render;
}

}  // namespace app
