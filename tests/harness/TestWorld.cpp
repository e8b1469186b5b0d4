#include "harness/TestWorld.hpp"

#include <cmath>
#include <cstdlib>

namespace harness {

TestWorld::TestWorld(std::uint64_t seed)
    : world_(std::make_unique<engine::World>(registry_, prefs_, seed)) {
    world_->log().setEcho(std::getenv("VORPELLO_TEST_LOG") != nullptr);
}

TestWorld::~TestWorld() = default;

void TestWorld::stepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) world_->step(frameSeconds);
}

void TestWorld::stepSeconds(float seconds, float frameSeconds) {
    const int frames = int(std::ceil(double(seconds) / double(frameSeconds) - 1e-9));
    stepFrames(frames, frameSeconds);
}

}  // namespace harness
