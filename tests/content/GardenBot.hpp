#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/AutoPlayer.hpp"

namespace harness {
class TestWorld;
}

namespace content {

// The app's auto player (--autoplay) at the controls of a test world, stepping it frame by frame.
// Everything it presses is also written down as an automation script for the app.
class GardenBot {
public:
    using Move = app::AutoPlayer::Move;
    static constexpr float kTapAt = app::AutoPlayer::kTapAt;
    static constexpr float kJumpAt = app::AutoPlayer::kJumpAt;
    static constexpr float kDuckAt = app::AutoPlayer::kDuckAt;
    static constexpr int kTapFrames = app::AutoPlayer::kTapFrames;
    static constexpr int kJumpFrames = app::AutoPlayer::kJumpFrames;

    explicit GardenBot(harness::TestWorld& game);

    // Looks, presses or lets go, then steps one frame.
    void step();
    void play(float seconds);
    // Lets go of everything (before pausing or leaving the run).
    void releaseAll() { player_.releaseAll(); }
    // Taps a control (a menu or power button) and lets the tap land.
    void tap(const std::string& path);

    static Move moveFor(const std::string& hazardName) {
        return app::AutoPlayer::moveFor(hazardName);
    }
    static Move sight(const engine::Object& hazard) { return app::AutoPlayer::sight(hazard); }
    static float speedOf(const engine::Object& hazard) { return app::AutoPlayer::speedOf(hazard); }

    int jumps() const { return player_.jumps(); }
    int taps() const { return player_.taps(); }
    int ducks() const { return player_.ducks(); }
    // "FRAME hold PATH" / "FRAME release PATH" lines, in the app's frame numbering.
    const std::vector<std::string>& script() const { return script_; }

private:
    void note(const std::string& command, const std::string& path);

    harness::TestWorld& game_;
    app::AutoPlayer player_;
    std::vector<std::string> script_;

public:
    // What to do about a hazard, by its name; a test may swap in a careless player. Left empty,
    // the bot does what it sees is right (sight).
    std::function<Move(const std::string&)>& policy = player_.policy;
};

}  // namespace content
