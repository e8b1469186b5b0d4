/*
 * Turns vertical input into jumping and ducking in the physics step and passes trigger contacts on
 * to the wallet and the level controller. Each physics step first uses the ducking and jump-sound
 * flags left by the step before, then reads the input and sets them anew. Update only silences the
 * footsteps while time is frozen.
 */
#include "game/run/DinoControl.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/GameControl.hpp"
#include "game/sound/RandomSoundScript.hpp"
#include "game/worlds/LevelController.hpp"

namespace game {

void DinoControl::reflect(engine::ClassBuilder<DinoControl>& c) {
    c.field("IsDown", &DinoControl::IsDown)
        .field("vlc", &DinoControl::vlc)
        .field("Walking", &DinoControl::Walking)
        .required()
        .field("WalkingLow", &DinoControl::WalkingLow)
        .required()
        .field("rewardz", &DinoControl::rewardz)
        .required()
        .field("randz", &DinoControl::randz)
        .required()
        .operation("stopthemusic", &DinoControl::stopthemusic);
}

void DinoControl::Start() {
    rb = engine::refTo(getComponent<engine::Rigidbody2D>());
    anim = engine::refTo(getComponent<engine::Animator>());
    grounded = false;
    Jordan = false;
    IsDown = false;
    _LC = world().componentWithTag<LevelController>("LevelController");
}

void DinoControl::Update() {
    if (time().timeScale == 0.0f) stopthemusic();
}

void DinoControl::stopthemusic() {
    Walking->Stop();
    WalkingLow->Stop();
}

// The footstep steps use the ducking state of the previous physics step.
void DinoControl::FixedUpdate() {
    // Standing is recognised by a vertical velocity of exactly 0, so code that nudges a resting
    // body would make it count as airborne and block the jump.
    grounded = rb->velocity().y == 0.0f;
    footsteps();
    if (Jordan) {
        randz->playASound();
        Jordan = false;
    }
    duckingFootsteps();

    const float rising = rb->velocity().y;
    // The flag is acted on in the next step: a velocity of 14 sets it now, and the following step
    // plays the sound and clears it.
    if (rising > kJumpSoundLow && rising < kJumpSoundHigh) Jordan = true;

    // A finished or paused run freezes the last input rather than reading a new one.
    if (!GameControl::gameStopped) {
        upOrDown = world().system<engine::Input>()->getAxis("Vertical");
    }
    // Only full upward input jumps; a partial 0.9 does nothing.
    if (upOrDown == 1.0f && grounded) rb->addForce({0.0f, kJumpForce});

    // Ducking is refused while rising but allowed on the ground and in a fall.
    const bool ducking = upOrDown < 0.0f && rb->velocity().y <= 0.0f;
    anim->setBool("isDown", ducking);
    IsDown = ducking;
    vlc = rb->velocity().y;
}

void DinoControl::footsteps() {
    if (grounded && !IsDown) {
        if (!Walking->isPlaying()) Walking->Play();
    } else {
        Walking->Stop();
    }
}

void DinoControl::duckingFootsteps() {
    if (IsDown) {
        if (!WalkingLow->isPlaying()) WalkingLow->Play();
    } else {
        WalkingLow->Stop();
    }
}

void DinoControl::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.object().name();
    // Names are compared whole, so an object called plain "Coin" is not counted.
    if (name == "Coin(Clone)") rewardz->CoinHit();
    if (name == "10Coin(Clone)") {
        rewardz->DimeHit();
        _LC->_dimehit += 1;
    }
    if (name == "Carrot(Clone)") _LC->_hitcarrot = true;
    if (name == "Beet(Clone)") _LC->_hitbeet = true;
    if (name == "Robin(Clone)") _LC->_hitRobin = true;
    if (name == "PBAngry(Clone)") _LC->_hitBear = true;
    if (name == "PolarBear(Clone)") _LC->_hitBear = true;
    if (name == "Owl(Clone)") _LC->_hitOwl = true;
}

}  // namespace game
