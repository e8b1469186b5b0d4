#include "GardenBot.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/run/AdboardControl.hpp"
#include "game/run/AltObstacle.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/ObstacleControl.hpp"
#include "harness/TestWorld.hpp"

namespace content {

namespace {

constexpr const char* kJump = "Controls/Jump";
constexpr const char* kDuck = "Controls/Duck";
constexpr float kGroundY = -3.2f;
// Hazards whose speed the bot's distances are measured for.
constexpr float kBaseSpeed = 5.0f;

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

GardenBot::GardenBot(harness::TestWorld& game) : game_(game) {}

GardenBot::Move GardenBot::moveFor(const std::string& name) {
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

GardenBot::Move GardenBot::sight(const engine::Object& hazard) {
    const Move byName = moveFor(hazard.name());
    // A flyer's lane is built into its template above a root on the ground; one whose root sits
    // below the ground flies in the low lane.
    if (byName == Move::Duck && hazard.transform().position().y < kGroundY - 0.3f) {
        return Move::Jump;
    }
    return byName;
}

float GardenBot::speedOf(const engine::Object& hazard) {
    // The low owl is carried by the object above it.
    for (const engine::Transform* t = &hazard.transform(); t != nullptr; t = t->parent()) {
        const engine::Object* o = &t->object();
        float speed = 0.0f;
        if (const auto* c = o->getComponent<game::ObstacleControl>()) speed = -c->moveSpeed;
        if (const auto* c = o->getComponent<game::AltObstacle>()) speed = -c->moveSpeed;
        if (const auto* c = o->getComponent<game::AdboardControl>()) speed = -c->moveSpeed;
        if (speed > 0.0f) return speed;
    }
    return kBaseSpeed;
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
        const Move seen = sight(*hazard);
        const Move move = policy ? policy(hazard->name()) : seen;
        if (seen == Move::None) continue;
        // The careful distance for this hazard, whatever the policy then does about it.
        const float at = (seen == Move::Tap    ? kTapAt
                          : seen == Move::Jump ? kJumpAt
                                               : kDuckAt) *
                         speedOf(*hazard) / kBaseSpeed;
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
