#pragma once

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class LevelController;
class RandomSoundScript;
class Reward;

// The player character: jumps and ducks from the up/down input, plays the footstep loops and the
// jump sound, and reports coins and the enemies the challenges keep track of.
class DinoControl : public engine::Component {
public:
    static constexpr float kJumpForce = 750.0f;
    // A rise through this open interval of vertical velocity asks for the jump sound.
    static constexpr float kJumpSoundLow = 13.0f;
    static constexpr float kJumpSoundHigh = 15.0f;

    bool IsDown = false;
    float vlc = 0.0f;
    engine::Ref<engine::AudioSource> Walking;
    engine::Ref<engine::AudioSource> WalkingLow;
    engine::Ref<Reward> rewardz;
    engine::Ref<RandomSoundScript> randz;

    static void reflect(engine::ClassBuilder<DinoControl>& c);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void stopthemusic();

private:
    void footsteps();
    void duckingFootsteps();

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Animator> anim;
    float upOrDown = 0.0f;
    bool grounded = false;
    bool Jordan = false;
    engine::Ref<LevelController> _LC;
};

}  // namespace game
