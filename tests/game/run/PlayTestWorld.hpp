#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSettings.hpp"
#include "engine/services/Application.hpp"
#include "game/sound/justclick.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/RecordingWorld.hpp"

namespace playtest {

// A one-second silent clip: long enough to read as playing for a few frames.
inline std::shared_ptr<const engine::AudioClip> clip(const std::string& name) {
    return harness::GameFixtures::clip(name, 1.0f, 0.0f);
}

// A test world with the platform pieces the run needs: input whose platform "Jump" button sits
// on the J key, silent audio that records what played, and the application's quit request.
class PlayTestWorld : public harness::RecordingWorld {
public:
    explicit PlayTestWorld(std::uint64_t seed = 1) : harness::RecordingWorld(seed) {
        engine::InputSettings settings;
        settings.buttons["Jump"].keys.push_back(SDLK_j);
        input_ = &world().addSystem(std::make_unique<engine::Input>(world(), settings));
        addRecordingAudio();
        application_ = &world().addSystem(std::make_unique<engine::Application>(log(), false));
    }

    template <class T>
    void registerOnce(const std::string& name) {
        if (registry().find(name) == nullptr) registerClass<T>(name);
    }
    // Registers a group of classes unless its class `probe` is known already.
    void registerGroupOnce(const std::string& probe, void (*group)(engine::Registry&)) {
        if (registry().find(probe) == nullptr) group(registry());
    }

    engine::Input& input() { return *input_; }
    engine::Application& application() { return *application_; }

    // The clip names played (main voice or one-shot) by the source on the object at `path`.
    std::vector<std::string> clipsPlayedBy(const std::string& path) const {
        std::vector<std::string> out;
        for (const auto& r : records()) {
            if (r.kind != engine::PlayRecord::Stop && sourcePath(r.owner) == path) {
                out.push_back(r.clip);
            }
        }
        return out;
    }
    int stopsOf(const std::string& path) const {
        int n = 0;
        for (const auto& r : records()) {
            if (r.kind == engine::PlayRecord::Stop && sourcePath(r.owner) == path) ++n;
        }
        return n;
    }
    // Every clip played anywhere, in order.
    std::vector<std::string> allClips() const { return clipsStarted(); }

    engine::AudioSource& source(engine::Object& on, const std::string& clipName) {
        auto& s = on.addComponent<engine::AudioSource>();
        s.clip = clip(clipName);
        return s;
    }

    // The "SoundManager" object with its own source and its click service; clips are named
    // after their fields.
    game::justclick& soundManager() {
        return *harness::GameFixtures::soundManager(world(), {clip, true}).clicks;
    }

private:
    engine::Input* input_ = nullptr;
    engine::Application* application_ = nullptr;
};

}  // namespace playtest

#include "engine/animation/AnimationController.hpp"

namespace playtest {

// The player's celebration: "winning" leads to "win", "notwinning" to "lose".
inline std::shared_ptr<const engine::AnimationController> celebration() {
    auto c = std::make_shared<engine::AnimationController>();
    c->name = "celebration";
    c->parameters = {{"winning", engine::AnimationController::ParameterKind::Trigger},
                     {"notwinning", engine::AnimationController::ParameterKind::Trigger}};
    c->states = {{"run", 1.0f, true, {}}, {"win", 1.0f, true, {}}, {"lose", 1.0f, true, {}}};
    c->defaultState = "run";
    c->transitions = {{"Any", "win", {{"winning", true}}, -1.0f},
                      {"Any", "lose", {{"notwinning", true}}, -1.0f}};
    return c;
}

}  // namespace playtest
