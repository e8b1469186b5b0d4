#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/InputSettings.hpp"

namespace engine {
class Application;
class AudioSystem;
class ContentLibrary;
class Input;
class Log;
class Physics2D;
class RenderSystem;
class Settings;
class TestAdService;
class UiSystem;
class Window;
class World;
}  // namespace engine

namespace app {

// How the platform systems of one world are made: the same set for the game, the test harness and
// the benchmarks, which differ only in sound, address opening and whether anything is drawn.
struct PlatformSetup {
    std::string contentDir;
    engine::InputSettings input;
    std::string gameIdentifier;
    nlohmann::json settings = nlohmann::json::object();  // the whole file, for the game's texts
    bool silent = true;                // no sound device; plays are still recorded
    bool launchUrls = false;           // false records addresses without opening them
    engine::Window* window = nullptr;  // draws into it when given

    // From content/settings.json; throws std::runtime_error for bad input settings.
    static PlatformSetup fromSettings(std::string contentDir, const nlohmann::json& settings);
    // From the content folder's own settings.json (see readSettings).
    static PlatformSetup fromContent(std::string contentDir);
};

struct PlatformSystems {
    engine::Input& input;
    engine::TestAdService& ads;
    engine::UiSystem& ui;
    engine::Physics2D& physics;
    engine::AudioSystem& audio;
    engine::Application& application;
    engine::Settings& settings;
    engine::RenderSystem* render;  // null without a window
};

// content/settings.json, checked whole. Throws std::runtime_error naming the file and every field
// at fault when it is missing, malformed or holds a value the game cannot use.
nlohmann::json readSettings(const std::string& contentDir);

// Adds every platform system to the world in the order the frame needs them (input before the UI
// that reads it, drawing last) and makes the content library the world's scene list.
PlatformSystems addPlatformSystems(engine::World& world, engine::ContentLibrary& content,
                                   PlatformSetup setup);

// Draws every later frame of the world into the window: its sprites, then the UI and the ad card
// over them. addPlatformSystems calls it for a set-up with a window; a world made without one may
// start drawing later, when it is the last system added (the benchmarks run a game fast without
// drawing, then draw the frames they time).
engine::RenderSystem& addRenderSystem(engine::World& world, engine::Window& window,
                                      engine::TestAdService& ads);

}  // namespace app
