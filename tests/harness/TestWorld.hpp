#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/prefs/MemoryPrefs.hpp"
#include "engine/reflect/Registry.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/WorldSetup.hpp"

namespace app {
class GameAssembly;
}  // namespace app

namespace engine {
class Application;
class AudioSystem;
class ContentLibrary;
class Input;
class Physics2D;
class TestAdService;
class UiSystem;
}  // namespace engine

namespace harness {

// A world in memory for tests, built from code or from a content folder (see WorldSetup): an
// in-memory store, seeded random, fixed frame time, the log captured (and kept quiet on stderr
// unless VORPELLO_TEST_LOG is set), and the platform systems the set-up asks for. It steps frames,
// injects input and reads state, including what its silent audio played.
class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kPhysicsStep = 0.02f;

    explicit TestWorld(WorldSetup setup = {});
    explicit TestWorld(std::uint64_t seed) : TestWorld(WorldSetup{}.seeded(seed)) {}
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;
    virtual ~TestWorld();

    engine::World& world() { return *world_; }
    engine::Registry& registry() { return *registry_; }
    engine::MemoryPrefs& prefs() { return prefs_; }
    engine::Log& log() { return log_; }
    engine::Time& time() { return world_->time(); }
    // Only in a world made from a content folder.
    engine::ContentLibrary& content();

    // The platform systems; asking for one the set-up left out is a test error.
    engine::Input& input() { return need(input_, "input"); }
    engine::TestAdService& ads() { return need(ads_, "ads"); }
    engine::UiSystem& ui() { return need(ui_, "UI"); }
    engine::Physics2D& physics() { return need(physics_, "physics"); }
    engine::AudioSystem& audio() { return need(audio_, "audio"); }
    engine::Application& application() { return need(application_, "application"); }

    template <class T>
    engine::ClassInfo& registerClass(std::string name) {
        return registry_->add<T>(std::move(name));
    }
    template <class T>
    void registerOnce(const std::string& name) {
        if (registry_->find(name) == nullptr) registerClass<T>(name);
    }
    // Registers a group of classes unless its class `probe` is known already.
    void registerGroupOnce(const std::string& probe, void (*group)(engine::Registry&));

    engine::Object& create(std::string name, engine::Transform* parent = nullptr) {
        return world_->createObject(std::move(name), parent);
    }
    engine::Object& object(std::string name, engine::Vec2 position = {},
                           engine::Transform* parent = nullptr);
    // A trigger box of `size` on the object.
    engine::BoxCollider2D& trigger(engine::Object& o, engine::Vec2 size = {1.0f, 1.0f});
    // An object tagged "Enemy" with a trigger box, as the hazard templates are.
    engine::Object& enemy(std::string name, engine::Vec2 position);
    // A dynamic body that gravity does not move: velocities stay as a test sets them.
    engine::Rigidbody2D& floatingBody(engine::Object& o);

    // Frames of the set-up's frame time.
    void step(int frames = 1) { stepFrames(frames, frame_); }
    void stepFrames(int frames, float frameSeconds = kFrame);
    // Steps whole frames until at least `seconds` of real time have passed.
    void stepSeconds(float seconds, float frameSeconds = kFrame);

    engine::Object* find(std::string_view path) const { return world_->find(path); }
    // The active object at a path; throws when there is none.
    engine::Object& require(std::string_view path) const;
    // The text of the label at a path ("" and a test failure when there is none).
    std::string label(std::string_view path) const;

    // Makes `index` a scene built in code; any index no test added is refused. Not for a world
    // made from a content folder, whose scene list is the folder's.
    void addScene(int index, std::function<void(engine::World&)> build);
    // Loads a scene of the scene list at once; false (with the reasons in the log) if refused.
    bool loadScene(int buildIndex);
    // Loads a scene file (relative to the content folder or absolute).
    bool loadSceneFile(const std::string& file);

    // Taps, holds and releases on-screen controls as a finger would; fail the test on refusal.
    void tap(std::string_view path);
    void hold(std::string_view path);
    void release(std::string_view path);
    // Holds and lets go of virtual axes and buttons as the on-screen controls feed them.
    void holdAxis(const std::string& axis, float value);
    void releaseAxis(const std::string& axis);
    void holdButton(const std::string& button);
    void releaseButton(const std::string& button);

    // A clip of `seconds` at a steady level.
    std::shared_ptr<const engine::AudioClip> clip(std::string name, float seconds = 1.0f) const;
    engine::AudioSource& source(engine::Object& o, std::string clipName, bool loop = false);
    // The object tagged "SoundManager", laid out as `shape` says; its clips come from clip() unless
    // the shape brings its own.
    GameFixtures::SoundManager soundManager(GameFixtures::SoundManagerShape shape);

    // What the recording audio played, one-shot or stopped, in order.
    const std::vector<engine::PlayRecord>& records() const;
    void clearPlayed();
    // The path of the object whose source made a record (the source's name without its "#n").
    std::string sourcePath(int owner) const;
    // What sounded, by the name of the audio source and the clip's name.
    struct Played {
        std::string source;
        std::string clip;
        engine::PlayRecord::Kind kind;
    };
    std::vector<Played> played() const;
    // One line per record: "<object path> play|oneshot <clip>" or "<object path> stop".
    std::vector<std::string> heard() const;
    // Every clip started (played or layered) anywhere, in order.
    std::vector<std::string> playedClips() const;
    int timesPlayed(const std::string& clipName) const;
    // The clips started by the source on the object at `path`, and how often it was stopped.
    std::vector<std::string> clipsPlayedBy(const std::string& path) const;
    int stopsOf(const std::string& path) const;

private:
    template <class T>
    static T& need(T* system, const char* what) {
        if (system == nullptr)
            throw std::logic_error(std::string("this test world has no ") + what);
        return *system;
    }
    engine::Component& controls();

    engine::Log log_;
    engine::MemoryPrefs prefs_;
    engine::Registry ownRegistry_;
    std::unique_ptr<app::GameAssembly> game_;
    std::unique_ptr<engine::World> ownWorld_;
    engine::Registry* registry_ = nullptr;
    engine::World* world_ = nullptr;
    float frame_ = kFrame;
    std::map<int, std::function<void(engine::World&)>> scenes_;
    engine::Input* input_ = nullptr;
    engine::TestAdService* ads_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
    engine::Physics2D* physics_ = nullptr;
    engine::AudioSystem* audio_ = nullptr;
    engine::Application* application_ = nullptr;
    engine::Component* controls_ = nullptr;
};

}  // namespace harness
