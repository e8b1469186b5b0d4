#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/core/World.hpp"
#include "engine/prefs/MemoryPrefs.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class AudioSystem;
class ContentLibrary;
class Input;
class Physics2D;
class TestAdService;
class Application;
class UiSystem;
}  // namespace engine

namespace harness {

// The whole game in memory, as the app runs it headless but without a window: every component
// class registered, every platform system (silent audio that records, input, UI, physics, the
// test ad service), the real content folder, an in-memory store, seeded random, fixed frames.
class GameWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit GameWorld(std::uint64_t seed = 1, std::string contentDir = VORPELLO_CONTENT_DIR);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    engine::World& world() { return *world_; }
    engine::MemoryPrefs& prefs() { return prefs_; }
    engine::Log& log() { return log_; }
    engine::ContentLibrary& content() { return *content_; }
    engine::Input& input() { return *input_; }
    engine::UiSystem& ui() { return *ui_; }
    engine::Physics2D& physics() { return *physics_; }
    engine::AudioSystem& audio() { return *audio_; }
    engine::TestAdService& ads() { return *ads_; }
    engine::Application& application() { return *application_; }

    // Loads a scene of the scene list at once; false (with the reasons in the log) if refused.
    bool loadScene(int buildIndex);
    // Loads a scene file (relative to the content folder or absolute).
    bool loadSceneFile(const std::string& file);

    void stepFrames(int frames, float frameSeconds = kFrame);
    void stepSeconds(float seconds, float frameSeconds = kFrame);

    engine::Object* find(std::string_view path) const { return world_->find(path); }
    engine::Object& require(std::string_view path) const;
    // The text of the label at a path ("" and a test failure when there is none).
    std::string label(std::string_view path) const;

    // Taps, holds and releases on-screen controls as a finger would; fail the test on refusal.
    void tap(std::string_view path);
    void hold(std::string_view path);
    void release(std::string_view path);

    // What sounded, by the path of the audio source and the clip's name.
    struct Played {
        std::string source;
        std::string clip;
        engine::PlayRecord::Kind kind;
    };
    std::vector<Played> played() const;
    void clearPlayed();

private:
    engine::Registry registry_;
    engine::MemoryPrefs prefs_;
    engine::Log log_;
    std::unique_ptr<engine::ContentLibrary> content_;
    std::unique_ptr<engine::World> world_;
    engine::Input* input_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
    engine::Physics2D* physics_ = nullptr;
    engine::AudioSystem* audio_ = nullptr;
    engine::TestAdService* ads_ = nullptr;
    engine::Application* application_ = nullptr;
};

}  // namespace harness
