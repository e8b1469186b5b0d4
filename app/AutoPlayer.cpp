/*
 * Each look() lets go of controls that are due, then answers at most one object tagged Enemy by
 * pressing a control through the Hands callbacks. The move comes from the hazard's name, corrected
 * by its height, and the distance at which it starts grows with the hazard's speed. Held flags, a
 * jump countdown and a handle to the hazard being ducked carry over between calls, so the
 * countdown only counts frames if look() runs once per frame.
 */
#include "app/AutoPlayer.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/run/AdboardControl.hpp"
#include "game/run/AltObstacle.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/ObstacleControl.hpp"

namespace app {

namespace {

constexpr float kGroundY = -3.2f;

// With a start position of 0, rfind can match only at the beginning, so the rest of the text is
// not searched.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::World& world, Hands hands)
    : world_(world), hands_(std::move(hands)) {}

AutoPlayer::Move AutoPlayer::moveFor(const std::string& name) {
    for (const char* tapped :
         {"Carrot(Clone)", "Plover(Clone)", "NeonCarrot(Clone)", "NeonPlover(Clone)"}) {
        if (startsWith(name, tapped)) return Move::Tap;
    }
    for (const char* jumped :
         {"Beet(Clone)", "Robin(Clone)", "Adboard(Clone)", "PolarBear(Clone)", "PBAngry(Clone)",
          "NeonBeet(Clone)", "NeonRobin(Clone)", "NeonBear(Clone)"}) {
        if (startsWith(name, jumped)) return Move::Jump;
    }
    for (const char* ducked :
         {"BlueJay(Clone)", "Owl(Clone)", "NeonJay(Clone)", "NeonOwl(Clone)"}) {
        if (startsWith(name, ducked)) return Move::Duck;
    }
    return Move::None;
}

AutoPlayer::Move AutoPlayer::sight(const engine::Object& hazard) {
    const Move byName = moveFor(hazard.name());
    // A flyer's lane is built into its template above a root on the ground; one whose root sits
    // below the ground flies in the low lane.
    if (byName == Move::Duck && hazard.transform().position().y < kGroundY - 0.3f) {
        // The cut-off is -3.2 - 0.3 = -3.5: a root at y = -4 is jumped, one at -3.2 is still
        // ducked.
        return Move::Jump;
    }
    return byName;
}

float AutoPlayer::speedOf(const engine::Object& hazard) {
    // The low owl is carried by the object above it.
    for (const engine::Transform* t = &hazard.transform(); t != nullptr; t = t->parent()) {
        // moveSpeed is negated, so -7 counts as a speed of 7. An object giving no positive speed
        // passes the question to its parent, and kBaseSpeed at the end leaves look()'s distances
        // unscaled.
        const engine::Object* o = &t->object();
        float speed = 0.0f;
        if (const auto* c = o->getComponent<game::ObstacleControl>()) speed = -c->moveSpeed;
        if (const auto* c = o->getComponent<game::AltObstacle>()) speed = -c->moveSpeed;
        if (const auto* c = o->getComponent<game::AdboardControl>()) speed = -c->moveSpeed;
        if (speed > 0.0f) return speed;
    }
    return kBaseSpeed;
}

bool AutoPlayer::controlsShown() const {
    return world_.find("Controls") != nullptr && !game::GameControl::gameStopped;
}

void AutoPlayer::releaseAll() {
    // Only controls this player holds are released, so a second call sends nothing. handled_
    // stays, and hazards already answered are not answered again.
    if (jumpHeld_) hands_.release(kJump);
    if (duckHeld_) hands_.release(kDuck);
    jumpHeld_ = duckHeld_ = false;
    jumpFramesLeft_ = 0;
    ducking_.reset();
}

bool AutoPlayer::handled(const engine::Object& hazard) const {
    return std::any_of(handled_.begin(), handled_.end(),
                       [&](const engine::Ref<engine::Object>& h) { return h.get() == &hazard; });
}

void AutoPlayer::startMove(Move move) {
    switch (move) {
        case Move::Tap:
        case Move::Jump:
            if (jumpHeld_ || duckHeld_) return;
            hands_.press(kJump);
            jumpHeld_ = true;
            // The countdown starts with the next look(), so a tap of 3 is released on the third
            // look() after the press.
            jumpFramesLeft_ = move == Move::Tap ? kTapFrames : kJumpFrames;
            (move == Move::Tap ? taps_ : jumps_) += 1;
            break;
        case Move::Duck:
            // A duck cuts a jump short. The leftover countdown does no harm, because it is read
            // only while jumpHeld_ is set.
            if (jumpHeld_) {
                hands_.release(kJump);
                jumpHeld_ = false;
            }
            if (!duckHeld_) {
                hands_.press(kDuck);
                ducks_ += 1;
            }
            duckHeld_ = true;
            break;
        case Move::None:
            break;
    }
}

void AutoPlayer::look() {
    if (!controlsShown()) {
        // The controls vanish with a pause or the end of the run; what was held is let go there.
        jumpHeld_ = duckHeld_ = false;
        jumpFramesLeft_ = 0;
        ducking_.reset();
        return;
    }
    if (jumpHeld_ && --jumpFramesLeft_ <= 0) {
        hands_.release(kJump);
        jumpHeld_ = false;
    }
    const engine::Object* dino = world_.find("Dino");
    const float dinoX = dino ? dino->transform().position().x : -5.5f;
    if (duckHeld_) {
        const engine::Object* jay = ducking_.get();
        // With the dinosaur at -5.5, the duck ends once the hazard's x drops below -6.6.
        const bool gone = jay == nullptr || jay->destroyed() ||
                          jay->transform().position().x - dinoX < kDuckUntil;
        if (gone) {
            hands_.release(kDuck);
            duckHeld_ = false;
            ducking_.reset();
        }
    }
    std::erase_if(handled_, [](const engine::Ref<engine::Object>& h) { return h.empty(); });
    std::vector<engine::Object*> hazards = world_.findAllWithTag("Enemy");
    // Nearest first: the loop below stops at the first unanswered hazard that is still too far
    // away.
    std::sort(hazards.begin(), hazards.end(), [](const engine::Object* a, const engine::Object* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    for (engine::Object* hazard : hazards) {
        const float ahead = hazard->transform().position().x - dinoX;
        if (ahead < 0.0f || handled(*hazard)) continue;
        const Move seen = sight(*hazard);
        const Move move = policy ? policy(hazard->name()) : seen;
        if (seen == Move::None) continue;
        // The careful distance for this hazard, whatever the policy then does about it.
        const float at = (seen == Move::Tap    ? kTapAt
                          : seen == Move::Jump ? kJumpAt
                                               : kDuckAt) *
                         speedOf(*hazard) / kBaseSpeed;
        // At speed 7.5 a jump starts at 1.85 * 7.5 / 5 = 2.775 units.
        if (ahead > at) break;
        // Marked even when the policy answers None, so a hazard ignored once stays ignored.
        handled_.push_back(hazard->ref());
        startMove(move);
        if (move == Move::Duck) ducking_ = hazard->ref();
        break;
    }
}

}  // namespace app
