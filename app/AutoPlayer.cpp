#include "app/AutoPlayer.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/run/GameControl.hpp"

namespace app {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::World& world, Hands hands)
    : world_(world), hands_(std::move(hands)) {}

AutoPlayer::Move AutoPlayer::moveFor(const std::string& name) {
    if (startsWith(name, "Carrot(Clone)")) return Move::Tap;
    if (startsWith(name, "Beet(Clone)") || startsWith(name, "Robin(Clone)") ||
        startsWith(name, "Adboard(Clone)")) {
        return Move::Jump;
    }
    if (startsWith(name, "BlueJay(Clone)")) return Move::Duck;
    return Move::None;
}

bool AutoPlayer::controlsShown() const {
    return world_.find("Controls") != nullptr && !game::GameControl::gameStopped;
}

void AutoPlayer::releaseAll() {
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
            jumpFramesLeft_ = move == Move::Tap ? kTapFrames : kJumpFrames;
            (move == Move::Tap ? taps_ : jumps_) += 1;
            break;
        case Move::Duck:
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
    std::sort(hazards.begin(), hazards.end(), [](const engine::Object* a, const engine::Object* b) {
        return a->transform().position().x < b->transform().position().x;
    });
    for (engine::Object* hazard : hazards) {
        const float ahead = hazard->transform().position().x - dinoX;
        if (ahead < 0.0f || handled(*hazard)) continue;
        const Move move = policy(hazard->name());
        const Move seen = moveFor(hazard->name());
        if (seen == Move::None) continue;
        // The careful distance for this hazard, whatever the policy then does about it.
        const float at = seen == Move::Tap ? kTapAt : seen == Move::Jump ? kJumpAt : kDuckAt;
        if (ahead > at) break;
        handled_.push_back(hazard->ref());
        startMove(move);
        if (move == Move::Duck) ducking_ = hazard->ref();
        break;
    }
}

}  // namespace app
