#pragma once

#include <memory>
#include <string>

#include "engine/core/World.hpp"
#include "engine/prefs/MemoryPrefs.hpp"
#include "engine/reflect/Registry.hpp"

namespace harness {

// A world in memory for tests: in-memory store, seeded random, fixed frame time, log captured
// (and kept quiet on stderr unless VORPELLO_TEST_LOG is set).
class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit TestWorld(std::uint64_t seed = 1);
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;
    virtual ~TestWorld();

    engine::World& world() { return *world_; }
    engine::Registry& registry() { return registry_; }
    engine::MemoryPrefs& prefs() { return prefs_; }
    engine::Log& log() { return world_->log(); }
    engine::Time& time() { return world_->time(); }

    template <class T>
    engine::ClassInfo& registerClass(std::string name) {
        return registry_.add<T>(std::move(name));
    }

    engine::Object& create(std::string name, engine::Transform* parent = nullptr) {
        return world_->createObject(std::move(name), parent);
    }

    void stepFrames(int frames, float frameSeconds = kFrame);
    // Steps whole frames until at least `seconds` of real time have passed.
    void stepSeconds(float seconds, float frameSeconds = kFrame);

    engine::Object* find(std::string_view path) const { return world_->find(path); }

private:
    engine::Registry registry_;
    engine::MemoryPrefs prefs_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace harness
