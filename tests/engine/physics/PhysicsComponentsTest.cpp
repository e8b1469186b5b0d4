/*
 * Checks how physics components are described to scene data, filled from JSON values and woken.
 * The scene tests go through one helper that creates a component by its registered name, assigns
 * its fields while the object is inactive and then activates it, so bad values show up in the log
 * as the component wakes. Later checks read the component itself or step the world to see the
 * values at work. The last test leaves the physics system out and expects warnings instead of
 * motion.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsFixture.hpp"
#include "engine/core/World.hpp"
#include "harness/CaseNames.hpp"

namespace engine::test {
namespace {

// Scene values of plain kinds never ask for references or assets.
class NoReferences : public ValueResolver {
public:
    // A null answer is enough, since the fields used here are text, numbers, flags and vectors.
    Object* object(const std::string&) override { return nullptr; }
    Component* component(const std::string&,
                         const std::function<bool(const Component&)>&) override {
        return nullptr;
    }
    Object* templateObject(const std::string&) override { return nullptr; }
    std::shared_ptr<const AudioClip> audioClip(const std::string&) override { return nullptr; }
    std::shared_ptr<const Sprite> sprite(const std::string&) override { return nullptr; }
};

using Fields = std::vector<std::pair<std::string, FieldKind>>;

// Compares by index, so the order of the fields matters as well as their names and kinds. Adding,
// removing or reordering a registered field means changing this table too.
TEST_F(PhysicsTest, ComponentsAreKnownToSceneDataByNameWithTheirFields) {
    const std::vector<std::pair<std::string, Fields>> expected = {
        {"Rigidbody2D",
         {{"bodyType", FieldKind::Text},
          {"mass", FieldKind::Float},
          {"gravityScale", FieldKind::Float},
          {"velocity", FieldKind::Vector}}},
        {"BoxCollider2D",
         {{"isTrigger", FieldKind::Bool},
          {"offset", FieldKind::Vector},
          {"size", FieldKind::Vector}}},
        {"CircleCollider2D",
         {{"isTrigger", FieldKind::Bool},
          {"offset", FieldKind::Vector},
          {"radius", FieldKind::Float}}},
    };
    for (const auto& [className, fields] : expected) {
        const ClassInfo* info = t.registry().find(className);
        // Both assertions stop the test early: the first guards the pointer, the second keeps the
        // loop below from indexing past the registered fields.
        ASSERT_NE(info, nullptr) << className;
        ASSERT_EQ(info->fields.size(), fields.size()) << className;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(info->fields[i].name, fields[i].first) << className;
            EXPECT_EQ(info->fields[i].kind, fields[i].second)
                << className << "." << fields[i].first;
        }
    }
}

class PhysicsFromSceneData : public PhysicsTest {
protected:
    // Builds the component the way a scene does: fields first, then it wakes.
    Component& made(const std::string& className, const nlohmann::json& values) {
        Object& o = t.create("Dino");
        // Must come before attach, otherwise the component could wake before its values are
        // assigned.
        o.setActive(false);
        // The result is dereferenced unchecked, so className has to be a registered name.
        const ClassInfo& info = *t.registry().find(className);
        Component& c = o.attach(t.registry().create(info));
        NoReferences resolver;
        // Assigns only the fields present in values; the others keep their defaults.
        for (const auto& [name, value] : values.items())
            info.field(name)->assign(c, value, resolver);
        o.setActive(true);
        return c;
    }
};

// For a text that is not valid, expected holds the fallback type, which is Dynamic.
struct BodyTypeCase {
    const char* text;
    BodyType expected;
    bool valid;
};

class BodyTypeText : public PhysicsFromSceneData,
                     public ::testing::WithParamInterface<BodyTypeCase> {};

// The match is case-sensitive: "Kinematic" is accepted, while "kinematic" logs one error and
// leaves the body Dynamic.
TEST_P(BodyTypeText, IsReadWhenTheBodyWakesAndABadOneIsLoggedAsAnError) {
    const BodyTypeCase c = GetParam();
    auto& b = static_cast<Rigidbody2D&>(made("Rigidbody2D", {{"bodyType", c.text}}));
    EXPECT_EQ(b.bodyType(), c.expected) << c.text;
    EXPECT_EQ(t.log().count(LogLevel::Error), c.valid ? 0u : 1u) << c.text;
    if (!c.valid) {
        // The entry has to name the object and component as well as quote the rejected text, so
        // that the faulty scene value can be found.
        EXPECT_TRUE(t.log().contains("Dino#Rigidbody2D")) << c.text;
        EXPECT_TRUE(t.log().contains("\"" + std::string(c.text) + "\"")) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, BodyTypeText,
                         ::testing::Values(BodyTypeCase{"Dynamic", BodyType::Dynamic, true},
                                           BodyTypeCase{"Kinematic", BodyType::Kinematic, true},
                                           BodyTypeCase{"Static", BodyType::Static, true},
                                           BodyTypeCase{"kinematic", BodyType::Dynamic, false},
                                           BodyTypeCase{"", BodyType::Dynamic, false}),
                         harness::namedBy([](const BodyTypeCase& c) {
                             return harness::caseName(*c.text != '\0' ? c.text : "no text");
                         }));

TEST_F(PhysicsFromSceneData, SceneValuesDriveTheBody) {
    auto& b = static_cast<Rigidbody2D&>(
        made("Rigidbody2D", {{"mass", 2.0f}, {"gravityScale", 0.0f}, {"velocity", {1.0f, 0.0f}}}));
    // With gravity off, the force alone changes the vertical speed: 100 / 2 x 0.02 = 1. The
    // sideways speed from the scene stays at 1.
    b.addForce({0, 100});
    step();
    EXPECT_FLOAT_EQ(b.velocity().x, 1.0f);
    EXPECT_FLOAT_EQ(b.velocity().y, 1.0f);
    EXPECT_EQ(t.log().count(LogLevel::Error), 0u);
}

TEST_F(PhysicsFromSceneData, DefaultsAreAUnitMassUnderFullGravity) {
    // An explicit empty object means that no field is assigned at all.
    auto& b = static_cast<Rigidbody2D&>(made("Rigidbody2D", nlohmann::json::object()));
    EXPECT_EQ(b.bodyType(), BodyType::Dynamic);
    EXPECT_EQ(b.mass(), 1.0f);
    EXPECT_EQ(b.gravityScale(), 1.0f);
    const ClassInfo& info = *t.registry().find("Rigidbody2D");
    b.setBodyType(BodyType::Kinematic);
    // Saving must give the type the body has now, not the text it was loaded with, so the change
    // made through setBodyType has to show up.
    EXPECT_EQ(info.field("bodyType")->save(b), "Kinematic");
}

// A field value the component must reject, and a piece of text the log entry has to contain.
struct BadValueCase {
    const char* className;
    const char* field;
    nlohmann::json value;
    const char* message;
};

class BadSceneValue : public PhysicsFromSceneData,
                      public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(BadSceneValue, IsLoggedWithTheComponentThatHasIt) {
    const BadValueCase& c = GetParam();
    // The nested braces make a JSON object with one member, because the inner pair starts with a
    // string.
    made(c.className, {{c.field, c.value}});
    // Exactly one error: a bad value must be neither passed over in silence nor reported twice.
    EXPECT_EQ(t.log().count(LogLevel::Error), 1u) << c.className << "." << c.field;
    EXPECT_TRUE(t.log().contains(std::string("Dino#") + c.className)) << c.className;
    EXPECT_TRUE(t.log().contains(c.message)) << c.className << "." << c.field;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BadSceneValue,
    ::testing::Values(BadValueCase{"Rigidbody2D", "mass", 0.0f, "mass"},
                      BadValueCase{"Rigidbody2D", "mass", -3.0f, "mass"},
                      BadValueCase{"BoxCollider2D", "size", {1.0f, -2.0f}, "size"},
                      BadValueCase{"CircleCollider2D", "radius", -0.5f, "radius"}),
    harness::namedBy([](const BadValueCase& c) {
        // The value is part of the name because the two mass rows share class and field. Numbers
        // and arrays are turned into text in different ways.
        const std::string value =
            c.value.is_number() ? harness::casePart(c.value.get<double>()) : c.value.dump();
        return harness::caseName(c.className, c.field, value);
    }));

// Zero is treated differently by source: from scene data it is replaced by 1 so the scene still
// loads, while a call to setMass throws.
TEST_F(PhysicsFromSceneData, ZeroMassFallsBackToOne) {
    auto& b =
        static_cast<Rigidbody2D&>(made("Rigidbody2D", {{"mass", 0.0f}, {"gravityScale", 0.0f}}));
    EXPECT_EQ(b.mass(), 1.0f);
    EXPECT_THROW(b.setMass(0.0f), std::invalid_argument);
}

TEST(PhysicsWithoutSystem, ComponentsWarnAndStayStill) {
    // A bare world instead of the fixture, whose constructor would add Physics2D.
    harness::TestWorld t;
    registerPhysicsComponents(t.registry());
    Object& o = t.create("Dino");
    o.addComponent<BoxCollider2D>();
    o.addComponent<Rigidbody2D>();
    t.stepFrames(5, 0.02f);
    EXPECT_EQ(o.transform().position(), (Vec2{0, 0}));
    // One warning for each of the two components. The total is still 2 after five frames, so they
    // are not repeated per frame.
    EXPECT_EQ(t.log().count(LogLevel::Warning), 2u);
    EXPECT_TRUE(t.log().contains("Physics2D"));
}

}  // namespace
}  // namespace engine::test
