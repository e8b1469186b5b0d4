/*
 * Follows a binding from its text form to its effect. The first tests parse text alone; the others
 * load scene 1 from the test content, take the bindings that the loader put into a Clicker, and
 * invoke them on targets that are alive, marked for removal or gone. A binding whose target has
 * gone logs a message and does nothing else, so the tests read the log as well as the target's
 * state.
 */
#include <gtest/gtest.h>

#include "LoaderTestClasses.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/reflect/Binding.hpp"
#include "harness/TestWorld.hpp"

namespace {

using namespace loadertest;
using engine::Binding;

TEST(BindingText, SplitsIntoReferenceAndOperation) {
    struct Case {
        const char* text;
        const char* reference;
        const char* operation;
        bool setActive;
        bool active;
    };
    // The operation follows the last dot outside any parentheses, so "v1.2.setActive(false)" keeps
    // "v1.2" as its object path. The setActive form leaves the operation empty and puts its
    // argument in active.
    const Case cases[] = {
        {"Canvas/Menu#GameControl.PauseGame", "Canvas/Menu#GameControl", "PauseGame", false, false},
        {"Dino#AudioSource[1].Play", "Dino#AudioSource[1]", "Play", false, false},
        {"Canvas/Pause.setActive(true)", "Canvas/Pause", "", true, true},
        {"v1.2.setActive(false)", "v1.2", "", true, false},
    };
    for (const Case& c : cases) {
        const auto parts = Binding::parse(c.text);
        // Must stop the test on failure, since the lines below dereference parts.
        ASSERT_TRUE(parts) << c.text;
        EXPECT_EQ(parts->reference, c.reference) << c.text;
        EXPECT_EQ(parts->operation, c.operation) << c.text;
        EXPECT_EQ(parts->setActive, c.setActive) << c.text;
        EXPECT_EQ(parts->active, c.active) << c.text;
    }
}

TEST(BindingText, RefusesMalformedText) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"", "expected \"path#Class.operation\""},
        {"Canvas/Menu", "expected \"path#Class.operation\""},
        {"Menu.setActive(maybe)", "setActive takes true or false"},
        {".setActive(true)", "needs an object path"},
        {"Menu#Panel", "no operation after the class"},
        {"Menu#Panel.", "\"\" is not an operation name"},
        {"Menu#Panel.Show()", "is not an operation name"},
        {"#Panel.Show", "expected an object path"},
        {"Menu#.Show", "expected a class name"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(Binding::parse(c.text, &why)) << c.text;
        // Matches a fragment of the reason, so the rest of the wording may change without breaking
        // the table.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
    }
}

class LoadedBindings : public ::testing::Test {
protected:
    // The order matters: the classes are registered before content that names them is loaded, and
    // the resolver is set before the world is asked for a scene by index.
    void SetUp() override {
        registerClasses(t.registry());
        library = std::make_unique<engine::ContentLibrary>(contentRoot(), t.registry(), t.log());
        t.world().setSceneResolver(library->makeResolver());
        ASSERT_TRUE(t.world().loadSceneNow(1));
        for (const auto& root : t.world().roots()) {
            if (root->name() == "Canvas") menu = &root->transform().child(0).object();
        }
        ASSERT_NE(menu, nullptr);
        clicker = menu->getComponent<Clicker>();
        ASSERT_NE(clicker, nullptr);
    }
    harness::TestWorld t;
    // Declared after t, so it is destroyed first, while the registry and log it was given still
    // exist.
    std::unique_ptr<engine::ContentLibrary> library;
    engine::Object* menu = nullptr;
    Clicker* clicker = nullptr;
};

TEST_F(LoadedBindings, VanishedTargetIsLoggedNotFollowed) {
    t.world().destroy(*t.find("Hero"));
    t.stepFrames(1);
    // In the loaded scene, entry 0 of onClick is "Hero#Panel.Show" and entry 1 is
    // "Canvas/Menu.setActive(true)". The tests rely on this order in the content.
    engine::invokeBinding(t.world(), clicker->onClick.at(0));
    EXPECT_TRUE(t.log().contains("binding \"Hero#Panel.Show\": its component is gone"));

    // The menu goes with the canvas, so keep its binding aside.
    const engine::Binding showMenu = clicker->onClick.at(1);
    t.world().destroy(*t.find("Canvas"));
    t.stepFrames(1);
    engine::invokeBinding(t.world(), showMenu);
    EXPECT_TRUE(t.log().contains("binding \"Canvas/Menu.setActive(true)\": its object is gone"));
}

TEST_F(LoadedBindings, TargetMarkedForRemovalIsAlreadyGone) {
    Panel* panel = t.find("Hero")->getComponent<Panel>();
    t.world().destroy(*t.find("Hero"));
    // No frame has run since destroy, so the Panel is still in memory and its counter can be read
    // below, yet the binding already treats it as gone.
    engine::invokeBinding(t.world(), clicker->onClick.at(0));
    EXPECT_EQ(panel->shown, 0);
    EXPECT_TRUE(t.log().contains("its component is gone"));
}

TEST_F(LoadedBindings, CopiesOfATemplateBindToTheirOwnParts) {
    engine::Object* button = t.world().findTemplate("Button");
    ASSERT_NE(button, nullptr);
    engine::Object& light = button->transform().child(0).object();
    const Clicker& original = *button->getComponent<Clicker>();
    EXPECT_EQ(original.onClick.at(0).object.get(), &light);

    engine::Object& copy = t.world().instantiate(*button, {0, 0}, 0);
    engine::Object& copiedLight = copy.transform().child(0).object();
    const Clicker& copied = *copy.getComponent<Clicker>();
    // The clone's bindings must lead to the clone's own light. If they still led to the
    // template's, a click on one copy would change the template.
    EXPECT_EQ(copied.onClick.at(0).object.get(), &copiedLight);
    EXPECT_EQ(copied.onClick.at(1).component.get(), copiedLight.getComponent<Panel>());
    // Entry 0 switches the light off before entry 1 calls Show on its Panel. The count of 1 below
    // shows that an operation still reaches a component on an inactive object.
    for (const auto& binding : copied.onClick) engine::invokeBinding(t.world(), binding);
    EXPECT_FALSE(copiedLight.activeSelf());
    EXPECT_EQ(copiedLight.getComponent<Panel>()->shown, 1);
    EXPECT_TRUE(light.activeSelf());
    EXPECT_EQ(light.getComponent<Panel>()->shown, 0);
}

}  // namespace
