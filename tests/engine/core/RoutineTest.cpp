/*
 * Checks when routines, the coroutines a component starts, run, wait, resume and end. Runner
 * offers small routines that count their progress in its fields, and the tests start them, step
 * whole frames and read the counts. Ending is covered for removed objects, removed components,
 * explicit stops and exceptions. Once a Runner has been destroyed and a frame stepped, its fields
 * must not be read, so those tests look at a handle, the scheduler or a saved count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "ProbeWorld.hpp"

namespace coretest {
namespace {

// A component that runs the routines under test and counts how far they got.
struct Runner : engine::Component {
    int begun = 0;
    int resumed = 0;
    // Stays empty until the wait is over, which is how a wait that never ends is told from one
    // that resumed.
    std::optional<std::int64_t> resumedInFrame;
    // The test fills this in from startRoutine's result. The routine has by then already run to
    // its first wait, so it may read the id only after that wait.
    engine::RoutineId selfStopping = 0;

    engine::Routine waitOnce(bool scaled, float seconds) {
        ++begun;
        if (scaled) {
            co_await engine::wait(seconds);
        } else {
            co_await engine::waitReal(seconds);
        }
        ++resumed;
        resumedInFrame = time().frameCount;
    }

    // Has no end of its own, so it runs until it is stopped, directly or with its owner.
    engine::Routine tickEveryFrame() {
        for (;;) {
            co_await engine::nextFrame();
            ++resumed;
        }
    }

    engine::Routine stopSelfAfter(int ticks) {
        for (;;) {
            co_await engine::nextFrame();
            // With 2 ticks, the first frame makes resumed 1 and the second makes it 2. stopRoutine
            // then returns into the still running body, which goes on to the next wait and is not
            // resumed from there.
            if (++resumed == ticks) {
                stopRoutine(selfStopping);
                co_await engine::nextFrame();
                ++resumed;  // never reached: the routine was stopped
            }
        }
    }

    engine::Routine failAfterOneFrame() {
        // Without this wait the exception would be thrown while the routine is being started, not
        // when it is resumed.
        co_await engine::nextFrame();
        throw std::runtime_error("lost the thread");
    }
};

class RoutineTest : public testing::Test {
protected:
    RoutineTest() : runner(makeRunner(t)) {}

    // Static, since it runs while the fixture's members are still being initialised. It uses the
    // world, so t has to be declared before runner.
    static Runner& makeRunner(ProbeWorld& world) {
        world.registerClass<Runner>("Runner");
        return world.create("Runner").addComponent<Runner>();
    }

    engine::RoutineScheduler& routines() { return t.world().routines(); }

    ProbeWorld t;
    Runner& runner;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    runner.startRoutine(runner.waitOnce(true, 1.0f));

    EXPECT_EQ(runner.begun, 1);
    EXPECT_EQ(runner.resumed, 0);
}

// Waits started before the first frame, with frames of 0.125 s of real time (0.5 s where the
// frame is long enough to be capped at 0.333 s).
struct WaitCase {
    const char* name;
    bool scaled;
    float timeScale;
    float seconds;
    float frameSeconds;
    std::optional<std::int64_t> resumesInFrame;  // empty: still waiting after 100 frames
};

class Waits : public RoutineTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(Waits, ResumeInTheFrameTheirClockReachesTheWait) {
    const WaitCase& c = GetParam();
    // Set before the routine starts, so the scale holds for the whole wait.
    t.world().setTimeScale(c.timeScale);
    runner.startRoutine(runner.waitOnce(c.scaled, c.seconds));

    t.stepFrames(100, c.frameSeconds);

    EXPECT_EQ(runner.resumedInFrame, c.resumesInFrame);
}

// At half speed a frame adds 0.0625 s, so 0.5 s takes 8 frames. A capped frame adds 0.333 s to the
// scaled clock: three make 0.999 s, just short of 1 s, so the fourth resumes the wait. The
// unscaled clock counts the full 0.5 s and needs two.
INSTANTIATE_TEST_SUITE_P(
    Table, Waits,
    testing::Values(WaitCase{"Scaled", true, 1.0f, 0.5f, 0.125f, 4},
                    WaitCase{"ScaledAtHalfSpeed", true, 0.5f, 0.5f, 0.125f, 8},
                    WaitCase{"ScaledAtDoubleSpeed", true, 2.0f, 0.5f, 0.125f, 2},
                    WaitCase{"ScaledStandsStillAtScaleZero", true, 0.0f, 0.5f, 0.125f, {}},
                    WaitCase{"ScaledCountsCappedFrames", true, 1.0f, 1.0f, 0.5f, 4},
                    WaitCase{"Unscaled", false, 1.0f, 0.5f, 0.125f, 4},
                    WaitCase{"UnscaledRunsAtScaleZero", false, 0.0f, 0.5f, 0.125f, 4},
                    WaitCase{"UnscaledIgnoresTheScale", false, 2.0f, 0.5f, 0.125f, 4},
                    WaitCase{"UnscaledCountsWholeFrames", false, 1.0f, 1.0f, 0.5f, 2},
                    WaitCase{"ZeroWaitsForTheNextFrame", true, 1.0f, 0.0f, 0.125f, 1}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, AScaledWaitResumesOnceTheScaleComesBack) {
    t.world().setTimeScale(0.0f);
    runner.startRoutine(runner.waitOnce(true, 0.25f));
    t.stepFrames(10, 0.125f);
    ASSERT_EQ(runner.resumed, 0);

    t.world().setTimeScale(1.0f);
    // The ten frames at scale zero added nothing, so the full 0.25 s is still to come: two frames
    // of 0.125 s.
    t.stepFrames(2, 0.125f);

    EXPECT_EQ(runner.resumed, 1);
}

TEST_F(RoutineTest, StartingTheSameRoutineTwiceRunsTwoInstances) {
    runner.startRoutine(runner.tickEveryFrame());
    runner.startRoutine(runner.tickEveryFrame());

    t.stepFrames(3);

    EXPECT_EQ(routines().running(), 2u);
    // Two instances resumed once in each of three frames.
    EXPECT_EQ(runner.resumed, 6);
}

TEST_F(RoutineTest, EndsWithItsOwnerWhenTheObjectIsRemoved) {
    runner.startRoutine(runner.tickEveryFrame());
    // Taken before the removal, so that the test can ask afterwards whether the component is gone.
    const auto handle = engine::refTo<engine::Component>(&runner);
    t.stepFrames(2);

    t.world().destroy(runner.object());
    t.stepFrames(1);

    EXPECT_TRUE(handle.empty());
    EXPECT_EQ(routines().running(), 0u);
}

TEST_F(RoutineTest, AMarkedObjectsRoutinesDoNotResumeInTheFrameOfItsRemoval) {
    runner.startRoutine(runner.tickEveryFrame());
    t.stepFrames(2);
    // Reads the count while the object is being taken out, after the routines of that frame.
    int resumedAtRemoval = -1;
    // The count is copied to a local during removal, because runner no longer exists when the test
    // checks it.
    ProbeWorld::addProbe(runner.object(), "Observer").onDestroy = [&](Probe&) {
        resumedAtRemoval = runner.resumed;
    };

    t.world().destroy(runner.object());
    t.stepFrames(1);

    // Two frames ran before the object was marked; a 3 would mean that the routine was resumed
    // once more in the removal frame.
    EXPECT_EQ(resumedAtRemoval, 2);
}

TEST_F(RoutineTest, EndsWhenItsComponentIsRemoved) {
    runner.startRoutine(runner.tickEveryFrame());
    // Removes only the component, while its object stays in the world.
    t.world().destroy(runner);

    t.stepFrames(3);

    EXPECT_EQ(routines().running(), 0u);
}

TEST_F(RoutineTest, CanStopItselfFromInside) {
    runner.selfStopping = runner.startRoutine(runner.stopSelfAfter(2));

    t.stepFrames(5);

    EXPECT_EQ(runner.resumed, 2);
    EXPECT_FALSE(routines().isRunning(runner.selfStopping));
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponent) {
    runner.startRoutine(runner.tickEveryFrame());
    runner.startRoutine(runner.tickEveryFrame());
    // Stopped before any frame has passed, so neither routine gets beyond its first wait.
    runner.stopAllRoutines();

    t.stepFrames(2);

    EXPECT_EQ(runner.resumed, 0);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndTheFrameGoesOn) {
    auto& later = t.probed("Later");
    runner.startRoutine(runner.failAfterOneFrame());
    runner.startRoutine(runner.tickEveryFrame());

    t.stepFrames(3);

    // The entry names the object and the class, then carries the exception's own text.
    EXPECT_TRUE(t.log().contains("Runner#Runner: in a waiting routine: lost the thread"));
    EXPECT_EQ(runner.resumed, 3);
    EXPECT_EQ(later.count("Update"), 3);
    // Only the ticking routine is left, as the failed one is dropped.
    EXPECT_EQ(routines().running(), 1u);
}

}  // namespace
}  // namespace coretest
