#pragma once

#include <cstdint>
#include <memory>

#include "app/PlatformSystems.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class ContentLibrary;
class Log;
class Prefs;
class World;
}  // namespace engine

namespace app {

// The game put together once for the app, the test harness and the benchmarks: every component
// class registered, the content folder as the scene list, and a world with every platform system.
// The store, the log and any window belong to the caller and must outlive it.
class GameAssembly {
public:
    GameAssembly(engine::Prefs& prefs, engine::Log& log, std::uint64_t seed, PlatformSetup setup);
    ~GameAssembly();
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;

    engine::Registry& registry() { return registry_; }
    engine::ContentLibrary& content() { return *content_; }
    engine::World& world() { return *world_; }
    const PlatformSystems& systems() const { return systems_; }

private:
    engine::Registry registry_;
    std::unique_ptr<engine::ContentLibrary> content_;
    std::unique_ptr<engine::World> world_;
    PlatformSystems systems_;
};

}  // namespace app
