/*
 * Pins down the order of work inside a frame: time advances, waiting components start, physics
 * steps run, Update follows, then routines resume and removals come last. Probes write each hook
 * they receive both to their own list and to a journal shared by the world, so a test can check
 * one component's history or the interleaving of several. Most tests set up a scene, note the
 * journal's length, step a frame and compare what was added. The rest cover how many physics steps
 * a frame holds, late activation and a hook that throws.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProbeWorld.hpp"
#include "harness/CaseNames.hpp"

namespace coretest {
namespace {

using Journal = std::vector<std::string>;

// A frame of exactly one physics step.
constexpr float kStepFrame = 0.02f;

TEST(FrameOrder, OneFrameRunsStartThenFixedUpdateThenUpdateInSceneOrder) {
    ProbeWorld t;
    auto& a = t.probed("A");
    auto& b = t.probed("B");
    // A second probe on the same object, to show that components of one object run in the order
    // they were added. Journal entries carry the label given here, not the object's name.
    ProbeWorld::addProbe(b.object(), "B2");
    // Made last but listed under A, so it comes before B in scene order.
    t.probed("A1", &a.transform());
    // Taken after the probes are made, since Awake has already run for them and would otherwise
    // head the list.
    const std::size_t mark = t.journal().size();

    t.stepFrames(1, kStepFrame);

    EXPECT_EQ(t.journalSince(mark),
              (Journal{"A:Start", "A1:Start", "B:Start", "B2:Start", "A:FixedUpdate",
                       "A1:FixedUpdate", "B:FixedUpdate", "B2:FixedUpdate", "A:Update", "A1:Update",
                       "B:Update", "B2:Update"}));
}

TEST(FrameOrder, AwakeRunsAtOnceWhenAComponentIsAddedToALiveObject) {
    ProbeWorld t;
    auto& probe = t.probed("A");

    EXPECT_EQ(probe.hooks, Journal{"Awake"});
}

TEST(FrameOrder, FirstFrameAlreadySeesOneFrameOfTime) {
    ProbeWorld t;
    auto& probe = t.probed("A");
    // The negative start values cannot come from the clock, so a hook that never ran fails the
    // check instead of passing by chance.
    double timeAtStart = -1.0;
    float deltaAtUpdate = -1.0f;
    probe.onStart = [&](Probe& p) { timeAtStart = p.time().time; };
    probe.onUpdate = [&](Probe& p) { deltaAtUpdate = p.time().deltaTime; };

    t.stepFrames(1, 0.25f);

    EXPECT_DOUBLE_EQ(timeAtStart, 0.25);
    EXPECT_FLOAT_EQ(deltaAtUpdate, 0.25f);
}

// Whatever hook makes an object, the object's Start comes before its first physics and frame
// step; one made in Update waits for the next frame to start.
struct MadeDuringCase {
    const char* hook;
    Journal afterFirstFrame;
    Journal afterSecondFrame;
};

class MadeDuring : public testing::TestWithParam<MadeDuringCase> {};

TEST_P(MadeDuring, StartsBeforeItsFirstSteps) {
    const MadeDuringCase& c = GetParam();
    ProbeWorld t;
    auto& maker = t.probed("Maker");
    Probe* made = nullptr;
    // The guard matters because the FixedUpdate and Update hooks run again in the second frame;
    // without it made would point to a newer probe with a shorter history.
    const Probe::Action make = [&](Probe&) {
        if (made == nullptr) made = &t.probed("Made");
    };
    // Converted to a string because comparing two const char pointers would compare addresses, not
    // text.
    if (std::string(c.hook) == "Start") maker.onStart = make;
    if (std::string(c.hook) == "FixedUpdate") maker.onFixedUpdate = make;
    if (std::string(c.hook) == "Update") maker.onUpdate = make;

    t.stepFrames(1, kStepFrame);
    ASSERT_NE(made, nullptr);
    // Made in Start, the object joins the same round of starts and gets the whole frame. Made in
    // the only physics step, it starts before Update but has missed that step. Made in Update, it
    // has only woken.
    EXPECT_EQ(made->hooks, c.afterFirstFrame);
    t.stepFrames(1, kStepFrame);
    EXPECT_EQ(made->hooks, c.afterSecondFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, MadeDuring,
    testing::Values(
        MadeDuringCase{"Start",
                       {"Awake", "Start", "FixedUpdate", "Update"},
                       {"Awake", "Start", "FixedUpdate", "Update", "FixedUpdate", "Update"}},
        MadeDuringCase{"FixedUpdate",
                       {"Awake", "Start", "Update"},
                       {"Awake", "Start", "Update", "FixedUpdate", "Update"}},
        MadeDuringCase{"Update", {"Awake"}, {"Awake", "Start", "FixedUpdate", "Update"}}),
    [](const testing::TestParamInfo<MadeDuringCase>& info) {
        return std::string(info.param.hook);
    });

TEST(FrameOrder, ObjectsMadeInAFixedStepStartBeforeTheNextFixedStep) {
    ProbeWorld t;
    auto& maker = t.probed("Maker");
    Probe* made = nullptr;
    // Made in the first of the two steps, the object starts in between, takes part in the second
    // and then gets the frame's one Update.
    maker.onFixedUpdate = [&](Probe&) {
        if (made == nullptr) made = &t.probed("Made");
    };

    // Two physics steps in one frame.
    t.stepFrames(1, 2 * kStepFrame);

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->hooks, (Journal{"Awake", "Start", "FixedUpdate", "Update"}));
}

// Physics steps consume the scaled frame time in steps of 0.02 s, at most 0.333 s of real time
// counting per frame.
struct StepCase {
    float timeScale;
    float frameSeconds;
    int frames;
    // Total over all the frames, not per frame.
    int fixedSteps;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.frames << " frames of " << c.frameSeconds << " s at scale " << c.timeScale;
}

class PhysicsSteps : public testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, ConsumeTheAccumulatedScaledTime) {
    const StepCase& c = GetParam();
    ProbeWorld t;
    auto& probe = t.probed("A");
    t.world().setTimeScale(c.timeScale);

    // Time too short for a step is kept for later frames: 0.05 s frames give 2, 3, 2 and 3 steps,
    // and two capped frames give 16 and then 17, as 0.013 s carries over. Several rows end exactly
    // on a step boundary, such as 10 frames of 0.01 s for 5 steps, so an accumulator that rounded
    // slightly low would come out one step short.
    t.stepFrames(c.frames, c.frameSeconds);

    EXPECT_EQ(probe.count("FixedUpdate"), c.fixedSteps);
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicsSteps,
                         testing::Values(StepCase{1.0f, 0.02f, 10, 10},      //
                                         StepCase{1.0f, 0.01f, 10, 5},       //
                                         StepCase{1.0f, 0.05f, 4, 10},       //
                                         StepCase{1.0f, 1.0f / 60, 60, 50},  //
                                         StepCase{1.0f, 0.5f, 1, 16},        // capped to 0.333 s
                                         StepCase{1.0f, 1.0f, 2, 33},        // 0.666 s in all
                                         StepCase{2.0f, 0.02f, 5, 10},       //
                                         StepCase{0.5f, 0.02f, 10, 5},       //
                                         StepCase{0.0f, 0.02f, 10, 0},       //
                                         StepCase{1.0f, 0.0f, 10, 0}),
                         harness::namedBy([](const StepCase& c) {
                             return harness::caseName(c.frames, "frames of", c.frameSeconds, "s at",
                                                      c.timeScale);
                         }));

TEST(FrameOrder, DeltaTimeInsideAPhysicsStepIsTheFixedStep) {
    ProbeWorld t;
    auto& probe = t.probed("A");
    std::vector<float> seen;
    probe.onFixedUpdate = [&](Probe& p) { seen.push_back(p.time().deltaTime); };

    t.stepFrames(1, 0.05f);

    // The 0.05 s frame holds two steps with 0.01 s left over; each step sees 0.02 s rather than
    // the length of the frame.
    EXPECT_EQ(seen, (std::vector<float>{0.02f, 0.02f}));
}

TEST(FrameOrder, RoutinesResumeAfterUpdateAndRemovalsComeLast) {
    ProbeWorld t;
    auto& a = t.probed("A");
    t.probed("Doomed");
    struct Ticker {
        // A static function taking the probe by reference, not a capturing lambda, whose captures
        // would be lost with the lambda object while the coroutine is still suspended. The loop
        // never ends by itself, and it waits before it marks, so it leaves one entry per
        // resumption.
        static engine::Routine run(Probe& p) {
            for (;;) {
                co_await engine::nextFrame();
                p.mark("routine");
            }
        }
    };
    a.startRoutine(Ticker::run(a));
    t.stepFrames(1, kStepFrame);
    // Marked between frames, so Doomed gets neither FixedUpdate nor Update in the next frame; only
    // its OnDestroy appears, after the routine.
    t.world().destroy(*t.find("Doomed"));
    const std::size_t mark = t.journal().size();

    t.stepFrames(1, kStepFrame);

    EXPECT_EQ(t.journalSince(mark),
              (Journal{"A:FixedUpdate", "A:Update", "A:routine", "Doomed:OnDestroy"}));
}

TEST(FrameOrder, CopiesAreSteppedAfterTheObjectsThatExistedBeforeThem) {
    ProbeWorld t;
    auto& owlTemplate = t.world().createTemplate("Owl");
    ProbeWorld::addProbe(owlTemplate, "Owl");
    auto& spawner = t.probed("Spawner");
    t.probed("Later");
    // The copy is made while Spawner starts, ahead of Later in the scene, yet it becomes the last
    // root and is stepped last. The first frame also takes up the Start calls, so the journal
    // after the mark holds steps only.
    spawner.onStart = [&](Probe& p) { p.world().instantiate(owlTemplate, {0, 0}, 0); };
    t.stepFrames(1, kStepFrame);
    const std::size_t mark = t.journal().size();

    t.stepFrames(1, kStepFrame);

    EXPECT_EQ(t.journalSince(mark),
              (Journal{"Spawner:FixedUpdate", "Later:FixedUpdate", "Owl:FixedUpdate",
                       "Spawner:Update", "Later:Update", "Owl:Update"}));
}

TEST(FrameOrder, InactiveObjectsWakeAndStartOnlyOnceActivated) {
    ProbeWorld t;
    auto& sleeper = t.create("Sleeper");
    // Switched off before the probe is added; on an active object Awake would run during addProbe.
    sleeper.setActive(false);
    auto& probe = ProbeWorld::addProbe(sleeper, "Sleeper");
    t.stepFrames(2, kStepFrame);
    ASSERT_TRUE(probe.hooks.empty());

    sleeper.setActive(true);
    // Activation wakes the component immediately, without a frame; Start still waits for the next
    // one.
    EXPECT_EQ(probe.hooks, Journal{"Awake"});
    t.stepFrames(1, kStepFrame);
    EXPECT_EQ(probe.hooks, (Journal{"Awake", "Start", "FixedUpdate", "Update"}));
}

TEST(FrameOrder, ADisabledComponentStartsWhenEnabled) {
    ProbeWorld t;
    auto& probe = t.probed("A");
    // Unlike an inactive object, a disabled component has already woken when it was added; it is
    // Start and the steps that are held back.
    probe.setEnabled(false);
    t.stepFrames(2, kStepFrame);
    ASSERT_EQ(probe.hooks, Journal{"Awake"});

    probe.setEnabled(true);
    t.stepFrames(1, kStepFrame);

    EXPECT_EQ(probe.hooks, (Journal{"Awake", "Start", "FixedUpdate", "Update"}));
}

// Components that waited through frames in which none of them could start (a scene's hidden
// panels) still start in scene order, not in the order they began to wait.
TEST(FrameOrder, ComponentsThatWaitedStartInSceneOrder) {
    ProbeWorld t;
    auto& a = t.probed("A");
    auto& b = t.probed("B");
    // Made last but listed under A, so it comes before B in scene order.
    auto& a1 = t.probed("A1", &a.transform());
    // Neither this order nor the order of creation matches the scene order A, A1, B, so a queue
    // kept in either of them would fail the check.
    for (Probe* p : {&b, &a1, &a}) p->setEnabled(false);
    t.stepFrames(3, kStepFrame);
    const std::size_t mark = t.journal().size();

    for (Probe* p : {&b, &a1, &a}) p->setEnabled(true);
    t.stepFrames(1, kStepFrame);

    const Journal journal = t.journalSince(mark);
    // Guards the range below, which reads three entries; the steps that follow the starts are of
    // no interest here.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ((Journal{journal.begin(), journal.begin() + 3}),
              (Journal{"A:Start", "A1:Start", "B:Start"}));
}

TEST(FrameOrder, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
    ProbeWorld t;
    auto& faulty = t.probed("Faulty");
    auto& next = t.probed("Next");
    faulty.onUpdate = [](Probe&) { throw std::runtime_error("the bridge is out"); };

    t.stepFrames(2, kStepFrame);

    EXPECT_TRUE(t.log().contains("Faulty#Probe: the bridge is out"));
    // One error per frame: the component is not switched off after its first failure but is
    // called, and fails, again.
    EXPECT_EQ(t.log().count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(next.count("Update"), 2);
}

}  // namespace
}  // namespace coretest
