/*
 * Plays a test world through the auto player and logs what it presses as script lines. The two
 * hooks given to the player act on the world and write the line together, so the log follows the
 * play.
 */
#include "GardenBot.hpp"

#include "engine/core/World.hpp"
#include "harness/TestWorld.hpp"

namespace content {

GardenBot::GardenBot(harness::TestWorld& game)
    : game_(game),
      player_(game.world(), app::AutoPlayer::Hands{[this](const std::string& path) {
                                                       game_.hold(path);
                                                       note("hold", path);
                                                   },
                                                   [this](const std::string& path) {
                                                       game_.release(path);
                                                       note("release", path);
                                                   }}) {}

void GardenBot::note(const std::string& command, const std::string& path) {
    // Input given now is read by the next frame, hence the 1: at frameCount 119 the line starts
    // with 120.
    script_.push_back(std::to_string(game_.world().time().frameCount + 1) + " " + command + " " +
                      path);
}

void GardenBot::tap(const std::string& path) {
    game_.tap(path);
    note("tap", path);
    // The press lands in the next frame and the release, which clicks, in the one after.
    game_.stepFrames(2);
}

void GardenBot::step() {
    player_.look();
    game_.stepFrames(1);
}

void GardenBot::play(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so play(kFrame) steps exactly once even if the
    // division lands just below 1.
    const int frames = int(seconds / harness::TestWorld::kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) step();
}

}  // namespace content
