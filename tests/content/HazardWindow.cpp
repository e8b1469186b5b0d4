/*
 * Measures how much leeway a move leaves against a hazard by replaying the meeting in a running
 * game world. A measurement walks the start distance outward from the dinosaur, plays one trial
 * per distance and turns the pattern of hits and misses into a window. The trials share one loaded
 * run, so each waits for the dinosaur to stand still, and afterwards removes its hazard. The scene
 * is loaded again only when the run has ended or gone far enough.
 */
#include "HazardWindow.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/run/GameControl.hpp"
#include "harness/TestWorld.hpp"

namespace content {

namespace {

constexpr float kDinoX = -5.5f;
constexpr float kGroundY = -3.2f;
// Where a hazard's centre comes into a 16:9 view.
constexpr float kInView = 8.9f;
// A run is reloaded before its first finish line, which clears every hazard off the track.
constexpr int kReloadAtDistance = 18;

}  // namespace

HazardWindow::HazardWindow(harness::TestWorld& game, int scene, float timeScale)
    : game_(game), scene_(scene), timeScale_(timeScale) {
    load();
}

void HazardWindow::load() {
    game_.loadScene(scene_);
    game_.stepFrames(2);
    game::GameControl& run = *game::GameControl::instance.get();
    run.nextSpawn = 1e9f;
    run.nextBoost = 1e9f;
    game_.world().setTimeScale(timeScale_);
}

// Gives up quietly after 180 frames, so a trial starts even if the dinosaur never came to rest.
void HazardWindow::settle() {
    for (int frame = 0; frame < 60 * 3; ++frame) {
        game_.stepFrames(1);
        const engine::Object* dino = game_.find("Dino");
        const auto* body = dino ? dino->getComponent<engine::Rigidbody2D>() : nullptr;
        if (body != nullptr && body->velocity().y == 0.0f &&
            std::abs(dino->transform().position().y - kGroundY) < 1e-3f) {
            return;
        }
    }
}

float HazardWindow::speedOf(const std::string& hazard) {
    const engine::Object* t = game_.world().findTemplate(hazard);
    return t == nullptr ? 0.0f : GardenBot::speedOf(*t);
}

bool HazardWindow::clears(const std::string& hazard, Move move, float distance) {
    // An ended run must be loaded afresh, since gameStopped would end the trial loop before its
    // first frame.
    if (game::GameControl::gameStopped ||
        game::GameControl::instance->yourScore >= kReloadAtDistance) {
        load();
    }
    settle();
    const engine::Object* tmpl = game_.world().findTemplate(hazard);
    if (tmpl == nullptr) return false;
    const engine::Ref<engine::Object> watched =
        game_.world().instantiate(*tmpl, {kDinoX + distance, kGroundY}, 0.0f).ref();

    const char* control = move == Move::Duck ? "Controls/Duck" : "Controls/Jump";
    // A duck gets a count far beyond the loop's 720 frames, so it stays held until the hazard is
    // dealt with.
    int holdFrames = move == Move::Tap    ? GardenBot::kTapFrames
                     : move == Move::Jump ? GardenBot::kJumpFrames
                                          : 1 << 20;
    bool held = move != Move::None;
    if (held) game_.hold(control);
    const auto* body = game_.require("Dino").getComponent<engine::Rigidbody2D>();
    bool rose = false;
    for (int frame = 0; frame < 60 * 12 && !game::GameControl::gameStopped; ++frame) {
        game_.stepFrames(1);
        // A held jump is held up to the top of the jump, so that it never jumps again on landing.
        rose = rose || body->velocity().y > 0.0f;
        // Waiting for a rise first matters because the vertical speed is also zero on the ground,
        // before the jump begins.
        const bool atTop = move == Move::Jump && rose && body->velocity().y <= 0.0f;
        if (held && (--holdFrames <= 0 || atTop) && !game::GameControl::gameStopped) {
            game_.release(control);
            held = false;
        }
        const engine::Object* h = watched.get();
        if (h == nullptr || h->destroyed() || h->transform().position().x < kDinoX - 3.0f) break;
    }
    const bool survived = !game::GameControl::gameStopped;
    if (held && survived) game_.release(control);
    if (engine::Object* h = watched.get(); h != nullptr && !h->destroyed()) {
        game_.world().destroy(*h);
    }
    return survived;
}

HazardWindow::Result HazardWindow::measure(const std::string& hazard, Move move) {
    Result result;
    // One step is the distance the hazard covers in a frame: at speed 6 and time scale 2, 6 * 2 /
    // 60 = 0.2 units. An unknown hazard has speed 0 and stops here, as the loops below would never
    // advance.
    const float step = speedOf(hazard) * timeScale_ * harness::TestWorld::kFrame;
    if (step <= 0.0f) return result;
    const float inView = kInView - kDinoX;
    if (move == Move::Duck) {
        // Ducking early costs nothing, so the window runs from the hazard's coming into view
        // to the latest start that still clears it.
        float latest = -1.0f;
        for (float d = 0.0f; d < inView; d += step) {
            if (clears(hazard, move, d)) {
                latest = d;
                break;
            }
        }
        if (latest < 0.0f) return result;
        // Checks only every fourth step to save trials; here each failing start counts as a gap.
        for (float d = latest; d < inView; d += 4.0f * step) {
            if (!clears(hazard, move, d)) ++result.gaps;
        }
        result.nearest = latest;
        result.farthest = inView;
        result.seconds = (inView - latest) / (speedOf(hazard) * timeScale_);
        return result;
    }
    int cleared = 0;
    bool inside = false;
    bool closed = false;
    for (float d = 0.0f; d < 7.0f; d += step) {
        if (clears(hazard, move, d)) {
            // A gap counts only once a clear follows the miss, so misses beyond the window add
            // nothing. Miss, clear, clear, miss, clear gives one gap and three clearing frames,
            // 0.05 s.
            if (closed) ++result.gaps;
            if (cleared == 0) result.nearest = d;
            result.farthest = d;
            ++cleared;
            inside = true;
            closed = false;
        } else if (inside) {
            inside = false;
            closed = true;
        }
    }
    result.seconds = float(cleared) * harness::TestWorld::kFrame;
    return result;
}

}  // namespace content
