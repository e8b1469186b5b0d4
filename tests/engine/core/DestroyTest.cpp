/*
 * Checks that removing an object works in two stages: destroy() marks the object and its children
 * at once, which ends their frame callbacks, and the end of the frame calls OnDestroy and empties
 * the handles to them. The fixture builds a small scene in which one probe removes another during
 * Update, and the tests read the result from the journal, from look-ups made later in the same
 * frame, or from handles taken beforehand. Further tests cover removal after a scaled delay and
 * the refusal to remove a template.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ProbeWorld.hpp"

namespace coretest {
namespace {

using engine::Object;
using engine::Ref;
using Journal = std::vector<std::string>;

// Scene order: Killer, Victim (tagged "Prey", with a child Tail), Bystander, after one frame of
// 1/60 s (so the next frame holds one physics step). Killer removes Victim in Update when armed.
class DestroyTest : public testing::Test {
protected:
    // The probes are made in scene order, and victim must be declared before tail, whose
    // initializer uses it. The frame at the end gets the Start calls out of the way and leaves
    // 1/60 s unspent, below the 0.02 s step; the next frame brings that to 0.033 s, hence its
    // single FixedUpdate.
    DestroyTest()
        : killer(t.probed("Killer")),
          victim(t.probed("Victim")),
          tail(t.probed("Tail", &victim.transform())),
          bystander(t.probed("Bystander")) {
        victim.object().setTag("Prey");
        killer.onUpdate = [this](Probe& p) {
            if (armed) p.world().destroy(victim.object());
        };
        t.stepFrames(1);
    }

    // Runs one frame in which Killer removes Victim.
    void removeVictimInAFrame() {
        // Disarmed again afterwards, so that a later frame does not reach for the removed victim.
        // For the same reason a test takes its handles to victim and tail before this call.
        armed = true;
        t.stepFrames(1);
        armed = false;
    }

    ProbeWorld t;
    Probe& killer;
    Probe& victim;
    Probe& tail;
    Probe& bystander;
    bool armed = false;
};

TEST_F(DestroyTest, MarksTheObjectAtOnceSoItGetsNoFurtherCallbacks) {
    bool markedAtOnce = false;
    // Replaces the fixture's armed callback, so this test steps the frame itself. Killer comes
    // first in scene order: Victim and Tail have had their FixedUpdate by now but not yet their
    // Update, which is why only the latter is absent from the journal.
    killer.onUpdate = [&](Probe& p) {
        p.world().destroy(victim.object());
        markedAtOnce = victim.object().destroyed() && tail.object().destroyed();
    };
    const std::size_t mark = t.journal().size();

    t.stepFrames(1);

    EXPECT_TRUE(markedAtOnce);
    EXPECT_EQ(t.journalSince(mark),
              (Journal{"Killer:FixedUpdate", "Victim:FixedUpdate", "Tail:FixedUpdate",
                       "Bystander:FixedUpdate", "Killer:Update", "Bystander:Update",
                       "Victim:OnDestroy", "Tail:OnDestroy"}));
}

TEST_F(DestroyTest, LookUpsStillSeeAMarkedObjectUntilTheEndOfTheFrame) {
    Object* foundByTag = nullptr;
    Object* foundByPath = nullptr;
    std::size_t childrenOfVictim = 0;
    // Bystander updates after Killer in the same frame, so these look-ups run between the marking
    // and the removal. Only null checks are made on the pointers later, as the objects are gone by
    // then.
    bystander.onUpdate = [&](Probe& p) {
        foundByTag = p.world().findWithTag("Prey");
        foundByPath = p.world().find("Victim/Tail");
        childrenOfVictim = victim.transform().childCount();
    };

    removeVictimInAFrame();

    EXPECT_NE(foundByTag, nullptr);
    EXPECT_NE(foundByPath, nullptr);
    EXPECT_EQ(childrenOfVictim, 1u);
}

TEST_F(DestroyTest, TheObjectAndItsChildrenAreGoneFromTheNextFrame) {
    const Ref<Object> victimHandle = victim.object().ref();
    const Ref<Object> tailHandle = tail.object().ref();
    const Ref<engine::Component> probeHandle = engine::refTo<engine::Component>(&tail);

    removeVictimInAFrame();

    EXPECT_TRUE(victimHandle.empty());
    EXPECT_TRUE(tailHandle.empty());
    EXPECT_TRUE(probeHandle.empty());
    EXPECT_EQ(t.world().findWithTag("Prey"), nullptr);
    // Killer and Bystander remain; Tail was never a root.
    EXPECT_EQ(t.world().roots().size(), 2u);
}

TEST_F(DestroyTest, FollowingAnEmptiedHandleThrowsInsteadOfDangling) {
    const Ref<Object> handle = victim.object().ref();

    removeVictimInAFrame();

    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_THROW(handle->name(), engine::MissingReferenceError);
}

TEST_F(DestroyTest, RemovingTwiceIsHarmlessAndCallsOnDestroyOnce) {
    killer.onUpdate = [&](Probe& p) {
        p.world().destroy(victim.object());
        p.world().destroy(victim.object());
        // Tail is already marked through its parent here, so this covers a repeat by way of the
        // tree as well as a direct one.
        p.world().destroy(tail.object());
    };
    const std::size_t mark = t.journal().size();

    t.stepFrames(1);

    const Journal entries = t.journalSince(mark);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Victim:OnDestroy"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Tail:OnDestroy"), 1);
}

TEST_F(DestroyTest, RemovingAChildFirstAndThenItsParentCallsOnDestroyOncePerObject) {
    // The reverse order: Tail is already marked when the removal of Victim reaches it as a child.
    killer.onUpdate = [&](Probe& p) {
        p.world().destroy(tail.object());
        p.world().destroy(victim.object());
    };
    const std::size_t mark = t.journal().size();

    t.stepFrames(1);

    const Journal entries = t.journalSince(mark);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Victim:OnDestroy"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Tail:OnDestroy"), 1);
}

TEST_F(DestroyTest, OnDestroyMayRemoveMoreObjectsInTheSameFrame) {
    const Ref<Object> bystanderHandle = bystander.object().ref();
    // Runs during the removal at the end of the frame, so Bystander joins the work while it is
    // under way and must still be gone when that frame ends.
    victim.onDestroy = [&](Probe& p) { p.world().destroy(bystander.object()); };

    removeVictimInAFrame();

    EXPECT_TRUE(bystanderHandle.empty());
}

// Removal after a delay in scaled seconds, with frames of 0.125 s.
struct DelayCase {
    const char* name;
    float timeScale;
    float delay;
    std::optional<int> goneAfterFrames;  // empty: still there after 100 frames
};

class DelayedRemoval : public testing::TestWithParam<DelayCase> {};

TEST_P(DelayedRemoval, HappensOnceTheScaledDelayHasPassed) {
    const DelayCase& c = GetParam();
    ProbeWorld t;
    auto& doomed = t.create("Doomed");
    const Ref<Object> handle = doomed.ref();
    t.world().setTimeScale(c.timeScale);
    // Asked for before the first frame, so that frame's time already counts. At scale 0.5 a frame
    // adds 0.0625 s and 0.5 s takes 8 frames; a delay of 0.01 s is over within the first.
    t.world().destroy(doomed, c.delay);

    std::optional<int> goneAfter;
    // Stops at the first frame that leaves the handle empty; at scale zero it runs to the limit
    // and goneAfter stays empty, matching the table's {}.
    for (int frame = 1; frame <= 100 && !goneAfter; ++frame) {
        t.stepFrames(1, 0.125f);
        if (handle.empty()) goneAfter = frame;
    }

    EXPECT_EQ(goneAfter, c.goneAfterFrames);
}

INSTANTIATE_TEST_SUITE_P(Table, DelayedRemoval,
                         testing::Values(DelayCase{"AtFullSpeed", 1.0f, 0.5f, 4},
                                         DelayCase{"AtHalfSpeed", 0.5f, 0.5f, 8},
                                         DelayCase{"AtDoubleSpeed", 2.0f, 0.5f, 2},
                                         DelayCase{"ShorterThanAFrame", 1.0f, 0.01f, 1},
                                         DelayCase{"StandsStillAtScaleZero", 0.0f, 0.5f, {}}),
                         [](const testing::TestParamInfo<DelayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DelayedRemovalWhileWaiting, TheObjectKeepsGettingCallbacks) {
    ProbeWorld t;
    auto& doomed = t.probed("Doomed");
    t.world().destroy(doomed.object(), 0.5f);

    // 0.375 s of the 0.5 s delay, so the object is not even marked yet.
    t.stepFrames(3, 0.125f);

    EXPECT_FALSE(doomed.object().destroyed());
    EXPECT_EQ(doomed.count("Update"), 3);
}

TEST(DestroyTemplate, IsRefusedSoCopiesCanStillBeMade) {
    ProbeWorld t;
    auto& owl = t.world().createTemplate("Owl");

    t.world().destroy(owl);
    t.stepFrames(1);

    EXPECT_EQ(t.world().findTemplate("Owl"), &owl);
    EXPECT_TRUE(t.log().contains("refused to remove the template Owl"));
}

}  // namespace
}  // namespace coretest
