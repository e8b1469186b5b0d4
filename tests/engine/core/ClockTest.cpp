/*
 * Checks how a world turns frame lengths into two clocks: a real one that counts each frame in
 * full, and a scaled one that caps the frame first and then multiplies it by the time scale. A
 * table covers scales and the cap; separate tests cover a stall, scale changes between frames and
 * a negative scale. Frames are stepped by hand with given lengths, so the expected sums are worked
 * out, not measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "ProbeWorld.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

struct ClockCase {
    float timeScale;
    float frameSeconds;
    int frames;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.frames << " frames of " << c.frameSeconds << " s at scale " << c.timeScale;
}

class Clocks : public testing::TestWithParam<ClockCase> {};

TEST_P(Clocks, AdvanceByTheScaledAndTheRealFrameTime) {
    const ClockCase& c = GetParam();
    harness::TestWorld t;
    t.world().setTimeScale(c.timeScale);

    t.stepFrames(c.frames, c.frameSeconds);

    // At most maximumDeltaTime of real time counts towards scaled time in a frame.
    const float scaledFrame = std::min(c.frameSeconds, 0.333f) * c.timeScale;
    const engine::Time& time = t.time();
    EXPECT_FLOAT_EQ(time.deltaTime, scaledFrame);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime, c.frameSeconds);
    // Both clocks are sums over the frames: 3 frames of 0.25 s at scale 0.5 give 0.375 s scaled
    // and 0.75 s real.
    EXPECT_NEAR(time.time, double(scaledFrame) * c.frames, 1e-6);
    EXPECT_NEAR(time.unscaledTime, double(c.frameSeconds) * c.frames, 1e-6);
    EXPECT_EQ(time.frameCount, c.frames);
}

INSTANTIATE_TEST_SUITE_P(Table, Clocks,
                         testing::Values(ClockCase{1.0f, 1.0f / 64, 4},  //
                                         ClockCase{0.0f, 1.0f / 64, 4},  //
                                         ClockCase{0.5f, 0.25f, 3},      //
                                         ClockCase{3.0f, 0.125f, 2},     //
                                         ClockCase{1.0f, 0.5f, 2},       // capped
                                         ClockCase{2.0f, 1.0f, 1}),      // capped, then scaled
                         harness::namedBy([](const ClockCase& c) {
                             return harness::caseName(c.frames, "frames of", c.frameSeconds, "s at",
                                                      c.timeScale);
                         }));

TEST(Clock, AStallCountsInFullAsRealTimeButOnlyUpToTheCapAsGameTime) {
    coretest::ProbeWorld t;
    const auto& probe = t.probed("Body");
    t.stepFrames(1, 0.02f);
    const int stepsBefore = probe.count("FixedUpdate");

    t.stepFrames(1, 5.0f);

    EXPECT_FLOAT_EQ(t.time().unscaledDeltaTime, 5.0f);
    EXPECT_NEAR(t.time().unscaledTime, 5.02, 1e-6);
    EXPECT_FLOAT_EQ(t.time().deltaTime, 0.333f);
    EXPECT_NEAR(t.time().time, 0.353, 1e-6);
    // 0.333 / 0.02 is 16.65, so 16 whole steps run and about 0.013 s stays in hand.
    const int stepsInStall = probe.count("FixedUpdate") - stepsBefore;
    EXPECT_EQ(stepsInStall, 16) << "0.333 s of 0.02 s steps";

    t.stepFrames(1, 0.02f);

    // The 0.013 s left over plus this 0.02 s makes 0.033 s, enough for one step; time carried over
    // from the other 4.667 s would show up here as extra steps.
    EXPECT_EQ(probe.count("FixedUpdate") - stepsBefore - stepsInStall, 1)
        << "the time past the cap is dropped, not caught up later";
}

TEST(Clock, ATimeScaleChangeTakesEffectFromTheNextFrame) {
    harness::TestWorld t;
    t.stepFrames(2, 0.25f);
    t.world().setTimeScale(0.0f);
    t.stepFrames(3, 0.25f);
    t.world().setTimeScale(2.0f);
    t.stepFrames(1, 0.25f);

    // Two frames at scale 1, three at 0 and one at 2; multiples of 0.25 add up without rounding,
    // so the comparison can be tight.
    EXPECT_DOUBLE_EQ(t.time().time, 0.5 + 0.0 + 0.5);
    EXPECT_DOUBLE_EQ(t.time().unscaledTime, 1.5);
}

TEST(Clock, ANegativeTimeScaleReadsAsZero) {
    harness::TestWorld t;
    t.world().setTimeScale(-1.0f);

    t.stepFrames(1, 0.25f);

    EXPECT_EQ(t.time().timeScale, 0.0f);
    EXPECT_EQ(t.time().time, 0.0);
}

}  // namespace
