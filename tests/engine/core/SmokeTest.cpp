/*
 * Exercises the basic life of a component in a test world: hooks counted over a few frames, then a
 * small tree cloned and destroyed.
 */
#include <gtest/gtest.h>

#include "harness/TestWorld.hpp"

namespace {

struct Counter : engine::Component {
    int awake = 0, start = 0, update = 0, fixed = 0, destroyed = 0;
    int value = 0;
    engine::Ref<engine::Object> other;
    void Awake() override { ++awake; }
    void Start() override { ++start; }
    void Update() override { ++update; }
    void FixedUpdate() override { ++fixed; }
    void OnDestroy() override { ++destroyed; }
    static void reflect(engine::ClassBuilder<Counter>& c) {
        c.field("value", &Counter::value).field("other", &Counter::other);
    }
};

TEST(WorldSmoke, HooksRunInOrder) {
    harness::TestWorld t;
    t.registerClass<Counter>("Counter");
    auto& o = t.create("A");
    auto& c = o.addComponent<Counter>();
    // Awake has run by the time addComponent returns, while Start waits for the first frame. Each
    // 0.02 s frame brings one FixedUpdate, hence 3 after three frames.
    EXPECT_EQ(c.awake, 1);
    t.stepFrames(3, 0.02f);
    EXPECT_EQ(c.start, 1);
    EXPECT_EQ(c.update, 3);
    EXPECT_EQ(c.fixed, 3);
}

TEST(WorldSmoke, InstantiateRemapsInternalRefs) {
    harness::TestWorld t;
    t.registerClass<Counter>("Counter");
    auto& root = t.create("Owl");
    auto& child = t.create("Wing", &root.transform());
    auto& c = root.addComponent<Counter>();
    c.value = 7;
    c.other = child.ref();
    auto& copy = t.world().instantiate(root, {3, 4}, 0);
    EXPECT_EQ(copy.name(), "Owl(Clone)");
    auto* cc = copy.getComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->value, 7);
    // The source's reference points inside the cloned tree, so the clone's must point to its own
    // Wing and not to the original's.
    EXPECT_EQ(cc->other.get(), &copy.transform().child(0).object());
    EXPECT_EQ(copy.transform().position(), (engine::Vec2{3, 4}));
    t.world().destroy(copy);
    // The object still exists here because removal waits for the frame. After the step, copy and
    // cc dangle, and only the handle may be asked.
    engine::Ref<engine::Object> handle = copy.ref();
    t.stepFrames(1);
    EXPECT_FALSE(handle);
}

}  // namespace
