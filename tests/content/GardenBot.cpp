#include "GardenBot.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/run/GameControl.hpp"
#include "harness/TestWorld.hpp"

namespace content {

namespace {

constexpr const char* kJump = "Controls/Jump";
constexpr const char* kDuck = "Controls/Duck";

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

GardenBot::GardenBot(harness::TestWorld& game) : game_(game) {}

GardenBot::Move GardenBot::moveFor(const std::string& name) {
    if (startsWith(name, "Carrot(Clone)")) return Move::Tap;
    if (startsWith(name, "Beet(Clone)") || startsWith(name, "Robin(Clone)") ||
        startsWith(name, "Adboard(Clone)")) {
        return Move::Jump;
    }
    if (startsWith(name, "BlueJay(Clone)")) return Move::Duck;
    return Move::None;
}

bool GardenBot::controlsShown() const {
    const engine::Object* controls = game_.find("Controls");
    return controls != nullptr && !game::GameControl::gameStopped;
}

void GardenBot::press(const std::string& path) {
    game_.hold(path);
    script_.push_back(std::to_string(game_.world().time().frameCount + 1) + " hold " + path);
}

void GardenBot::letGo(const std::string& path) {
    game_.release(path);
    script_.push_back(std::to_string(game_.world().time().frameCount + 1) + " release " + path);
}

void GardenBot::tap(const std::string& path) {
    game_.tap(path);
    script_.push_back(std::to_string(game_.world().time().frameCount + 1) + " tap " + path);
    // The press lands in the next frame and the release, which clicks, in the one after.
    game_.stepFrames(2);
}

void GardenBot::releaseAll() {
    if (jumpHeld_) letGo(kJump);
    if (duckHeld_) letGo(kDuck);
    jumpHeld_ = duckHeld_ = false;
    jumpFramesLeft_ = 0;
    ducking_.reset();
}

bool GardenBot::handled(const engine::Object& hazard) const {
    return std::any_of(handled_.begin(), handled_.end(),
                       [&](const engine::Ref<engine::Object>& h) { return h.get() == &hazard; });
}

void GardenBot::startMove(Move move) {
    switch (move) {
        case Move::Tap:
        case Move::Jump:
            if (jumpHeld_ || duckHeld_) return;
            press(kJump);
            jumpHeld_ = true;
            jumpFramesLeft_ = move == Move::Tap ? kTapFrames : kJumpFrames;
            (move == Move::Tap ? taps_ : jumps_) += 1;
            break;
        case Move::Duck:
            if (jumpHeld_) {
                letGo(kJump);
                jumpHeld_ = false;
            }
            if (!duckHeld_) {
                press(kDuck);
                ducks_ += 1;
            }
            duckHeld_ = true;
            break;
        case Move::None:
            break;
    }
}

void GardenBot::step() {
    if (!controlsShown()) {
        // The controls vanish with a pause or the end of the run; what was held is let go there.
        jumpHeld_ = duckHeld_ = false;
        jumpFramesLeft_ = 0;
        ducking_.reset();
        game_.stepFrames(1);
        return;
    }
    if (jumpHeld_ && --jumpFramesLeft_ <= 0) {
        letGo(kJump);
        jumpHeld_ = false;
    }
    const engine::Object* dino = game_.find("Dino");
    const float dinoX = dino ? dino->transform().position().x : -5.5f;
    if (duckHeld_) {
        const engine::Object* jay = ducking_.get();
        const bool gone = jay == nullptr || jay->destroyed() ||
                          jay->transform().position().x - dinoX < kDuckUntil;
        if (gone) {
            letGo(kDuck);
            duckHeld_ = false;
            ducking_.reset();
        }
    }
    std::erase_if(handled_, [](const engine::Ref<engine::Object>& h) { return h.empty(); });
    std::vector<engine::Object*> hazards = game_.world().findAllWithTag("Enemy");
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
    game_.stepFrames(1);
}

void GardenBot::play(float seconds) {
    const int frames = int(seconds / harness::TestWorld::kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) step();
}

}  // namespace content
