#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "harness/RecordingWorld.hpp"

namespace engine {
class Input;
class Physics2D;
class TestAdService;
}  // namespace engine

namespace gametest {

// A play field in memory for the run and power-up tests: physics, input (with the game's input
// settings), silent recording audio and the test ad service on top of harness::RecordingWorld, with
// every component class of the app registered. Frames default to one physics step
// (0.02 s) each.
class RunWorld : public harness::RecordingWorld {
public:
    static constexpr float kStep = 0.02f;

    RunWorld();
    ~RunWorld() override;

    engine::Input& input() { return *input_; }
    engine::Physics2D& physics() { return *physics_; }
    engine::TestAdService& ads() { return *ads_; }

    void step(int frames = 1, float frameSeconds = kStep) { stepFrames(frames, frameSeconds); }

    engine::Object& object(std::string name, engine::Vec2 position = {},
                           engine::Transform* parent = nullptr);
    // A trigger box of `size` on the object.
    engine::BoxCollider2D& trigger(engine::Object& o, engine::Vec2 size = {1.0f, 1.0f});
    // An object tagged "Enemy" with a trigger box, as the hazard templates are.
    engine::Object& enemy(std::string name, engine::Vec2 position);
    // A dynamic body that gravity does not move: velocities stay as a test sets them.
    engine::Rigidbody2D& floatingBody(engine::Object& o);

    std::shared_ptr<const engine::AudioClip> clip(std::string name, float seconds = 1.0f) const;
    engine::AudioSource& source(engine::Object& o, std::string clipName, bool loop = false);
    // The sound services' object: a SoundArray of 15 sources whose clips are "sound0" to
    // "sound14", and a justclick whose clips are named after its fields.
    engine::Object& soundManager();

    // The clips started (played or layered) so far, in order.
    std::vector<std::string> playedClips() const { return clipsStarted(); }
    int timesPlayed(const std::string& clipName) const;

    // The on-screen controls, as a finger holds them.
    void holdVertical(float value);
    void releaseVertical();
    void holdJump();
    void releaseJump();

private:
    engine::Component& controls();

    engine::Input* input_ = nullptr;
    engine::Physics2D* physics_ = nullptr;
    engine::TestAdService* ads_ = nullptr;
    engine::Component* controls_ = nullptr;
};

}  // namespace gametest
