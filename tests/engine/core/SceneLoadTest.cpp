/*
 * Checks what a scene load does to handles, hooks and world settings, comparing loadSceneNow,
 * which has switched scenes by the time it returns, with loadScene, which called from a hook waits
 * for the end of the frame. The fixture enters scene 0 and runs one frame, so tests begin with
 * objects that have already started. Probes write "name:hook" entries to a static journal, which
 * can still be read after the objects are destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProbeWorld.hpp"

namespace coretest {
namespace {

using engine::Object;
using engine::Ref;
using engine::World;
using Journal = std::vector<std::string>;

// A class with a static handle that outlives scenes, as a game's singleton does.
struct Keeper : engine::Component {
    static inline Ref<Object> instance;
    void Awake() override { instance = object().ref(); }
};

// Scene 0: Menu (with Button under it) and Keeper. Scene 1: Level.
class SceneLoadTest : public testing::Test {
protected:
    SceneLoadTest() {
        t.registerClass<Keeper>("Keeper");
        t.addScene(0, [](World& w) {
            auto& menu = w.createObject("Menu");
            ProbeWorld::addProbe(menu, "Menu");
            ProbeWorld::addProbe(w.createObject("Button", &menu.transform()), "Button");
            w.createObject("Keeper").addComponent<Keeper>();
        });
        t.addScene(1, [](World& w) { ProbeWorld::addProbe(w.createObject("Level"), "Level"); });
        t.world().loadSceneNow(0);
        t.stepFrames(1);
    }
    // The handle is static and would carry over into the next test. This body runs before t is
    // destroyed, so the handle is dropped while its world still exists.
    ~SceneLoadTest() override { Keeper::instance.reset(); }

    // Both lookups are dereferenced unchecked, so the path must name a live object that has a
    // Probe.
    Probe& probeAt(const char* path) { return *t.find(path)->getComponent<Probe>(); }
    bool journalHas(const std::string& entry) const {
        const Journal& j = Probe::journal();
        return std::find(j.begin(), j.end(), entry) != j.end();
    }

    ProbeWorld t;
};

TEST_F(SceneLoadTest, AStaticHandleReadsEmptyAfterTheLoad) {
    ASSERT_FALSE(Keeper::instance.empty());

    t.world().loadSceneNow(1);

    EXPECT_TRUE(Keeper::instance.empty());
}

TEST_F(SceneLoadTest, TheTimeScaleSurvivesTheLoad) {
    t.world().setTimeScale(0.25f);

    t.world().loadSceneNow(1);

    EXPECT_EQ(t.time().timeScale, 0.25f);
}

TEST_F(SceneLoadTest, EveryObjectOfTheOldSceneGetsOnDestroy) {
    t.world().loadSceneNow(1);

    EXPECT_TRUE(journalHas("Menu:OnDestroy"));
    EXPECT_TRUE(journalHas("Button:OnDestroy"));
    EXPECT_EQ(t.find("Menu"), nullptr);
    EXPECT_EQ(t.world().sceneIndex(), 1);
}

TEST_F(SceneLoadTest, TheNewSceneWakesAtTheLoadAndStartsInTheNextFrame) {
    t.world().loadSceneNow(1);
    Probe& level = probeAt("Level");
    ASSERT_EQ(level.hooks, Journal{"Awake"});

    // The load itself ran only Awake. One 0.02 s frame then adds Start, one FixedUpdate and one
    // Update, in that order.
    t.stepFrames(1, 0.02f);

    EXPECT_EQ(level.hooks, (Journal{"Awake", "Start", "FixedUpdate", "Update"}));
}

TEST_F(SceneLoadTest, ARequestMidFrameLetsTheFrameFinishAndLoadsAfterTheRemovals) {
    bool codeAfterTheRequestRan = false;
    probeAt("Menu").onUpdate = [&](Probe& p) {
        p.world().loadScene(1);
        // Button is destroyed before its turn to update, which is why the expected journal has no
        // "Button:Update".
        p.world().destroy(*p.world().find("Menu/Button"));
        codeAfterTheRequestRan = p.world().sceneIndex() == 0;
    };
    const std::size_t mark = t.journal().size();

    t.stepFrames(1);

    EXPECT_TRUE(codeAfterTheRequestRan);
    // Button is removed with the frame's removals, then Menu with the old scene, then Level wakes.
    EXPECT_EQ(t.journalSince(mark),
              (Journal{"Menu:FixedUpdate", "Button:FixedUpdate", "Menu:Update", "Button:OnDestroy",
                       "Menu:OnDestroy", "Level:Awake"}));
    EXPECT_EQ(t.world().sceneIndex(), 1);
}

TEST_F(SceneLoadTest, ARequestMidFrameRunsTheRestOfTheFramesUpdates) {
    Probe& button = probeAt("Menu/Button");
    probeAt("Menu").onUpdate = [](Probe& p) { p.world().loadScene(1); };
    const int updatesBefore = button.count("Update");
    int buttonUpdatesAtUnload = -1;
    // The load at the end of the frame destroys Button, so its count is taken in OnDestroy; the
    // reference must not be used after the step. A result of -1 would mean the hook never ran.
    button.onDestroy = [&](Probe& p) { buttonUpdatesAtUnload = p.count("Update"); };

    t.stepFrames(1);

    EXPECT_EQ(buttonUpdatesAtUnload, updatesBefore + 1);
}

TEST_F(SceneLoadTest, ARefusedSceneLeavesTheCurrentSceneRunningAndLogsWhy) {
    Probe& menu = probeAt("Menu");
    menu.onUpdate = [](Probe& p) {
        if (p.count("Update") == 2) p.world().loadScene(7);
    };

    t.stepFrames(3);

    EXPECT_TRUE(t.log().contains("cannot load scene 7: no scene 7 in this test"));
    EXPECT_EQ(t.world().sceneIndex(), 0);
    // One update from the fixture's frame plus three here makes 4, so the refused request cost no
    // frame.
    EXPECT_EQ(menu.count("Update"), 4);
    EXPECT_FALSE(journalHas("Menu:OnDestroy"));
}

TEST_F(SceneLoadTest, LoadingNowAnUnknownSceneReportsFailure) {
    EXPECT_FALSE(t.world().loadSceneNow(7));
    EXPECT_NE(t.find("Menu"), nullptr);
}

}  // namespace
}  // namespace coretest
