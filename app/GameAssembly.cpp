/*
 * Builds the registry, content library, world and platform systems in one constructor, each from
 * those before it, and lends them out by reference.
 */
#include "app/GameAssembly.hpp"

#include "app/Registration.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ContentLibrary.hpp"

namespace app {

namespace {

// Returns its argument so that registration happens inside the initialiser list, before the
// content library receives the registry.
engine::Registry& registered(engine::Registry& registry) {
    registerAllComponents(registry);
    return registry;
}

}  // namespace

// Members initialise in declaration order, so setup.contentDir is read before setup is moved away.
GameAssembly::GameAssembly(engine::Prefs& prefs, engine::Log& log, std::uint64_t seed,
                           PlatformSetup setup)
    : content_(
          std::make_unique<engine::ContentLibrary>(setup.contentDir, registered(registry_), log)),
      world_(std::make_unique<engine::World>(registry_, prefs, log, seed)),
      systems_(addPlatformSystems(*world_, *content_, std::move(setup))) {
    // Nobody hears a silent device: its clips are synthesised only if something reads them.
    content_->setSynthesiseAhead(!systems_.audio.isSilent());
}

GameAssembly::~GameAssembly() = default;

}  // namespace app
