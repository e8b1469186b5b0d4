#pragma once

#include <cstdint>

namespace engine {

// The clocks every component reads. Times are seconds; the world advances them once per frame.
struct Time {
    float timeScale = 1.0f;
    double time = 0.0;          // scaled seconds since launch
    double unscaledTime = 0.0;  // real seconds since launch
    float deltaTime = 0.0f;     // this frame's scaled time (the physics step inside FixedUpdate)
    float unscaledDeltaTime = 0.0f;  // this frame's real time, a long frame in full
    float fixedDeltaTime = 0.02f;
    // The most real time one frame adds to the scaled clocks, so that a stall costs a bounded
    // number of physics steps; the real clocks still count all of it (real-time waits and the ad
    // card's countdown follow the wall clock).
    float maximumDeltaTime = 0.333f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;

    void setTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }
};

}  // namespace engine
