#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/prefs/MemoryPrefs.hpp"

namespace app {
class GameAssembly;
}  // namespace app

namespace engine {
class Physics2D;
class TestAdService;
class Window;
class World;
}  // namespace engine

namespace bench {

// The game as the headless app runs it: every component class, the real content folder, every
// platform system (silent audio, input, UI, physics, the test ad service), seeded random and
// 1/60 s frames. Only the store is in memory, so that no frame waits on the disk. Nothing is drawn
// until startDrawing(); from then on every frame is drawn into the 1280x720 offscreen window and
// presented, as `vorpello --headless` does.
class AppWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit AppWorld(std::uint64_t seed = 7);
    ~AppWorld();
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    engine::World& world() { return *world_; }
    engine::MemoryPrefs& prefs() { return prefs_; }
    engine::Log& log() { return log_; }
    engine::Physics2D& physics() { return *physics_; }

    // A scene of the scene list, at once; false (with the reasons in the log) when refused.
    bool loadScene(int buildIndex);
    // Opens the offscreen window and draws every later frame into it.
    void startDrawing();
    bool drawing() const { return window_ != nullptr; }
    // One frame of 1/60 s, presented when drawing.
    void frame();

private:
    engine::Log log_;
    engine::MemoryPrefs prefs_;
    // Declared before the world, which draws into it, so that it closes last.
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<app::GameAssembly> game_;
    engine::World* world_ = nullptr;  // game_'s
    engine::Physics2D* physics_ = nullptr;
    engine::TestAdService* ads_ = nullptr;
};

}  // namespace bench
