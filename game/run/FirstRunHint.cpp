#include "game/run/FirstRunHint.hpp"

#include "engine/core/World.hpp"
#include "game/run/GameControl.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

// Rising faster than this, the player has left the ground by a jump, not by a bump.
constexpr float kJumpSpeed = 1.0f;

}  // namespace

void FirstRunHint::Start() {
    pending_ = keys::HintShown.read(world().prefs()) == 0;
    show(false);
}

void FirstRunHint::Update() {
    if (!pending_) return;
    const GameControl* run = GameControl::instance.get();
    if (run != nullptr && run->runOver()) {
        done();
        return;
    }
    const bool running = !GameControl::gameStopped;
    show(running);
    if (!running) return;

    shownFor_ += time().unscaledDeltaTime;
    if (const engine::Rigidbody2D* body = player.get()) {
        const float rise = body->velocity().y;
        if (rise > kJumpSpeed) jumped_ = true;
        if (jumped_ && rise < 0.0f) falling_ = true;
        // A resting body's vertical velocity reads exactly 0: it is back on the ground.
        if (falling_ && rise == 0.0f) {
            done();
            return;
        }
    }
    if (shownFor_ >= showFor) done();
}

void FirstRunHint::show(bool shown) {
    engine::Object* card = hint.get();
    if (card != nullptr && card->activeSelf() != shown) card->setActive(shown);
}

void FirstRunHint::done() {
    pending_ = false;
    show(false);
    keys::HintShown.write(world().prefs(), 1);
}

void FirstRunHint::reflect(engine::ClassBuilder<FirstRunHint>& c) {
    c.field("hint", &FirstRunHint::hint)
        .field("player", &FirstRunHint::player)
        .field("showFor", &FirstRunHint::showFor);
}

}  // namespace game
