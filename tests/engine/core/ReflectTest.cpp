/*
 * Checks how a component class describes its fields and operations to the registry, and how scene
 * values travel through that description. Gadget declares its fields in reflect(), and registering
 * it yields the ClassInfo that the fixture keeps. sceneValues() supplies one JSON value per field,
 * which assigned() writes into a new Gadget with WorldResolver turning references into objects of
 * the test world. The tests then read the members, save them back or copy them. Separate tests
 * cover refused registrations and the value shapes each field kind accepts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/Registry.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

using engine::Ref;
using nlohmann::json;

// One field of every kind scene data can set, and two bindable operations.
struct Gadget : engine::Component {
    int count = 0;
    float speed = 0.0f;
    bool armed = false;
    std::string label;
    engine::Vec2 offset;
    engine::Color tint;
    Ref<engine::Object> target;
    Ref<Gadget> partner;
    engine::Template spawn;
    std::vector<float> rates;
    std::vector<Ref<engine::Object>> targets;
    std::shared_ptr<const engine::AudioClip> clip;
    std::shared_ptr<const engine::Sprite> sprite;
    // Not declared in reflect(), so it takes no part in assigning, saving or copying; it only
    // shows that Fire ran.
    int fired = 0;

    void Fire() { ++fired; }
    void SetSpeed(float value) { speed = value; }

    // The order of the calls is the order in which the fields are listed, and required() applies
    // to the field declared just before it, here label.
    static void reflect(engine::ClassBuilder<Gadget>& c) {
        c.field("count", &Gadget::count)
            .field("speed", &Gadget::speed)
            .field("armed", &Gadget::armed)
            .field("label", &Gadget::label)
            .required()
            .field("offset", &Gadget::offset)
            .field("tint", &Gadget::tint)
            .field("target", &Gadget::target)
            .field("partner", &Gadget::partner)
            .field("spawn", &Gadget::spawn)
            .field("rates", &Gadget::rates)
            .field("targets", &Gadget::targets)
            .field("clip", &Gadget::clip)
            .field("sprite", &Gadget::sprite)
            .operation("Fire", &Gadget::Fire)
            .operation("SetSpeed", &Gadget::SetSpeed);
    }
};

// A second type with nothing of its own, used to claim a name that Gadget already holds.
struct Plain : engine::Component {};

// Answers references from the test world the way the scene loader would.
class WorldResolver : public engine::ValueResolver {
public:
    // Only a reference is kept, so the world has to outlive the resolver.
    explicit WorldResolver(engine::World& world) : world_(world) {}

    engine::Object* object(const std::string& path) override { return world_.find(path); }
    engine::Component* component(
        const std::string& reference,
        const std::function<bool(const engine::Component&)>& accepts) override {
        // A component reference is an object path, a '#' and a class name. In "Sky/Bird#Gadget"
        // the '#' is at 8, which gives the path "Sky/Bird" and the class "Gadget".
        const auto hash = reference.find('#');
        engine::Object* owner = world_.find(reference.substr(0, hash));
        if (owner == nullptr) return nullptr;
        engine::Component* found = owner->getComponent(reference.substr(hash + 1));
        // The caller's predicate decides whether the component suits the field, and it is asked
        // only once there is a component to pass.
        return found != nullptr && accepts(*found) ? found : nullptr;
    }
    engine::Object* templateObject(const std::string& name) override {
        return world_.findTemplate(name);
    }
    std::shared_ptr<const engine::AudioClip> audioClip(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<const engine::Sprite> sprite(const std::string&) override { return nullptr; }

private:
    engine::World& world_;
};

// Values for every field, in declaration order, as scene data writes them.
const std::vector<std::pair<std::string, json>>& sceneValues() {
    // The save test compares these values with what comes back, so the fractions are ones a float
    // holds exactly: 1.5, -2.0, 0.5 and 2.0. A value such as 0.1 would change on its way through a
    // float member.
    static const std::vector<std::pair<std::string, json>> values = {
        {"count", 12},
        {"speed", 1.5},
        {"armed", true},
        {"label", "Dino"},
        {"offset", json::array({1.5, -2.0})},
        {"tint", "#ff8000ff"},
        {"target", "Sky/Bird"},
        {"partner", "Sky/Bird#Gadget"},
        {"spawn", "@Owl"},
        {"rates", json::array({0.5, 2.0})},
        {"targets", json::array({"Sky", "Sky/Bird"})},
        {"clip", nullptr},
        {"sprite", nullptr},
    };
    return values;
}

class ReflectTest : public testing::Test {
protected:
    // Builds what sceneValues() refers to: Sky, its child Bird with a Gadget, and the template
    // Owl. Renaming one of them here breaks the references there.
    ReflectTest() : info(t.registerClass<Gadget>("Gadget")), resolver(t.world()) {
        auto& sky = t.create("Sky");
        t.create("Bird", &sky.transform()).addComponent<Gadget>();
        t.world().createTemplate("Owl");
    }

    // The new component is never attached to an object. Fields are looked up by name and
    // dereferenced at once, so each name in sceneValues() must be declared by Gadget.
    std::shared_ptr<engine::Component> assigned() {
        auto made = info.create();
        for (const auto& [name, value] : sceneValues())
            info.field(name)->assign(*made, value, resolver);
        return made;
    }

    // Must stay ahead of info and resolver, which are initialised from it; members are initialised
    // in the order they are declared.
    harness::TestWorld t;
    engine::ClassInfo& info;
    WorldResolver resolver;
};

TEST_F(ReflectTest, TheDeclarationListsEachFieldOnceWithItsKind) {
    std::vector<std::pair<std::string, std::string>> declared;
    for (const auto& f : info.fields) declared.emplace_back(f.name, f.kindName());

    // The whole list is compared, so order, kind and repetition all count. A field added to Gadget
    // needs a row here, and an entry in sceneValues() to be covered by the save and copy tests.
    EXPECT_EQ(declared, (std::vector<std::pair<std::string, std::string>>{
                            {"count", "int"},
                            {"speed", "float"},
                            {"armed", "bool"},
                            {"label", "text"},
                            {"offset", "vector"},
                            {"tint", "colour"},
                            {"target", "object"},
                            {"partner", "component"},
                            {"spawn", "template"},
                            {"rates", "list of float"},
                            {"targets", "list of object"},
                            {"clip", "audio clip"},
                            {"sprite", "sprite"},
                        }));
}

TEST_F(ReflectTest, OnlyTheFieldMarkedRequiredIsRequired) {
    std::vector<std::string> required;
    for (const auto& f : info.fields) {
        if (f.required) required.push_back(f.name);
    }

    EXPECT_EQ(required, std::vector<std::string>{"label"});
}

TEST_F(ReflectTest, CreateMakesAFreshInstanceOfTheClass) {
    const auto made = info.create();

    ASSERT_NE(dynamic_cast<Gadget*>(made.get()), nullptr);
    // The first instance is still held, so a second one cannot reuse its address.
    EXPECT_NE(made.get(), info.create().get());
}

TEST_F(ReflectTest, AssignedValuesReachTheMembers) {
    const auto made = assigned();
    // The static cast is valid because this ClassInfo creates Gadgets.
    const Gadget& g = static_cast<const Gadget&>(*made);

    EXPECT_EQ(g.count, 12);
    EXPECT_EQ(g.offset, (engine::Vec2{1.5f, -2.0f}));
    // References are compared by address, which shows that they resolved to the very objects in
    // the world and not to equal ones.
    EXPECT_EQ(g.target.get(), t.find("Sky/Bird"));
    EXPECT_EQ(g.partner.get(), t.find("Sky/Bird")->getComponent<Gadget>());
    EXPECT_EQ(g.spawn.get(), t.world().findTemplate("Owl"));
    EXPECT_EQ(g.rates, (std::vector<float>{0.5f, 2.0f}));
}

TEST_F(ReflectTest, EveryFieldSavesBackTheValueItWasAssigned) {
    const auto made = assigned();

    for (const auto& [name, value] : sceneValues()) {
        EXPECT_EQ(info.field(name)->save(*made), value) << name;
    }
}

TEST_F(ReflectTest, CopyCarriesEveryField) {
    const auto source = assigned();
    const auto target = info.create();

    // The destination comes first. It starts with default values, so a field whose copy did
    // nothing would save back a different value unless its scene value is the default, as with
    // clip and sprite.
    for (const auto& f : info.fields) f.copy(*target, *source);

    for (const auto& [name, value] : sceneValues()) {
        EXPECT_EQ(info.field(name)->save(*target), value) << name;
    }
}

TEST_F(ReflectTest, OperationsAreBoundByName) {
    const auto made = info.create();
    const engine::OperationInfo* fire = info.operation("Fire");
    const engine::OperationInfo* setSpeed = info.operation("SetSpeed");
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(setSpeed, nullptr);

    // Every operation is called with a float. Fire has no parameter to receive it, and takesFloat
    // tells the two sorts apart.
    fire->call(*made, 0.0f);
    setSpeed->call(*made, 2.5f);

    const Gadget& g = static_cast<const Gadget&>(*made);
    EXPECT_EQ(g.fired, 1);
    EXPECT_EQ(g.speed, 2.5f);
    EXPECT_FALSE(fire->takesFloat);
    EXPECT_TRUE(setSpeed->takesFloat);
    EXPECT_EQ(info.operation("Explode"), nullptr);
}

TEST_F(ReflectTest, TheRegistryFindsAClassByNameAndByType) {
    EXPECT_EQ(t.registry().find("Gadget"), &info);
    EXPECT_EQ(t.registry().find(std::type_index(typeid(Gadget))), &info);
    EXPECT_EQ(t.registry().find("Gizmo"), nullptr);
    EXPECT_EQ(t.find("Sky/Bird")->getComponent<Gadget>()->className(), "Gadget");
}

TEST(Registry, RefusesANameRegisteredTwice) {
    engine::Registry registry;
    registry.add<Gadget>("Gadget");

    // Plain is a different type, so the name is the only thing that clashes.
    EXPECT_THROW(registry.add<Plain>("Gadget"), std::logic_error);
}

TEST(Registry, RefusesAClassRegisteredTwiceUnderAnotherName) {
    engine::Registry registry;
    registry.add<Gadget>("Gadget");

    EXPECT_THROW(registry.add<Gadget>("Gizmo"), std::logic_error);
    // The refused call leaves the first registration and its name in place.
    EXPECT_EQ(registry.find(std::type_index(typeid(Gadget)))->name, "Gadget");
}

// Declares the same field name twice, which makes its registration fail.
struct Doubled : engine::Component {
    int speed = 0;
    static void reflect(engine::ClassBuilder<Doubled>& c) {
        c.field("speed", &Doubled::speed).field("speed", &Doubled::speed);
    }
};

TEST(Registry, RefusesAFieldDeclaredTwice) {
    engine::Registry registry;

    EXPECT_THROW(registry.add<Doubled>("Doubled"), std::logic_error);
    // The failure arises while the fields are being declared, and the class must not stay behind
    // half registered.
    EXPECT_EQ(registry.find("Doubled"), nullptr);
}

// What shape of scene value each kind accepts.
struct ShapeCase {
    engine::FieldKind kind;
    json value;
    bool accepted;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << engine::fieldKindName(c.kind) << " " << c.value.dump();
}

class ValueShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(ValueShape, IsCheckedPerKind) {
    const ShapeCase& c = GetParam();

    // An empty result means that the shape is accepted.
    EXPECT_EQ(engine::checkValueShape(c.kind, c.value).empty(), c.accepted) << c.value.dump();
}

using engine::FieldKind;
// Int takes 3.0 because it is whole, but neither 3.5 nor 4294967296, which is 2^32 and too large
// for an int. Values are not converted between kinds: the text "3" is no Int, true is no Float and
// 1 is no Bool. A template reference needs its leading '@'.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueShape,
    testing::Values(
        ShapeCase{FieldKind::Int, 3, true}, ShapeCase{FieldKind::Int, 3.0, true},
        ShapeCase{FieldKind::Int, 3.5, false}, ShapeCase{FieldKind::Int, 4294967296LL, false},
        ShapeCase{FieldKind::Int, "3", false}, ShapeCase{FieldKind::Float, 3, true},
        ShapeCase{FieldKind::Float, true, false}, ShapeCase{FieldKind::Bool, 1, false},
        ShapeCase{FieldKind::Text, "hi", true},
        ShapeCase{FieldKind::Vector, json::array({1, 2}), true},
        ShapeCase{FieldKind::Vector, json::array({1}), false},
        ShapeCase{FieldKind::Colour, "#ff0000", true}, ShapeCase{FieldKind::Colour, "#ff00", false},
        ShapeCase{FieldKind::Colour, json::array({1, 0, 0, 1}), true},
        ShapeCase{FieldKind::Object, "Canvas/PauseMenu", true},
        ShapeCase{FieldKind::Object, 5, false}, ShapeCase{FieldKind::Template, "@Owl", true},
        ShapeCase{FieldKind::Template, "Owl", false}),
    harness::namedBy([](const ShapeCase& c) {
        // Several cases share a kind, so the value goes into the name, and its type tells the
        // number 3 from the text "3".
        return harness::caseName(engine::fieldKindName(c.kind), c.value.type_name(), c.value.dump(),
                                 c.accepted ? "accepted" : "refused");
    }));

}  // namespace
