#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace app {

// Plays a run through its on-screen controls as a careful player would: a short tap over carrots
// and plovers, a full held jump over beets, robins, bears, low owls and ad boards, a duck under
// blue jays and high owls (the VR world's neon copies alike). It acts on what it sees each frame,
// so the same player copes with any spawn order and any speed. The app runs it with --autoplay;
// the tests play long runs with it.
class AutoPlayer {
public:
    // Distances from the dinosaur's centre, in world units, at which the player starts each move
    // against a hazard moving at kBaseSpeed units a second (a faster one is met proportionally
    // farther). Hazards and jumps both run on scaled time, so a distance works at every game
    // speed.
    static constexpr float kBaseSpeed = 5.0f;
    static constexpr float kTapAt = 1.1f;
    static constexpr float kJumpAt = 1.85f;
    static constexpr float kDuckAt = 2.2f;
    static constexpr float kDuckUntil = -1.1f;
    static constexpr int kTapFrames = 3;
    static constexpr int kJumpFrames = 30;
    static constexpr const char* kJump = "Controls/Jump";
    static constexpr const char* kDuck = "Controls/Duck";

    enum class Move { None, Tap, Jump, Duck };

    // What pressing and letting go of a control (by object path) does.
    struct Hands {
        std::function<void(const std::string& path)> press;
        std::function<void(const std::string& path)> release;
    };

    AutoPlayer(engine::World& world, Hands hands);

    // What to do about a hazard, by its name; a test may swap in a careless player. Left empty,
    // the player does what it sees is right (sight).
    std::function<Move(const std::string&)> policy;

    // Looks at the world, then presses or lets go; once before each frame is stepped.
    void look();
    // Lets go of everything (before pausing or leaving the run).
    void releaseAll();

    // The move for a hazard of this name ("Carrot(Clone)" and so on); None for anything else.
    static Move moveFor(const std::string& hazardName);
    // The move for this hazard as it flies: an owl in the low lane is jumped, not ducked.
    static Move sight(const engine::Object& hazard);
    // How fast it comes, in world units per scaled second.
    static float speedOf(const engine::Object& hazard);

    int jumps() const { return jumps_; }
    int taps() const { return taps_; }
    int ducks() const { return ducks_; }

private:
    bool controlsShown() const;
    void startMove(Move move);
    bool handled(const engine::Object& hazard) const;

    engine::World& world_;
    Hands hands_;
    // Handles, so that a removed hazard can never be mistaken for a new one.
    std::vector<engine::Ref<engine::Object>> handled_;
    engine::Ref<engine::Object> ducking_;
    bool jumpHeld_ = false;
    bool duckHeld_ = false;
    int jumpFramesLeft_ = 0;
    int jumps_ = 0;
    int taps_ = 0;
    int ducks_ = 0;
};

}  // namespace app
