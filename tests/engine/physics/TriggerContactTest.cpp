/*
 * Checks when an overlap with a trigger is reported, to which objects, and in which order. Each
 * test that looks for contacts places objects, changes transforms or switches, runs physics steps
 * and then reads the names gathered by the ContactLog components. Moving an object reports nothing
 * by itself; the following step finds the overlap, and a lasting overlap is reported only when it
 * begins. The cases therefore often run several steps and still expect a single name.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PhysicsFixture.hpp"
#include "engine/core/World.hpp"
#include "harness/CaseNames.hpp"

namespace engine::test {
namespace {

using Names = std::vector<std::string>;

class PhysicsTriggers : public PhysicsTest {
protected:
    // The player: a solid box on a dynamic body that does not fall, with two listeners.
    Object& dino(Vec2 position = {0, 0}) {
        // Spans 0.5 to each side of its position and 0.8 up and down; the distances in the tests
        // below rely on this.
        Object& o = box("Dino", position, {1.0f, 1.6f});
        body(o, BodyType::Dynamic, 0.0f);
        o.addComponent<ContactLog>();
        o.addComponent<ContactLog>();
        return o;
    }
    // A trigger with no body, like a hazard that moves itself.
    Object& hazard(const std::string& name, Vec2 position, Transform* parent = nullptr) {
        Object& o = box(name, position, {0.8f, 0.8f}, true, parent);
        o.addComponent<ContactLog>();
        return o;
    }
    // The index picks one of several logs on the same object, and at() throws if there is no such
    // log. The result refers into the component, so it must not be kept beyond the object's life.
    static const Names& log(const Object& o, std::size_t index = 0) {
        return o.getComponents<ContactLog>().at(index)->others;
    }
};

TEST_F(PhysicsTriggers, BeginningOverlapIsReportedOnceToEveryEnabledComponentOfBothObjects) {
    Object& player = dino();
    // A third listener, switched off, which must stay empty while the two enabled ones are told.
    player.addComponent<ContactLog>().setEnabled(false);
    Object& carrot = hazard("Carrot(Clone)", {3, 0});
    // Walks 24 positions of 0.25, 6 units in all, with one step at each. The boxes overlap while
    // the distance is below 0.5 + 0.4 = 0.9, so from 0.75 to -0.75 that is seven steps in a row
    // but one report.
    const auto sweep = [&](float from, float by) {
        for (int i = 1; i <= 24; ++i) {
            carrot.transform().setPosition({from + by * float(i), 0});
            step();
        }
    };

    sweep(3.0f, -0.25f);  // passes right through the player, overlapping for several steps
    EXPECT_EQ(log(player, 0), Names{"Carrot(Clone)"});
    EXPECT_EQ(log(player, 1), Names{"Carrot(Clone)"});
    EXPECT_EQ(log(player, 2), Names{});
    EXPECT_EQ(log(carrot), Names{"Dino"});

    sweep(-3.0f, 0.25f);  // and back: a new overlap, a new report
    EXPECT_EQ(log(player, 0), (Names{"Carrot(Clone)", "Carrot(Clone)"}));
    EXPECT_EQ(log(carrot), (Names{"Dino", "Dino"}));
}

struct RuleCase {
    const char* what;
    // An empty optional means that the object gets no body at all.
    std::optional<BodyType> firstBody;
    bool firstTrigger;
    std::optional<BodyType> secondBody;
    bool secondTrigger;
    // Contacts expected on either object; both sides must always agree.
    std::size_t expected;
};

class ContactRule : public PhysicsTriggers, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ContactRule, NeedsATriggerAndABodyOnAtLeastOneSide) {
    const RuleCase c = GetParam();
    Object& first = box("First", {0, 0}, {1, 1}, c.firstTrigger);
    // Half a unit apart with width 1, so the pair overlaps in each case and only the rule decides
    // about a report.
    Object& second = box("Second", {0.5f, 0}, {1, 1}, c.secondTrigger);
    if (c.firstBody) body(first, *c.firstBody, 0.0f);
    if (c.secondBody) body(second, *c.secondBody, 0.0f);
    first.addComponent<ContactLog>();
    second.addComponent<ContactLog>();
    // Several steps, so that a contact reported again in each step would show up as 5 instead of
    // 1.
    step(5);
    EXPECT_EQ(contacts(first), c.expected) << c.what;
    EXPECT_EQ(contacts(second), c.expected) << c.what;
}

constexpr std::optional<BodyType> kNone;
// One side must be a trigger and one side must have a body, but not necessarily the same side. The
// kind of body does not matter, a static one is enough. The row with two solids overlaps just like
// the others and still counts 0, as neither is a trigger.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactRule,
    ::testing::Values(
        RuleCase{"two triggers, no body", kNone, true, kNone, true, 0},
        RuleCase{"dynamic solid and bodiless trigger", BodyType::Dynamic, false, kNone, true, 1},
        RuleCase{"bodiless solid and kinematic trigger", kNone, false, BodyType::Kinematic, true,
                 1},
        RuleCase{"static trigger and bodiless trigger", BodyType::Static, true, kNone, true, 1},
        RuleCase{"two dynamic triggers", BodyType::Dynamic, true, BodyType::Dynamic, true, 1},
        RuleCase{"two solids", BodyType::Kinematic, false, kNone, false, 0}),
    harness::namedBy([](const RuleCase& c) { return harness::caseName(c.what); }));

TEST_F(PhysicsTriggers, ChildColliderRidesWithItsParentsBodyAndReportsOnItsOwnObject) {
    Object& player = dino({0, 0});
    // Without gravity the speed stays at 5 units/s downwards, which the final position check
    // needs.
    player.getComponent<Rigidbody2D>()->setVelocity({0, -5});
    // Overlaps the player's own box too, which is no contact: both move with one body.
    Object& shoe = hazard("Shoe", {0, -1}, &player.transform());
    Object& beet = hazard("Beet(Clone)", {0, -3});

    int steps = 0;
    // The limit turns a contact that never comes into a failed check instead of an endless loop.
    while (log(shoe).empty() && steps < 50) {
        step();
        ++steps;
    }
    EXPECT_EQ(log(shoe), Names{"Beet(Clone)"});
    EXPECT_EQ(log(beet), Names{"Shoe"});
    // When the shoe arrives, the player's own box ends near -1.2 - 0.8 = -2.0, well above the
    // beet's top, so a name in this log could only have been passed up from the child.
    EXPECT_EQ(log(player), Names{});
    // The shoe's bottom (y - 1.4) reached the beet's top (-2.6) moving at 5 units/s.
    EXPECT_NEAR(player.transform().position().y, -1.2f, 0.1f + 1e-4f);
}

TEST_F(PhysicsTriggers, IgnoredLayersAreSilentUntilSwitchedBack) {
    Object& player = dino();
    player.setLayer(8);
    Object& robin = hazard("Robin(Clone)", {0.3f, 0});
    robin.setLayer(9);
    physics.ignoreLayerCollision(8, 9, true);
    // Set as (8, 9) and read as (9, 8): a pair has one switch, whichever layer is named first.
    // Layer 10 shows that other pairs keep theirs.
    EXPECT_TRUE(physics.getIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(physics.getIgnoreLayerCollision(8, 10));
    step(5);
    EXPECT_EQ(contacts(player), 0u);
    EXPECT_EQ(contacts(robin), 0u);

    physics.ignoreLayerCollision(9, 8, false);
    EXPECT_FALSE(physics.getIgnoreLayerCollision(8, 9));
    step(5);  // still overlapping: switching back on makes it a contact that begins now
    EXPECT_EQ(log(player), Names{"Robin(Clone)"});
    EXPECT_EQ(log(robin), Names{"Dino"});

    physics.ignoreLayerCollision(8, 9, true);
    // The step with the pair switched off ends the running contact, so after the next switch the
    // same overlap begins anew. Together with the earlier report this makes 2.
    step();
    physics.ignoreLayerCollision(8, 9, false);
    step();
    EXPECT_EQ(contacts(player), 2u);
}

struct EmptyScene : SceneBuilder {
    void build(World&) override {}
};

TEST_F(PhysicsTriggers, ASceneLoadRestoresEveryLayerSwitch) {
    // Knows only scene 3. For another index it returns null and leaves the reason in why, which
    // makes the load fail.
    t.world().setSceneResolver([](int index, std::string& why) -> std::unique_ptr<SceneBuilder> {
        if (index == 3) return std::make_unique<EmptyScene>();
        why = "not in the list";
        return nullptr;
    });
    physics.ignoreLayerCollision(8, 9, true);
    physics.ignoreLayerCollision(9, 10, true);
    dino();

    // A refused load changes nothing: the effect that switched the pair off is still running.
    EXPECT_FALSE(t.world().loadSceneNow(4));
    EXPECT_TRUE(physics.getIgnoreLayerCollision(9, 8));

    ASSERT_TRUE(t.world().loadSceneNow(3));
    // Goes through the whole matrix in both orders, so neither of the two pairs switched above can
    // stay behind unnoticed.
    for (int a = 0; a < Physics2D::kLayerCount; ++a) {
        for (int b = 0; b < Physics2D::kLayerCount; ++b) {
            EXPECT_FALSE(physics.getIgnoreLayerCollision(a, b)) << a << " " << b;
        }
    }
}

TEST_F(PhysicsTriggers, LayerOutsideTheMatrixIsRefused) {
    // Each pair holds one valid and one invalid layer, so both arguments must be checked: -1 lies
    // below the range, 32 is the first index past the end, and 40 lies further out.
    for (const auto& [a, b] : {std::pair{-1, 0}, std::pair{0, 32}, std::pair{40, 3}}) {
        EXPECT_THROW(physics.ignoreLayerCollision(a, b, true), std::out_of_range) << a << " " << b;
        EXPECT_THROW((void)physics.getIgnoreLayerCollision(a, b), std::out_of_range);
    }
}

struct SwitchCase {
    const char* what;
    // Names the single thing to switch off; everything else in the scene stays on.
    enum How { InactiveObject, InactiveParent, DisabledCollider, DisabledBody } how;
};

class SwitchedOff : public PhysicsTriggers, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchedOff, TakesNoPartUntilSwitchedBackOn) {
    Object& player = dino();
    Object& lane = t.create("Lane");
    // Overlaps the player from the start, so silence can only come from the switch. The parent is
    // there for the case that deactivates it.
    Object& owl = hazard("Owl(Clone)", {0.2f, 0.2f}, &lane.transform());
    // Used for both directions, so each case undoes exactly what it switched off.
    const auto set = [&](bool on) {
        switch (GetParam().how) {
            case SwitchCase::InactiveObject:
                owl.setActive(on);
                break;
            case SwitchCase::InactiveParent:
                lane.setActive(on);
                break;
            case SwitchCase::DisabledCollider:
                owl.getComponent<Collider2D>()->setEnabled(on);
                break;
            // The owl has no body of its own, so with the player's body off the pair has none
            // left.
            case SwitchCase::DisabledBody:
                player.getComponent<Rigidbody2D>()->setEnabled(on);
                break;
        }
    };
    set(false);
    step(5);
    EXPECT_EQ(contacts(player), 0u) << GetParam().what;
    EXPECT_EQ(contacts(owl), 0u) << GetParam().what;

    set(true);
    step(5);
    // One name after five steps: switching back on starts the contact once.
    EXPECT_EQ(log(player), Names{"Owl(Clone)"}) << GetParam().what;
    EXPECT_EQ(log(owl), Names{"Dino"}) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, SwitchedOff,
    ::testing::Values(SwitchCase{"inactive object", SwitchCase::InactiveObject},
                      SwitchCase{"inactive parent", SwitchCase::InactiveParent},
                      SwitchCase{"disabled collider", SwitchCase::DisabledCollider},
                      SwitchCase{"disabled body", SwitchCase::DisabledBody}),
    harness::namedBy([](const SwitchCase& c) { return harness::caseName(c.what); }));

TEST_F(PhysicsTriggers, DestroyedObjectGetsNoNewContactAndItsPlaceIsFreeAfterwards) {
    Object& player = dino();
    Object& owl = hazard("Owl(Clone)", {5, 0});
    const Ref<Object> owlRef = owl.ref();
    // Moved onto the player and destroyed before the step runs, so that step meets an overlap with
    // an object already on its way out.
    owl.transform().setPosition({0, 0});
    t.world().destroy(owl);
    step();
    // The step has removed the object, so the reference reads as empty and owl must not be used
    // from here on.
    EXPECT_FALSE(owlRef);
    EXPECT_EQ(contacts(player), 0u);

    // Carries the same name at the same place, yet must be reported as new.
    Object& second = hazard("Owl(Clone)", {0, 0});
    step(3);
    EXPECT_EQ(log(player), Names{"Owl(Clone)"});
    EXPECT_EQ(log(second), Names{"Dino"});

    // Removed while overlapping, then a newcomer at the same place: one report for it, no crash.
    t.world().destroy(second);
    step();
    Object& third = hazard("Beet(Clone)", {0, 0});
    step(3);
    EXPECT_EQ(log(player), (Names{"Owl(Clone)", "Beet(Clone)"}));
    EXPECT_EQ(log(third), Names{"Dino"});
}

TEST_F(PhysicsTriggers, ObjectRemovedByAnEarlierContactOfTheSameStepGetsNoMore) {
    Object& player = dino();
    player.addComponent<Remover>();
    // Its left edge is at 1.6 - 0.7 = 0.9, clear of the player's side at 0.5. The coin put at 0.7
    // later spans 0.3 to 1.1 and reaches both.
    Object& boots = box("Boots", {1.6f, 0}, {1.4f, 1}, true);  // beside the player, not on it
    // The coin has no body, so without this one the coin and the boots could not make a contact
    // and the empty log at the end would prove nothing.
    body(boots, BodyType::Kinematic);
    boots.addComponent<ContactLog>();
    Object& coin = hazard("Coin(Clone)", {5, 0});
    // Held so that its log can be read once the coin has been taken out.
    const auto coinLog =
        std::static_pointer_cast<ContactLog>(coin.getComponent<ContactLog>()->shared_from_this());
    step();
    coin.transform().setPosition({0.7f, 0});  // touches the player and the boots in one step
    step();
    EXPECT_EQ(log(player), Names{"Coin(Clone)"});
    EXPECT_EQ(coinLog->others, Names{}) << "removed by the player's handler before its own turn";
    EXPECT_EQ(log(boots), Names{});
}

TEST_F(PhysicsTriggers, ContactsOfOneStepArriveInTheOrderTheCollidersWoke) {
    Object& player = dino();
    hazard("First", {20, 0});
    hazard("Second", {30, 0});
    hazard("Third", {40, 0});
    step();
    // Laid out against their order along x, which the overlap search sorts by.
    t.find("First")->transform().setPosition({0.4f, 0});
    t.find("Second")->transform().setPosition({0, 0});
    t.find("Third")->transform().setPosition({-0.4f, 0});
    step();
    // By position from left to right the names would come as Third, Second, First. The hazards
    // also overlap one another, but without bodies they add no contacts.
    EXPECT_EQ(log(player), (Names{"First", "Second", "Third"}));
}

TEST_F(PhysicsTriggers, TriggerMovedByItsTransformIsSeenAtItsNewPositionInTheNextStep) {
    Object& player = dino();
    Object& coin = hazard("Coin(Clone)", {10, 0});
    step(3);
    coin.transform().setPosition({0.5f, 0.5f});
    // Setting the position alone must not report anything before the step.
    EXPECT_EQ(contacts(player), 0u);
    step();
    EXPECT_EQ(log(player), Names{"Coin(Clone)"});
}

TEST_F(PhysicsTriggers, CircleTriggerUsesItsWorldScale) {
    Object& player = dino();
    Object& holder = t.create("Holder");
    holder.transform().setLocalScale({2, 2});
    // Both positions lie 0.05 from the limit of 1.0 + 0.5 = 1.5, one on each side. At scale 1 the
    // first ball would miss.
    for (const auto& [x, touches] : {std::pair{1.45f, true}, std::pair{1.55f, false}}) {
        // Radius 0.5 at scale 2 reaches 1.0 from its centre; the player's side is at 0.5.
        Object& o = t.create("Ball", &holder.transform());
        o.transform().setPosition({x, 0});
        o.addComponent<CircleCollider2D>().setTrigger(true);
        step();
        EXPECT_EQ(contacts(player), touches ? 1u : 0u) << x;
        // Takes the ball out and empties the log, so that the second round counts from zero.
        t.world().destroy(o);
        step();
        player.getComponent<ContactLog>()->others.clear();
    }
}

}  // namespace
}  // namespace engine::test
