#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "HazardWindow.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

using content::HazardWindow;
using Move = HazardWindow::Move;

constexpr int kGarden = 1;
constexpr int kTundra = 3;
constexpr int kVR = 4;

struct WindowCase {
    int scene;
    const char* hazard;
    Move move;
    float timeScale;
};

const char* worldOf(int scene) {
    return scene == kGarden ? "Garden" : scene == kTundra ? "Tundra" : "VR";
}

const char* moveName(Move move) {
    switch (move) {
        case Move::Tap:
            return "tap";
        case Move::Jump:
            return "held jump";
        case Move::Duck:
            return "duck";
        case Move::None:
            break;
    }
    return "nothing";
}

// The least a player gets, in frames of 1/60 s. A held jump gives at least 24 frames at speed 1
// and proportionally fewer as the game speeds up, so 8 at speed 3; a tap, the quick answer to a
// small hazard that a held jump also clears, at least 5 at every speed.
int leastFrames(Move move, float timeScale) {
    return move == Move::Tap ? 5 : int(24.0f / timeScale + 1e-3f);
}

class HazardWindows : public ::testing::TestWithParam<WindowCase> {};

// Each hazard met alone at a held speed: the span of start frames of its move that clear it is
// one unbroken window, wide enough to hit. The windows are printed as the README's table lists
// them.
TEST_P(HazardWindows, LeaveAWindowThatStaysHumaneAsTheRunSpeedsUp) {
    const WindowCase c = GetParam();
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    HazardWindow window(game, c.scene, c.timeScale);
    const HazardWindow::Result r = window.measure(c.hazard, c.move);
    std::printf("window | %s | %s | %s | speed %.0f | %.3f s | %.2f..%.2f\n", worldOf(c.scene),
                c.hazard, moveName(c.move), c.timeScale, r.seconds, r.nearest, r.farthest);
    EXPECT_EQ(r.gaps, 0) << "clearing starts with misses between them";
    if (c.move == Move::Duck) {
        // Ducking may start as soon as the bird is in view and as late as when it is a body
        // length or so away.
        EXPECT_GT(r.seconds, 0.0f) << c.hazard << " cannot be ducked";
        EXPECT_LE(r.nearest, 1.2f) << "a duck must start while the bird is still far off";
        return;
    }
    EXPECT_GE(r.seconds + 1e-4f,
              float(leastFrames(c.move, c.timeScale)) * harness::TestWorld::kFrame)
        << c.hazard << " with a " << moveName(c.move) << " at speed " << c.timeScale;
}

std::vector<WindowCase> everyWorld() {
    struct Hazard {
        int scene;
        const char* name;
        Move move;
    };
    const Hazard hazards[] = {
        {kGarden, "Carrot", Move::Tap},     {kGarden, "Carrot", Move::Jump},
        {kGarden, "Beet", Move::Jump},      {kGarden, "Robin", Move::Jump},
        {kGarden, "BlueJay", Move::Duck},   {kGarden, "Adboard", Move::Jump},
        {kTundra, "Plover", Move::Tap},     {kTundra, "Plover", Move::Jump},
        {kTundra, "PolarBear", Move::Jump}, {kTundra, "PBAngry", Move::Jump},
        {kTundra, "Owl", Move::Duck},       {kTundra, "LowOwl", Move::Jump},
        {kTundra, "Adboard", Move::Jump},   {kVR, "NeonCarrot", Move::Tap},
        {kVR, "NeonCarrot", Move::Jump},    {kVR, "NeonBeet", Move::Jump},
        {kVR, "NeonRobin", Move::Jump},     {kVR, "NeonJay", Move::Duck},
        {kVR, "NeonPlover", Move::Tap},     {kVR, "NeonPlover", Move::Jump},
        {kVR, "NeonBear", Move::Jump},      {kVR, "NeonOwl", Move::Duck},
        {kVR, "Adboard", Move::Jump},
    };
    std::vector<WindowCase> cases;
    for (const Hazard& h : hazards) {
        for (const float speed : {1.0f, 2.0f, 3.0f})
            cases.push_back({h.scene, h.name, h.move, speed});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Worlds, HazardWindows, ::testing::ValuesIn(everyWorld()),
                         harness::namedBy([](const WindowCase& c) {
                             return harness::caseName(worldOf(c.scene), c.hazard, moveName(c.move),
                                                      "at", c.timeScale);
                         }));

// The owl flies in two lanes: the high one is ducked under, the low one only jumped over, and
// neither is cleared by standing still.
struct LaneCase {
    const char* hazard;
    Move move;
    bool clears;
};

class OwlLanes : public ::testing::TestWithParam<LaneCase> {};

TEST_P(OwlLanes, TheHighOwlIsDuckedAndTheLowOneJumped) {
    const LaneCase c = GetParam();
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    HazardWindow window(game, kTundra, 1.0f);
    EXPECT_EQ(window.measure(c.hazard, c.move).seconds > 0.0f, c.clears)
        << c.hazard << " met with a " << moveName(c.move);
}

INSTANTIATE_TEST_SUITE_P(Tundra, OwlLanes,
                         ::testing::Values(LaneCase{"Owl", Move::Duck, true},
                                           LaneCase{"LowOwl", Move::Jump, true},
                                           LaneCase{"LowOwl", Move::Duck, false},
                                           LaneCase{"LowOwl", Move::Tap, false},
                                           LaneCase{"PolarBear", Move::Tap, false},
                                           LaneCase{"PolarBear", Move::Duck, false}),
                         harness::namedBy([](const LaneCase& c) {
                             return harness::caseName(c.hazard, moveName(c.move));
                         }));

}  // namespace
