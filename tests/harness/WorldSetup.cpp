/*
 * Collects what a test world should contain as plain values and offers ready-made set-ups for
 * common kinds of test. Nothing is built here: the with-methods change this object and return it
 * for chaining, and the TestWorld constructor reads the result. Code that needs a live world goes
 * into then(), whose steps run at the end of that constructor.
 */
#include "harness/WorldSetup.hpp"

#include <SDL.h>

#include <utility>

#include "app/Registration.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/UiRegistration.hpp"
#include "game/rewards/RewardsComponents.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/movetheGrot.hpp"
#include "game/sound/SoundComponents.hpp"
#include "game/sound/VolumeValueChange.hpp"
#include "harness/TestWorld.hpp"

namespace harness {

WorldSetup& WorldSetup::seeded(std::uint64_t value) {
    seed = value;
    return *this;
}

WorldSetup& WorldSetup::stepping(float frameSeconds) {
    frame = frameSeconds;
    return *this;
}

WorldSetup& WorldSetup::withInput(engine::InputSettings settings) {
    input = std::move(settings);
    return *this;
}

WorldSetup& WorldSetup::withAds() {
    ads = true;
    return *this;
}

WorldSetup& WorldSetup::withUi() {
    ui = true;
    return *this;
}

WorldSetup& WorldSetup::withPhysics() {
    physics = true;
    return *this;
}

WorldSetup& WorldSetup::withAudio() {
    audio = true;
    return *this;
}

WorldSetup& WorldSetup::withApplication() {
    application = true;
    return *this;
}

WorldSetup& WorldSetup::then(std::function<void(TestWorld&)> step) {
    // Adds to earlier steps instead of replacing them, so a test can extend a ready-made set-up.
    steps.push_back(std::move(step));
    return *this;
}

WorldSetup WorldSetup::game(std::string contentDir) {
    WorldSetup setup;
    // A folder makes TestWorld take its systems from the game's assembly, so withAudio() and the
    // like have no effect on this set-up.
    setup.contentDir = std::move(contentDir);
    return setup;
}

WorldSetup WorldSetup::play() {
    engine::InputSettings settings;
    settings.buttons["Jump"].keys.push_back(SDLK_j);
    return WorldSetup{}.withInput(std::move(settings)).withAudio().withApplication();
}

WorldSetup WorldSetup::run() {
    // Reads the real settings file for input, yet the world is still built in code because
    // contentDir stays unset. One step() advances 0.02 s instead of 1/60 s.
    return WorldSetup{}
        .stepping(TestWorld::kPhysicsStep)
        .withInput(
            engine::InputSettings::load(std::string(VORPELLO_CONTENT_DIR) + "/settings.json"))
        .withAds()
        .withPhysics()
        .withAudio()
        .then([](TestWorld& w) {
            app::registerAllComponents(w.registry());
            // Static fields outlive worlds; every test starts from a fresh program.
            game::GameControl::instance.reset();
            game::GameControl::gameStopped = false;
            game::movetheGrot::rb.reset();
            game::VolumeValueChange::musicVolume = 1.0f;
        });
}

WorldSetup WorldSetup::sound() {
    // Has no input, UI system or physics; the UI classes are registered only as component types.
    return WorldSetup{}.withAds().withAudio().then([](TestWorld& w) {
        w.registerClass<engine::AudioSource>("AudioSource");
        engine::registerUiComponents(w.registry());
        game::registerSoundComponents(w.registry());
        game::registerRewardsComponents(w.registry());
    });
}

}  // namespace harness
