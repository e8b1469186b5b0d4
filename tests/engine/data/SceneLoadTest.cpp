/*
 * Loads content files through a ContentLibrary into a TestWorld and compares the resulting objects
 * with what the scenes should give. LoadedWorld joins the two: the resolver that the library hands
 * to the world turns a scene number into a prepared scene. GoodScene loads one scene afresh for
 * each of its tests, which then look things up by path through at() and component(). The plain
 * SceneLoad tests start from a bare LoadedWorld and choose what to load themselves, since they
 * deal with refused loads and a replaced resolver.
 */
#include <gtest/gtest.h>

#include "LoaderTestClasses.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/reflect/Binding.hpp"
#include "harness/TestWorld.hpp"

namespace {

using namespace loadertest;
using engine::Object;
using engine::Vec2;

constexpr int kFirst = 0;
constexpr int kGood = 1;
constexpr int kBad = 2;

struct LoadedWorld {
    harness::TestWorld t;
    std::unique_ptr<engine::ContentLibrary> library;

    // Classes are registered before any scene is read, because component names in the files are
    // looked up in that registry. The library is declared after the TestWorld, so it is destroyed
    // first, while the registry and log it was given still exist.
    LoadedWorld() {
        registerClasses(t.registry());
        library = std::make_unique<engine::ContentLibrary>(contentRoot(), t.registry(), t.log());
        t.world().setSceneResolver(library->makeResolver());
    }

    // Any object by path, active or not.
    Object* at(std::string_view path) {
        // Only the first part of the path is matched here: "Canvas/Menu/Title" looks for a root
        // "Canvas" and asks its transform for "Menu/Title". Without a slash, substr(0, npos) is
        // the whole name.
        const auto slash = path.find('/');
        for (const auto& root : t.world().roots()) {
            if (root->name() != path.substr(0, slash)) continue;
            if (slash == std::string_view::npos) return root.get();
            // A root that lacks the rest of the path does not end the search; a later root of the
            // same name may still have it.
            if (auto* found = root->transform().find(path.substr(slash + 1))) {
                return &found->object();
            }
        }
        return nullptr;
    }
    // Throws instead of returning null, so a wrong path fails the test with that path in the
    // message. The index counts from 0 among the object's components of class T.
    template <class T>
    T& component(std::string_view path, std::size_t index = 0) {
        Object* object = at(path);
        if (object == nullptr) throw std::runtime_error("no object " + std::string(path));
        auto all = object->getComponents<T>();
        if (index >= all.size())
            throw std::runtime_error("no such component on " + std::string(path));
        return *all[index];
    }
};

class GoodScene : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests below can take a
    // loaded scene for granted.
    void SetUp() override { ASSERT_TRUE(w.t.world().loadSceneNow(kGood)) << logText(); }
    std::string logText() {
        std::string out;
        for (const auto& e : w.t.world().log().entries()) out += e.message + "\n";
        return out;
    }
    LoadedWorld w;
};

// Each parent comes before its children, and a whole tree before the next root. "Later/Twin" is
// expected twice because two siblings share the name, and "Hero/Hand" is visited although it is
// inactive.
TEST_F(GoodScene, BuildsTheTreeInFileOrderWithItsProperties) {
    std::vector<std::string> paths;
    w.t.world().forEachObject([&](Object& o) { paths.push_back(o.path()); });
    const std::vector<std::string> expected = {
        "Hero",          "Hero/Hand", "Later",       "Later/Child",       "Later/Twin",
        "Later/Twin",    "Pointer",   "BigOwl",      "BigOwl/Feather",    "Nest",
        "Nest/FirstEgg", "Canvas",    "Canvas/Menu", "Canvas/Menu/Title", "Canvas/Menu/Badge",
        "Racer"};
    EXPECT_EQ(paths, expected);

    const Object& hero = *w.at("Hero");
    EXPECT_EQ(hero.tag(), "Player");
    EXPECT_EQ(hero.layer(), 3);
    EXPECT_EQ(hero.transform().localPosition(), (Vec2{1, 2}));
    EXPECT_FLOAT_EQ(hero.transform().localRotation(), 45.0f);
    EXPECT_EQ(hero.transform().localScale(), (Vec2{2, 2}));
    EXPECT_FALSE(w.at("Hero/Hand")->activeSelf());
    EXPECT_EQ(w.at("Later")->tag(), "Untagged");
    EXPECT_EQ(hero.components().size(), 6u);
    EXPECT_FALSE(w.component<Speaker>("Hero", 1).enabled());
    EXPECT_TRUE(w.component<Speaker>("Hero", 0).enabled());
}

TEST_F(GoodScene, SetsPlainFieldsAndAssets) {
    const Mover& mover = w.component<Mover>("Hero");
    EXPECT_EQ(mover.speed, 7);
    EXPECT_FLOAT_EQ(mover.rate, 1.5f);
    EXPECT_TRUE(mover.flag);
    EXPECT_EQ(mover.label, "hi");
    EXPECT_EQ(mover.offset, (Vec2{3, 4}));
    EXPECT_EQ(mover.tint.toHex(), "#ff000080");

    const auto& clip = w.component<Speaker>("Hero").clip;
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "sounds/beep.json");
    EXPECT_FALSE(clip->empty());

    const auto& sprite = w.component<Picture>("Hero").sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->file, contentRoot() / "art" / "dot.svg");
    EXPECT_EQ(sprite->recolor.at("#000000"), "#e53935");
}

TEST_F(GoodScene, ResolvesForwardComponentAndListReferences) {
    const Linker& linker = w.component<Linker>("Hero");
    // Later comes after Hero in the tree, so the target may not exist yet when Hero's fields are
    // read; the reference has to be resolved afterwards.
    EXPECT_EQ(linker.target.get(), w.at("Later/Child"));
    EXPECT_EQ(linker.speaker.get(), &w.component<Speaker>("Hero", 1));
    // A path alone means the first component of the field's class on that object.
    EXPECT_EQ(linker.mover.get(), &w.component<Mover>("Later"));
    ASSERT_EQ(linker.list.size(), 3u);
    EXPECT_EQ(linker.list[0].get(), w.at("Later"));
    EXPECT_EQ(linker.list[1].get(), w.at("Hero"));
    // An empty entry keeps its place, so the positions of the other entries do not shift.
    EXPECT_TRUE(linker.list[2].empty());

    // Sibling names may repeat; a path through them takes the first, and says so.
    const Linker& pointer = w.component<Linker>("Pointer");
    EXPECT_EQ(pointer.mover->speed, 1);
    EXPECT_EQ(pointer.target.get(), w.at("Hero/Hand"));
    EXPECT_TRUE(w.t.world().log().contains("\"Later/Twin\" is ambiguous"));

    // A class index counts derived classes too, as the world's look-up by class name does.
    Object& racer = *w.at("Racer");
    const Linker& counted = w.component<Linker>("Racer");
    EXPECT_EQ(counted.mover->speed, 5);
    EXPECT_EQ(counted.mover.get(), racer.getComponent("Mover", 1));
}

// 7 is the speed the scene gives Hero's Mover. A Panel that woke before the fields were set would
// have recorded some other value.
TEST_F(GoodScene, FieldsAreSetBeforeAnythingWakes) {
    EXPECT_EQ(w.component<Panel>("Hero").moverSpeedAtAwake, 7);
}

TEST_F(GoodScene, TemplatesLiveApartAndTemplateFieldsPointAtThem) {
    Object* owl = w.t.world().findTemplate("Owl");
    Object* egg = w.t.world().findTemplate("Egg");
    ASSERT_NE(owl, nullptr);
    ASSERT_NE(egg, nullptr);
    EXPECT_TRUE(owl->isTemplate());
    EXPECT_EQ(w.t.find("Owl"), nullptr);

    const Linker& hero = w.component<Linker>("Hero");
    EXPECT_EQ(hero.prefab.get(), owl);
    EXPECT_EQ(hero.prefab.name, "Owl");
    ASSERT_EQ(hero.prefabs.size(), 3u);
    EXPECT_EQ(hero.prefabs[1].get(), egg);

    // The template's own references point inside the template.
    Object* wing = &owl->transform().child(0).object();
    const Linker* owlLinker = owl->getComponent<Linker>();
    ASSERT_NE(owlLinker, nullptr);
    EXPECT_EQ(owlLinker->target.get(), wing);
    EXPECT_EQ(owlLinker->mover.get(), wing->getComponent<Mover>());
    EXPECT_EQ(owlLinker->prefab.get(), egg);
    EXPECT_EQ(owl->tag(), "Enemy");
    EXPECT_EQ(owl->layer(), 9);

    // A copy made at run time remaps them to the copy.
    Object& copy = w.t.world().instantiate(hero.prefab, {0, 0}, 0);
    EXPECT_EQ(copy.name(), "Owl(Clone)");
    // A reference copied as it stands would still point at the template's child.
    EXPECT_EQ(copy.getComponent<Linker>()->target.get(), &copy.transform().child(0).object());
}

// The tag "Enemy" comes from the template, while the child's new name and its speed, 4 against the
// template's 2, are overrides of this placement.
TEST_F(GoodScene, PlacedTemplateIsACopyWithItsOverrides) {
    Object* placed = w.at("BigOwl");
    ASSERT_NE(placed, nullptr);
    EXPECT_FALSE(placed->isTemplate());
    EXPECT_EQ(placed->tag(), "Enemy");
    EXPECT_EQ(placed->transform().localPosition(), (Vec2{5, 1}));
    Object* feather = w.at("BigOwl/Feather");
    ASSERT_NE(feather, nullptr);
    EXPECT_EQ(feather->transform().localPosition(), (Vec2{0.5f, 0.25f}));
    EXPECT_EQ(feather->getComponent<Mover>()->speed, 4);
    // Its references follow the copy, even to the renamed child.
    const Linker& linker = w.component<Linker>("BigOwl");
    EXPECT_EQ(linker.target.get(), feather);
    EXPECT_EQ(linker.mover.get(), feather->getComponent<Mover>());
    // Egg lies outside the copied tree, so this reference stays on the template instead of being
    // remapped.
    EXPECT_EQ(linker.prefab.get(), w.t.world().findTemplate("Egg"));
    // Templates may place templates; the copies nest and keep their own references.
    Object* firstEgg = w.at("Nest/FirstEgg");
    ASSERT_NE(firstEgg, nullptr);
    const Linker& nest = w.component<Linker>("Nest");
    EXPECT_EQ(nest.target.get(), firstEgg);
    ASSERT_EQ(nest.list.size(), 2u);
    EXPECT_EQ(nest.list[1].get(), &w.t.world().findTemplate("Owl")->transform().child(0).object());
    EXPECT_EQ(w.component<Linker>("Nest/FirstEgg").prefab.get(), w.t.world().findTemplate("Egg"));
    // The template itself is untouched.
    Object* wing = &w.t.world().findTemplate("Owl")->transform().child(0).object();
    EXPECT_EQ(wing->name(), "Wing");
    EXPECT_EQ(wing->getComponent<Mover>()->speed, 2);
}

TEST_F(GoodScene, IncludedPieceSitsUnderItsParentWithOverrides) {
    Object* menu = w.at("Canvas/Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(w.component<Mover>("Canvas/Menu/Title").label, "Paused");
    // A piece may include pieces of its own.
    EXPECT_EQ(w.component<Linker>("Canvas/Menu/Badge").target.get(), w.at("Canvas/Menu/Title"));

    // The piece's bindings reach the including scene's objects.
    const Clicker& clicker = w.component<Clicker>("Canvas/Menu");
    ASSERT_EQ(clicker.onClick.size(), 2u);
    // The bindings are invoked directly, without a click. Together they must leave the Panel shown
    // once and the menu, which was loaded inactive, active.
    for (const auto& binding : clicker.onClick) engine::invokeBinding(w.t.world(), binding);
    EXPECT_EQ(w.component<Panel>("Hero").shown, 1);
    EXPECT_TRUE(menu->activeSelf());
    engine::invokeBinding(w.t.world(), clicker.onChange.at(0), 0.75f);
    EXPECT_FLOAT_EQ(w.component<Panel>("Hero").level, 0.75f);
}

TEST_F(GoodScene, TemplatesAreKeptAcrossSceneLoads) {
    Object* owl = w.t.world().findTemplate("Owl");
    // A copy of the handle, taken before the reload replaces Hero and its Linker. Equal addresses
    // afterwards mean the template object itself was kept, so handles held across a load stay
    // usable.
    engine::Template held = w.component<Linker>("Hero").prefab;
    ASSERT_TRUE(w.t.world().loadSceneNow(kGood));
    EXPECT_EQ(w.t.world().findTemplate("Owl"), owl);
    EXPECT_EQ(held.get(), owl);
    EXPECT_EQ(w.component<Linker>("Hero").prefab.get(), owl);
}

TEST(SceneLoad, BadSceneLeavesThePreviousSceneRunning) {
    LoadedWorld w;
    ASSERT_TRUE(w.t.world().loadSceneNow(kFirst));
    Object* old = w.t.find("Old");
    ASSERT_NE(old, nullptr);
    w.t.stepFrames(1);

    // Two frames give the request time to be carried out. The unchanged address of "Old" shows
    // that the object was not rebuilt, and the single root shows that no part of the refused scene
    // was added.
    w.t.world().loadScene(kBad);
    w.t.stepFrames(2);
    EXPECT_EQ(w.t.world().sceneIndex(), kFirst);
    EXPECT_EQ(w.t.find("Old"), old);
    EXPECT_EQ(w.t.world().roots().size(), 1u);
    EXPECT_TRUE(w.t.world().log().contains(
        "cannot load scene 2: scenes/bad/unknown_class.json: Hero#Flyer: unknown component class"));
}

TEST(SceneLoad, UnlistedSceneIsRefused) {
    LoadedWorld w;
    EXPECT_FALSE(w.t.world().loadSceneNow(9));
    EXPECT_TRUE(w.t.world().log().contains("scene 9 is not in the scene list"));
}

TEST(SceneLoad, PreparesAFileByPath) {
    LoadedWorld w;
    const auto file = contentRoot() / "scenes" / "first.json";
    // Replaces the resolver set by LoadedWorld. The scene number is ignored, so the 0 below does
    // not choose the file. The lambda holds file and w by reference, and both must be alive at
    // each load.
    w.t.world().setSceneResolver(
        [&](int, std::string& error) { return w.library->prepareFile(file, error); });
    ASSERT_TRUE(w.t.world().loadSceneNow(0));
    EXPECT_EQ(w.component<Mover>("Old").speed, 1);
}

}  // namespace
