/*
 * Checks how a world finds objects by name, path and tag, and how components are found by class,
 * by class name and through their object. The fixture builds one small scene tree, and the tests
 * compare results with it by path or by address. Tables of cases drive the parameterised suites,
 * some of which add components on top of that tree. The order in which the tree is built is part
 * of the expectations, because lookups must return the first active match in scene order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

using engine::Object;

// A base and a derived component without data, so that a search for Sign can be seen to accept an
// ExitSign as well.
struct Sign : engine::Component {};
struct ExitSign : Sign {};

// Roots in scene order, inactive ones marked (off):
//   Shelf (off, Coin) > HiddenCoin (Coin)
//   Sky > Bird (Enemy) > Beak
//   Ground (Enemy) > Coin (Coin), Spike (off, Enemy) > Tip
//   Dino (Player) > DinoRightArm (off), DinoRightArm > Hand
//   Coin (Coin)
class LookupTest : public testing::Test {
protected:
    // Creation order fixes the scene order among roots and among siblings, so moving a line here
    // can change which object is the first match. Both Coins under Shelf come first on purpose: a
    // lookup that ignored activity would return them before Ground/Coin.
    LookupTest() {
        t.registerClass<Sign>("Sign");
        t.registerClass<ExitSign>("ExitSign");
        auto& shelf = make("Shelf", nullptr, "Coin", false);
        make("HiddenCoin", &shelf, "Coin");
        auto& sky = make("Sky");
        // The inner call makes Bird and returns a reference to it, whose address then serves as
        // the parent of Beak.
        make("Beak", &make("Bird", &sky, "Enemy"));
        auto& ground = make("Ground", nullptr, "Enemy");
        make("Coin", &ground, "Coin");
        make("Tip", &make("Spike", &ground, "Enemy", false));
        auto& dino = make("Dino", nullptr, "Player");
        // The inactive arm is made before the active one of the same name, so a path lookup has to
        // pass over the first match to reach the arm that holds Hand.
        make("DinoRightArm", &dino, "Untagged", false);
        make("Hand", &make("DinoRightArm", &dino));
        make("Coin", nullptr, "Coin");
    }

    // A null parent makes a root. The object is switched off only after it has been created and
    // tagged, and the returned reference lets calls nest.
    Object& make(const std::string& name, Object* parent = nullptr,
                 const std::string& tag = "Untagged", bool active = true) {
        auto& o = t.create(name, parent ? &parent->transform() : nullptr);
        o.setTag(tag);
        o.setActive(active);
        return o;
    }

    // Comparing paths gives readable failures, but a path need not be unique: both arms of Dino
    // share one.
    static std::vector<std::string> paths(const std::vector<Object*>& objects) {
        std::vector<std::string> out;
        for (const Object* o : objects) out.push_back(o->path());
        return out;
    }

    harness::TestWorld t;
};

struct FindCase {
    const char* query;
    bool byTag;
    const char* expected;  // path of the active object found, or null
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << (c.byTag ? "tag " : "name or path ") << c.query;
}

class Finds : public LookupTest, public testing::WithParamInterface<FindCase> {};

TEST_P(Finds, TheFirstActiveMatchInSceneOrder) {
    const FindCase& c = GetParam();

    const Object* found = c.byTag ? t.world().findWithTag(c.query) : t.world().find(c.query);

    if (c.expected == nullptr) {
        // The streamed path is evaluated only when the expectation fails, which is when found is
        // not null.
        EXPECT_EQ(found, nullptr) << found->path();
    } else {
        // An ASSERT ends the test here, since the lines below dereference found.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->path(), c.expected);
        // The path alone cannot tell the inactive Dino/DinoRightArm from the active one, so
        // activity is checked separately.
        EXPECT_TRUE(found->activeInHierarchy());
    }
}

// Tip is active itself but sits under the inactive Spike, so neither its name nor its full path
// may find it. HiddenCoin under Shelf is the same case at the front of the scene.
INSTANTIATE_TEST_SUITE_P(
    Table, Finds,
    testing::Values(FindCase{"Enemy", true, "Sky/Bird"},  // depth-first, not by level
                    FindCase{"Coin", true, "Ground/Coin"}, FindCase{"Player", true, "Dino"},
                    FindCase{"Nobody", true, nullptr}, FindCase{"Bird", false, "Sky/Bird"},
                    FindCase{"Coin", false, "Ground/Coin"}, FindCase{"Dino", false, "Dino"},
                    FindCase{"HiddenCoin", false, nullptr}, FindCase{"Tip", false, nullptr},
                    FindCase{"Sky/Bird/Beak", false, "Sky/Bird/Beak"},
                    FindCase{"Bird/Beak", false, nullptr},  // paths start at a root
                    FindCase{"Ground/Spike", false, nullptr},
                    FindCase{"Ground/Spike/Tip", false, nullptr},
                    FindCase{"Shelf/HiddenCoin", false, nullptr},
                    FindCase{"Dino/DinoRightArm", false, "Dino/DinoRightArm"},
                    FindCase{"Dino/DinoRightArm/Hand", false, "Dino/DinoRightArm/Hand"},
                    FindCase{"Sky/Nothing", false, nullptr}),
    harness::namedBy([](const FindCase& c) {
        // Coin is queried both by tag and by name, and the prefix keeps the two test names
        // distinct, as a suite requires.
        return harness::caseName(c.byTag ? "tagged" : "named", c.query);
    }));

TEST_F(LookupTest, AllWithATagAreTheActiveOnesInSceneOrder) {
    EXPECT_EQ(paths(t.world().findAllWithTag("Coin")),
              (std::vector<std::string>{"Ground/Coin", "Coin"}));
    // Bird comes before Ground although it lies a level deeper, and the inactive Spike is left
    // out.
    EXPECT_EQ(paths(t.world().findAllWithTag("Enemy")),
              (std::vector<std::string>{"Sky/Bird", "Ground"}));
}

TEST_F(LookupTest, ATransformFindsChildrenByPathInactiveOnesToo) {
    const engine::Transform& ground = t.find("Ground")->transform();

    // The path is relative to Ground and leads through the inactive Spike, which a lookup through
    // the world would refuse.
    const engine::Transform* tip = ground.find("Spike/Tip");

    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->object().path(), "Ground/Spike/Tip");
    // Tip is a grandchild of Ground, and a single name matches direct children only.
    EXPECT_EQ(ground.find("Tip"), nullptr);
}

TEST_F(LookupTest, TemplatesAreNeverFound) {
    // The name and the tag occur nowhere else in the scene, so any hit below could only be the
    // template.
    t.world().createTemplate("Ghost").setTag("Ghostly");

    EXPECT_EQ(t.find("Ghost"), nullptr);
    EXPECT_EQ(t.world().findWithTag("Ghostly"), nullptr);
}

TEST_F(LookupTest, AComponentByClassIsTheFirstOfThatClassOrDerivedFromIt) {
    Object& board = *t.find("Sky");
    auto& sign = board.addComponent<Sign>();
    auto& exit = board.addComponent<ExitSign>();

    // Both components count as a Sign, and the one added first wins.
    EXPECT_EQ(board.getComponent<Sign>(), &sign);
    EXPECT_EQ(board.getComponent<ExitSign>(), &exit);
    EXPECT_EQ(board.getComponents<Sign>(), (std::vector<Sign*>{&sign, &exit}));
}

struct ByNameCase {
    const char* className;
    std::size_t index;
    int expected;  // index into the object's components, or -1 for none
};

void PrintTo(const ByNameCase& c, std::ostream* os) {
    *os << c.className << "[" << c.index << "]";
}

class ComponentByName : public LookupTest, public testing::WithParamInterface<ByNameCase> {};

// The board holds ExitSign, Sign, ExitSign at 0, 1 and 2. Asking for ExitSign with index 1 skips
// the Sign and gives component 2, while Sign with index 1 counts all three and gives component 1.
TEST_P(ComponentByName, CountsComponentsOfThatClassOrDerivedFromIt) {
    const ByNameCase& c = GetParam();
    Object& board = *t.find("Sky");
    board.addComponent<ExitSign>();
    board.addComponent<Sign>();
    board.addComponent<ExitSign>();

    const engine::Component* found = board.getComponent(c.className, c.index);

    // A negative expectation becomes null before the cast, so -1 is never used as an index.
    EXPECT_EQ(found, c.expected < 0 ? nullptr : board.components()[std::size_t(c.expected)].get());
}

INSTANTIATE_TEST_SUITE_P(Table, ComponentByName,
                         testing::Values(ByNameCase{"ExitSign", 0, 0}, ByNameCase{"ExitSign", 1, 2},
                                         ByNameCase{"ExitSign", 2, -1}, ByNameCase{"Sign", 0, 0},
                                         ByNameCase{"Sign", 1, 1}, ByNameCase{"Sign", 2, 2},
                                         ByNameCase{"Sign", 3, -1}, ByNameCase{"Unknown", 0, -1}),
                         harness::namedBy([](const ByNameCase& c) {
                             return harness::caseName(c.className, c.index);
                         }));

struct ComponentCase {
    const char* query;
    bool byTag;
    const char* expected;  // path of the object whose Sign is found, or null
};

void PrintTo(const ComponentCase& c, std::ostream* os) {
    *os << (c.byTag ? "tag " : "name or path ") << c.query;
}

// Signs on: Shelf/HiddenCoin (inactive), Ground/Spike (inactive), Sky/Bird (an ExitSign), Dino,
// Dino/DinoRightArm/Hand and the root Coin; none on Ground/Coin, the first active "Coin".
class ComponentOn : public LookupTest, public testing::WithParamInterface<ComponentCase> {
protected:
    ComponentOn() {
        // The base fixture's constructor has already run, so the tree is complete when the signs
        // are handed out by path.
        t.world().forEachObject([](Object& o) {
            const std::string path = o.path();
            if (path == "Sky/Bird") {
                o.addComponent<ExitSign>();
            } else if (path == "Shelf/HiddenCoin" || path == "Ground/Spike" || path == "Dino" ||
                       path == "Dino/DinoRightArm/Hand" || path == "Coin") {
                o.addComponent<Sign>();
            }
        });
    }
};

TEST_P(ComponentOn, TheFirstActiveMatchOrNothing) {
    const ComponentCase& c = GetParam();

    // Both lookups settle on the first active matching object and only then ask it for a Sign. For
    // Coin that object is Ground/Coin, which has none, so the result is empty although the root
    // Coin carries one.
    const engine::Ref<Sign> found =
        c.byTag ? t.world().componentWithTag<Sign>(c.query) : t.world().componentAt<Sign>(c.query);

    if (c.expected == nullptr) {
        EXPECT_TRUE(found.empty()) << found->object().path();
    } else {
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found->object().path(), c.expected);
    }
}

// Sky is active but has no Sign of its own, and the one on its child Bird does not count.
// Ground/Spike has a Sign but is inactive.
INSTANTIATE_TEST_SUITE_P(
    Table, ComponentOn,
    testing::Values(ComponentCase{"Player", true, "Dino"},
                    ComponentCase{"Enemy", true, "Sky/Bird"},  // a derived class counts
                    ComponentCase{"Coin", true, nullptr},      // the later Coin is not searched
                    ComponentCase{"Nobody", true, nullptr},
                    ComponentCase{"Dino/DinoRightArm/Hand", false, "Dino/DinoRightArm/Hand"},
                    ComponentCase{"Coin", false, nullptr}, ComponentCase{"Sky", false, nullptr},
                    ComponentCase{"Ground/Spike", false, nullptr},
                    ComponentCase{"Sky/Nothing", false, nullptr}),
    harness::namedBy([](const ComponentCase& c) {
        return harness::caseName(c.byTag ? "tagged" : "named", c.query);
    }));

TEST_F(LookupTest, TheWorldsComponentLookUpSkipsInactiveObjects) {
    // Spike is reached through its parent's transform because the world's own lookup skips
    // inactive objects. Ground precedes Dino, so a search that ignored activity would return this
    // component first.
    t.find("Ground")->transform().find("Spike")->object().addComponent<ExitSign>();
    auto& visible = t.find("Dino")->addComponent<ExitSign>();

    EXPECT_EQ(t.world().findComponent<ExitSign>(), &visible);
}

}  // namespace
