/*
 * Checks what instantiate() makes of a tree of objects: a copy with the same settings and field
 * values, in which references to parts of the original now lead to the matching parts of the copy,
 * while references to anything outside the tree stay as they are. The fixture builds a three-level
 * template whose components refer to each other, to themselves and to a scene object, and tests
 * compare a fresh copy with it. Other tests look at when the copy wakes and starts, at refused
 * copies, and at the placement given by each form of the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProbeWorld.hpp"
#include "engine/core/Template.hpp"

namespace coretest {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

// A component with one field of each reference shape a copy has to remap.
struct Linker : engine::Component {
    int power = 0;
    std::string title;
    Ref<Object> target;
    Ref<Linker> peer;
    std::vector<Ref<Object>> parts;
    std::vector<Ref<Linker>> peers;
    engine::Template spawn;
    // Records what target led to when Awake ran, which shows whether references were remapped
    // before or after waking.
    Object* targetSeenInAwake = nullptr;

    void Awake() override { targetSeenInAwake = target.get(); }

    // Registers the fields to be copied, by name. targetSeenInAwake is left out because it is a
    // test record and not a setting; a new field that copies should carry has to be added here.
    static void reflect(engine::ClassBuilder<Linker>& c) {
        c.field("power", &Linker::power)
            .field("title", &Linker::title)
            .field("target", &Linker::target)
            .field("peer", &Linker::peer)
            .field("parts", &Linker::parts)
            .field("peers", &Linker::peers)
            .field("spawn", &Linker::spawn);
    }
};

// The template Owl > Wing > Feather, linked to itself, to its parts and to the scene object Nest.
class InstantiateTest : public testing::Test {
protected:
    InstantiateTest() {
        // Copying a component needs its class to be registered; an unregistered one makes
        // instantiate() throw.
        t.registerClass<Linker>("Linker");
        auto& world = t.world();
        nest = &world.createObject("Nest");
        // Nest and its Linker lie outside the Owl tree, so references to them must come through a
        // copy unchanged.
        nestLinker = &nest->addComponent<Linker>();
        egg = &world.createTemplate("Egg");

        owl = &world.createTemplate("Owl");
        owl->setTag("Enemy");
        owl->setLayer(3);
        owl->transform().setLocalPosition({1, 1});
        wing = &world.createObject("Wing", &owl->transform());
        wing->transform().setLocalPosition({0.5f, 0});
        wing->transform().setLocalRotation(30);
        feather = &world.createObject("Feather", &wing->transform());
        // Inactive in the template and therefore in each copy too, so the copied Feather does not
        // wake until a test activates it.
        feather->setActive(false);

        owlLinker = &owl->addComponent<Linker>();
        wingLinker = &wing->addComponent<Linker>();
        featherLinker = &feather->addComponent<Linker>();
        featherLinker->setEnabled(false);

        // The links are set only now because they need all the objects and components to exist.
        // Between them they point down the tree, back up to the root, to the owner itself and out
        // of the tree.
        owlLinker->power = 7;
        owlLinker->title = "hoot";
        owlLinker->target = wing->ref();
        owlLinker->peer = engine::refTo(wingLinker);
        // Mixes two parts of the tree with an outside object, so one list must come out partly
        // remapped and partly unchanged, in the same order.
        owlLinker->parts = {owl->ref(), feather->ref(), nest->ref()};
        owlLinker->peers = {engine::refTo(featherLinker), engine::refTo(nestLinker)};
        owlLinker->spawn = engine::Template{egg->ref(), "Egg"};
        wingLinker->target = nest->ref();
        wingLinker->peer = engine::refTo(owlLinker);
        featherLinker->target = feather->ref();
    }

    // Makes a new copy on each call, so a test that compares parts of one copy must keep the
    // returned reference. The position passed here replaces the template root's own (1, 1).
    Object& copyOwl() { return t.world().instantiate(*owl, {0, 0}, 0); }
    // Reaches the part by its place in the tree, as the names in a copy are the same as in the
    // template; Wing is the only child of Owl, and Feather of Wing.
    static Object& wingOf(Object& owlCopy) { return owlCopy.transform().child(0).object(); }
    static Object& featherOf(Object& owlCopy) {
        return wingOf(owlCopy).transform().child(0).object();
    }

    ProbeWorld t;
    Object* nest = nullptr;
    Object* egg = nullptr;
    Object* owl = nullptr;
    Object* wing = nullptr;
    Object* feather = nullptr;
    Linker* nestLinker = nullptr;
    Linker* owlLinker = nullptr;
    Linker* wingLinker = nullptr;
    Linker* featherLinker = nullptr;
};

TEST_F(InstantiateTest, CopiesTheTreeAndNamesOnlyTheRootAClone) {
    Object& copy = copyOwl();

    EXPECT_EQ(copy.name(), "Owl(Clone)");
    EXPECT_EQ(wingOf(copy).path(), "Owl(Clone)/Wing");
    EXPECT_EQ(featherOf(copy).path(), "Owl(Clone)/Wing/Feather");
    EXPECT_EQ(featherOf(copy).transform().childCount(), 0u);
}

TEST_F(InstantiateTest, CopiesObjectSettingsAndLocalTransforms) {
    Object& copy = copyOwl();

    EXPECT_EQ(copy.tag(), "Enemy");
    EXPECT_EQ(copy.layer(), 3);
    EXPECT_FALSE(featherOf(copy).activeSelf());
    EXPECT_FALSE(featherOf(copy).getComponent<Linker>()->enabled());
    // Local values of a child, which the position given for the root leaves untouched.
    EXPECT_EQ(wingOf(copy).transform().localPosition(), (Vec2{0.5f, 0}));
    EXPECT_EQ(wingOf(copy).transform().localRotation(), 30.0f);
}

TEST_F(InstantiateTest, CopiesReflectedFieldValues) {
    Linker& copied = *copyOwl().getComponent<Linker>();

    EXPECT_EQ(copied.power, 7);
    EXPECT_EQ(copied.title, "hoot");
    // Egg is a template outside the copied tree, so the copy spawns from the same one as the
    // original.
    EXPECT_EQ(copied.spawn.get(), egg);
}

TEST_F(InstantiateTest, RemapsObjectReferencesInsideTheCopy) {
    Object& copy = copyOwl();

    EXPECT_EQ(copy.getComponent<Linker>()->target.get(), &wingOf(copy));
    // A reference to its own object has to follow the copy too, not lead back to the template's
    // Feather.
    EXPECT_EQ(featherOf(copy).getComponent<Linker>()->target.get(), &featherOf(copy));
}

TEST_F(InstantiateTest, RemapsComponentReferencesInsideTheCopy) {
    Object& copy = copyOwl();

    EXPECT_EQ(copy.getComponent<Linker>()->peer.get(), wingOf(copy).getComponent<Linker>());
    // Peers that point at each other in a circle: each copied Linker must find the other copied
    // one, whichever was made first.
    EXPECT_EQ(wingOf(copy).getComponent<Linker>()->peer.get(), copy.getComponent<Linker>());
}

TEST_F(InstantiateTest, RemapsListsElementByElementAndKeepsSceneReferences) {
    Object& copy = copyOwl();
    const Linker& copied = *copy.getComponent<Linker>();

    EXPECT_EQ(copied.parts,
              (std::vector<Ref<Object>>{copy.ref(), featherOf(copy).ref(), nest->ref()}));
    EXPECT_EQ(copied.peers,
              (std::vector<Ref<Linker>>{engine::refTo(featherOf(copy).getComponent<Linker>()),
                                        engine::refTo(nestLinker)}));
    EXPECT_EQ(wingOf(copy).getComponent<Linker>()->target.get(), nest);
}

TEST_F(InstantiateTest, LeavesTheOriginalAsItWas) {
    Object& copy = copyOwl();
    copy.getComponent<Linker>()->power = 99;

    EXPECT_EQ(owlLinker->power, 7);
    // Remapping must write to the copy's references only; the template still points to its own
    // Wing, or the next copy would be linked to this one.
    EXPECT_EQ(owlLinker->target.get(), wing);
    EXPECT_EQ(owl->name(), "Owl");
}

TEST_F(InstantiateTest, AwakeRunsAtOnceWithTheReferencesAlreadyRemapped) {
    Object& copy = copyOwl();

    // The template's own Wing here would mean that Awake ran before the remapping, and null that
    // it had not run by the time the call returned.
    EXPECT_EQ(copy.getComponent<Linker>()->targetSeenInAwake, &wingOf(copy));
}

TEST_F(InstantiateTest, StartComesBeforeTheCopysFirstFrameStep) {
    // Added to the template, so that the copy receives a probe of its own, whose hooks are checked
    // instead of the template's.
    ProbeWorld::addProbe(*owl, "Owl");
    Probe& probe = *copyOwl().getComponent<Probe>();
    ASSERT_EQ(probe.hooks, std::vector<std::string>{"Awake"});

    t.stepFrames(1, 0.02f);

    EXPECT_EQ(probe.hooks, (std::vector<std::string>{"Awake", "Start", "FixedUpdate", "Update"}));
}

TEST_F(InstantiateTest, AnInactiveObjectInTheCopyWakesOnlyWhenActivated) {
    Object& copy = copyOwl();
    Linker& copiedFeather = *featherOf(copy).getComponent<Linker>();
    // Not woken yet. The copied Linker is disabled as well, but that does not hold back Awake once
    // the object becomes active.
    ASSERT_EQ(copiedFeather.targetSeenInAwake, nullptr);

    featherOf(copy).setActive(true);

    EXPECT_EQ(copiedFeather.targetSeenInAwake, &featherOf(copy));
}

TEST_F(InstantiateTest, ACopyPlacedUnderTheOriginalCopiesTheTreeAsItWas) {
    t.create("Twig", &nest->transform());

    // The copy becomes a child of the very object being copied. If the children were read after it
    // was attached, it would contain a copy of itself; instead Nest ends with Twig and the copy,
    // and the copy with one childless Twig.
    Object& made = t.world().instantiate(*nest, nest->transform());

    EXPECT_EQ(made.transform().parent(), &nest->transform());
    EXPECT_EQ(nest->transform().childCount(), 2u);
    ASSERT_EQ(made.transform().childCount(), 1u);
    EXPECT_EQ(made.transform().child(0).childCount(), 0u);
}

TEST_F(InstantiateTest, AnEmptyTemplateIsRefused) {
    EXPECT_THROW(t.world().instantiate(engine::Template{{}, "Gone"}, {0, 0}, 0),
                 engine::MissingReferenceError);
}

TEST_F(InstantiateTest, AnUnregisteredComponentRefusesTheCopyAndLeavesNothingBehind) {
    struct Unlisted : engine::Component {};
    // Placed on a child rather than the root, so the refusal must hold for a component deeper in
    // the tree too.
    wing->addComponent<Unlisted>();
    const std::size_t roots = t.world().roots().size();

    EXPECT_THROW(copyOwl(), std::logic_error);
    // Checks that the failed call leaves no half-made copy among the roots.
    EXPECT_EQ(t.world().roots().size(), roots);
}

// Placement, with the parent Holder at (10, 0) turned 90 degrees and scaled 2, and the template's
// root at local (1, 1) unturned.
struct PlaceCase {
    const char* name;
    // A function, so that each row can use a different form of instantiate(). The lambdas spell
    // out their Object& return type, since a deduced one would be a value and not a reference to
    // the copy.
    std::function<Object&(engine::World&, const Object& owl, engine::Transform& holder)> make;
    bool parented;
    // Position and rotation are expected in world terms, whether or not the copy has a parent.
    Vec2 position;
    float rotation;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Placement : public InstantiateTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(Placement, PutsTheCopyWhereTheCallSays) {
    const PlaceCase& c = GetParam();
    auto& holder = t.create("Holder");
    holder.transform().setPosition({10, 0});
    holder.transform().setRotation(90);
    holder.transform().setLocalScale({2, 2});

    // Taken as a local position, (1, 1) is scaled to (2, 2), turned to (-2, 2) and moved to (8,
    // 2), with the holder's 90 degrees as rotation. When the world position is kept, the local
    // values must make up for the holder: (3, 4) at 45 degrees becomes local (2, 3.5) at -45.
    Object& copy = c.make(t.world(), *owl, holder.transform());

    EXPECT_EQ(copy.transform().parent(), c.parented ? &holder.transform() : nullptr);
    // Turning by 90 degrees goes through rounded float arithmetic, hence the tolerance instead of
    // an exact match.
    EXPECT_NEAR(copy.transform().position().x, c.position.x, 1e-4);
    EXPECT_NEAR(copy.transform().position().y, c.position.y, 1e-4);
    EXPECT_NEAR(copy.transform().rotation(), c.rotation, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    testing::Values(PlaceCase{"AsARootWhereTheOriginalIs",
                              [](engine::World& w, const Object& o, engine::Transform&) -> Object& {
                                  return w.instantiate(o);
                              },
                              false,
                              {1, 1},
                              0},
                    PlaceCase{"AtAPosition",
                              [](engine::World& w, const Object& o, engine::Transform&) -> Object& {
                                  return w.instantiate(o, {3, 4}, 45);
                              },
                              false,
                              {3, 4},
                              45},
                    PlaceCase{
                        "AtAPositionUnderAParentKeepingTheWorldPosition",
                        [](engine::World& w, const Object& o, engine::Transform& h) -> Object& {
                            return w.instantiate(o, {3, 4}, 45, &h);
                        },
                        true,
                        {3, 4},
                        45},
                    PlaceCase{"UnderAParentByLocalPosition",
                              [](engine::World& w, const Object& o,
                                 engine::Transform& h) -> Object& { return w.instantiate(o, h); },
                              true,
                              {8, 2},
                              90},
                    PlaceCase{"UnderAParentKeepingTheWorldPosition",
                              [](engine::World& w, const Object& o, engine::Transform& h)
                                  -> Object& { return w.instantiate(o, h, true); },
                              true,
                              {1, 1},
                              0}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace coretest
