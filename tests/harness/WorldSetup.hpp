#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputSettings.hpp"

namespace harness {

class TestWorld;

// What a test world is made of beyond the in-memory store, seeded random and captured log every
// one has: where its classes and scenes come from, which platform systems it runs, and the frame
// time step() moves by. Systems are added in the order the game adds them (input, ads, UI,
// physics, audio, application), which is the order they step in.
struct WorldSetup {
    std::uint64_t seed = 1;
    float frame = 1.0f / 60.0f;
    // The whole game on this content folder, as the app runs it headless: every class registered,
    // every platform system, the folder's scene list; the switches below are then not used.
    std::optional<std::string> contentDir;
    std::optional<engine::InputSettings> input;
    bool ads = false;
    bool ui = false;  // needs input
    bool physics = false;
    bool audio = false;  // silent, recording what played
    bool application = false;
    // Run in order once the systems are in place.
    std::vector<std::function<void(TestWorld&)>> steps;

    WorldSetup& seeded(std::uint64_t value);
    WorldSetup& stepping(float frameSeconds);
    WorldSetup& withInput(engine::InputSettings settings = {});
    WorldSetup& withAds();
    WorldSetup& withUi();
    WorldSetup& withPhysics();
    WorldSetup& withAudio();
    WorldSetup& withApplication();
    WorldSetup& then(std::function<void(TestWorld&)> step);

    // The game from its content folder.
    static WorldSetup game(std::string contentDir = VORPELLO_CONTENT_DIR);
    // The platform pieces the run's controllers need: input whose platform "Jump" button sits on
    // the J key, recording audio and the application's quit request.
    static WorldSetup play();
    // A play field for the run and power-up tests: every class of the app, the game's input
    // settings, the ads, physics and recording audio, one physics step (0.02 s) a frame, and the
    // run's static fields as a fresh program has them.
    static WorldSetup run();
    // The sound and rewards classes (so they copy from templates and answer bindings) with the
    // engine classes they use, recording audio and the ads.
    static WorldSetup sound();
};

}  // namespace harness
