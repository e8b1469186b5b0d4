/*
 * Exercises the wardrobe buttons and the preview that shows what they choose. The preferences link
 * the two: a button writes a number under a key, and UIHats and UIJackets read the key and copy
 * the matching template onto the head, body or arm point. A spawned flag keeps them from copying
 * again each frame, so changing from one item to another needs the old copies cleared first; press
 * does both steps. Tests write or press, step the world, and then read the child names with on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/wardrobe/DoItForTheClothes.hpp"
#include "game/wardrobe/DoItforACCSA.hpp"
#include "game/wardrobe/DoSomething.hpp"
#include "game/wardrobe/DressingRoomPanelsController.hpp"
#include "game/wardrobe/HatMenuController.hpp"
#include "game/wardrobe/TestAccessory.hpp"
#include "game/wardrobe/UIHats.hpp"
#include "game/wardrobe/UIJackets.hpp"
#include "harness/TestWorld.hpp"

namespace {

using Names = std::vector<std::string>;

// The preview object tagged "UiManager" with its head, body and arm points and full template
// lists ("UIHat4", "UIJacket2", "UIArm2"...), the sound manager, and the wardrobe buttons.
class Wardrobe : public ::testing::Test {
protected:
    Wardrobe() {
        w.registerOnce<engine::SpriteRenderer>("SpriteRenderer");
        sounds = w.soundManager(harness::GameFixtures::SoundManagerShape::arrayOnManager(14));
        engine::Object& preview = w.create("Preview");
        preview.setTag("UiManager");
        head = w.create("Head", &preview.transform()).ref();
        body = w.create("Body", &preview.transform()).ref();
        arm = w.create("Arm", &preview.transform()).ref();
        uiHats = &preview.addComponent<game::UIHats>();
        uiHats->hats = list("UIHat", 20);
        uiHats->spawnPoint1 = head;
        uiJackets = &preview.addComponent<game::UIJackets>();
        uiJackets->Jackets = list("UIJacket", 11);
        uiJackets->Arms = list("UIArm", 11);
        uiJackets->spawnPoint = body;
        uiJackets->armSpawnPoint = arm;
    }

    std::vector<engine::Template> list(const std::string& stem, int last) {
        // The empty entry 0 makes a stored value its own index, so list("UIJacket", 11) ends at
        // index 11.
        std::vector<engine::Template> entries(1);
        for (int v = 1; v <= last; ++v) {
            const std::string name = stem + std::to_string(v);
            engine::Object& item = w.world().createTemplate(name);
            item.addComponent<engine::SpriteRenderer>();
            entries.push_back(engine::Template{item.ref(), name});
        }
        return entries;
    }

    // A wardrobe item button, as the scenes wire one: the key, then the preview.
    game::DoSomething& itemButton(const std::string& key, int value) {
        auto& button = w.create(key + std::to_string(value)).addComponent<game::DoSomething>();
        button.name = key;
        button.number = value;
        return button;
    }
    // makeItHappen writes the key and _getsome empties the preview. With the first alone the old
    // item stays shown, as a later test checks.
    static void press(game::DoSomething& button) {
        button.makeItHappen();
        button._getsome();
    }

    // What a point shows once this frame's removals are done.
    static Names on(const engine::Ref<engine::Object>& point) {
        Names names;
        const engine::Transform& t = point->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            // A removed child can still be attached at this moment, so one already marked
            // destroyed is left out.
            if (!t.child(i).object().destroyed()) names.push_back(t.child(i).object().name());
        }
        return names;
    }
    // Counts the clip sound12, the one these buttons play.
    int clicks() const { return w.timesPlayed("sound12"); }

    harness::TestWorld w{harness::WorldSetup{}.withAudio()};
    harness::GameFixtures::SoundManager sounds;
    engine::Ref<engine::Object> head, body, arm;
    game::UIHats* uiHats = nullptr;
    game::UIJackets* uiJackets = nullptr;
};

TEST_F(Wardrobe, AHatButtonChangesTheShownHatFromTheNextFrame) {
    w.prefs().setInt("Hats", 10);
    game::DoSomething& button = itemButton("Hats", 4);
    w.step();
    ASSERT_EQ(on(head), Names{"UIHat10(Clone)"});

    press(button);
    EXPECT_EQ(w.prefs().getInt("Hats"), 4) << "the key holds the value at once";
    EXPECT_EQ(clicks(), 1);
    w.step();
    EXPECT_EQ(on(head), Names{"UIHat4(Clone)"});
    w.step(3);
    EXPECT_EQ(on(head), Names{"UIHat4(Clone)"}) << "shown once, not copied every frame";
    // Counts children directly, without the filter in on, to show that the old copy is gone from
    // the point and not just marked.
    EXPECT_EQ(head->transform().childCount(), 1u);
}

TEST_F(Wardrobe, WithoutTheEmptyingANewValueWaitsForTheShownOneToGo) {
    w.prefs().setInt("Shirts", 2);
    w.step();
    ASSERT_EQ(on(body), Names{"UIJacket2(Clone)"});
    // Without _getsome the key holds 7 while the preview stays at 2 for two frames; getReady then
    // clears it, and the next frame shows 7 on both points.
    itemButton("Shirts", 7).makeItHappen();
    w.step(2);
    EXPECT_EQ(on(body), Names{"UIJacket2(Clone)"});
    uiJackets->getReady();
    w.step();
    EXPECT_EQ(on(body), Names{"UIJacket7(Clone)"});
    EXPECT_EQ(on(arm), Names{"UIArm7(Clone)"});
}

TEST_F(Wardrobe, HatsOffClearsTheKeyAndThePreviewOnTheNextFrame) {
    auto& hatsPage = w.create("HatsPage").addComponent<game::HatMenuController>();
    w.prefs().setInt("Hats", 8);
    w.step();
    ASSERT_EQ(on(head), Names{"UIHat8(Clone)"});
    hatsPage.hatsOff();
    EXPECT_EQ(w.prefs().getInt("Hats"), 0);
    EXPECT_EQ(clicks(), 1);
    w.step(2);
    EXPECT_EQ(on(head), Names{});
    // With the key at 0 nothing is shown and the flag stays down, even after a second frame.
    EXPECT_FALSE(uiHats->spawned);
}

TEST_F(Wardrobe, NothingWornShowsNothingAndReportsNothing) {
    // Unset keys are an ordinary case: three frames pass with empty points and neither an error
    // nor a warning logged.
    w.step(3);
    EXPECT_EQ(on(head), Names{});
    EXPECT_EQ(on(body), Names{});
    EXPECT_EQ(on(arm), Names{});
    EXPECT_EQ(w.log().count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(w.log().count(engine::LogLevel::Warning), 0u);
}

TEST_F(Wardrobe, AValueWithoutAnItemCountsAsShownUntilEmptied) {
    game::DoSomething& chefJacket = itemButton("Shirts", 3);
    // The lists end at 11 and 20, so 12 and 25 have no template; the flags go up all the same.
    w.prefs().setInt("Shirts", 12);
    w.prefs().setInt("Hats", 25);
    w.step();
    EXPECT_TRUE(uiJackets->spawned);
    EXPECT_TRUE(uiHats->spawned);
    EXPECT_EQ(on(body), Names{});
    EXPECT_EQ(w.prefs().getInt("Hats"), 25) << "stored unchanged";

    // Written straight to the preferences, so nothing empties the preview; though 3 has a
    // template, the raised flag holds it back until the press.
    w.prefs().setInt("Shirts", 3);
    w.step();
    EXPECT_EQ(on(body), Names{}) << "the next value needs the emptying";
    press(chefJacket);
    w.step();
    EXPECT_EQ(on(body), Names{"UIJacket3(Clone)"});
}

TEST_F(Wardrobe, ANegativeValueLeavesThePreviewAsItIs) {
    w.prefs().setInt("Hats", 6);
    w.step();
    // Unlike 0, which clears the preview, a negative number is read into Hats but leaves the shown
    // copy alone.
    w.prefs().setInt("Hats", -2);
    w.step(2);
    EXPECT_EQ(on(head), Names{"UIHat6(Clone)"});
    EXPECT_EQ(uiHats->Hats, -2);
}

// A top without a sleeve leaves the arm point empty, and one whose body piece is missing leaves
// only a sleeve: each point is emptied on its own, so nothing is left over or removed twice.
TEST_F(Wardrobe, EachPreviewPointIsCheckedBeforeItsChildIsRemoved) {
    // Top 5 now has no sleeve and top 6 no body piece, so each press below finds one point already
    // empty.
    uiJackets->Arms[5] = {};
    uiJackets->Jackets[6] = {};
    game::DoSomething& sleeveOnly = itemButton("Shirts", 6);
    game::DoSomething& whole = itemButton("Shirts", 2);
    w.prefs().setInt("Shirts", 5);
    w.step();
    ASSERT_EQ(on(body), Names{"UIJacket5(Clone)"});
    ASSERT_EQ(on(arm), Names{});

    press(sleeveOnly);
    w.step();
    EXPECT_EQ(on(body), Names{});
    EXPECT_EQ(on(arm), Names{"UIArm6(Clone)"});

    press(whole);
    w.step();
    EXPECT_EQ(on(body), Names{"UIJacket2(Clone)"});
    EXPECT_EQ(on(arm), Names{"UIArm2(Clone)"});
    EXPECT_EQ(w.log().count(engine::LogLevel::Error), 0u);
}

TEST_F(Wardrobe, AShortPreviewListShowsNothingForTheMissingEntries) {
    // Entries 0 to 4 remain. Hat 19 exists in the full list but not here, and is handled like a
    // value out of range: nothing shown, flag up.
    uiHats->hats.resize(5);
    w.prefs().setInt("Hats", 19);
    w.step();
    EXPECT_EQ(on(head), Names{});
    EXPECT_TRUE(uiHats->spawned);
    EXPECT_EQ(w.log().count(engine::LogLevel::Error), 0u);
}

TEST_F(Wardrobe, TheClothesButtonWritesBothKeys) {
    auto& button = w.create("Undress").addComponent<game::DoItForTheClothes>();
    button.name1 = "Shirts";
    button.name2 = "Pants";
    w.prefs().setInt("Shirts", 4);
    w.prefs().setInt("Pants", 2);
    w.step();
    button.makeItHappen();
    EXPECT_EQ(w.prefs().getInt("Shirts"), 0);
    EXPECT_EQ(w.prefs().getInt("Pants"), 0);
    EXPECT_EQ(clicks(), 1);
    // The test calls neither _getsome nor getReady: at 0 the shown top goes, unlike on a change to
    // another top.
    w.step();
    EXPECT_EQ(on(body), Names{}) << "the top's preview clears by itself";
}

TEST_F(Wardrobe, TheAccessoriesButtonWritesAllFiveKeysInOrder) {
    auto& button = w.create("NoAccessories").addComponent<game::DoItforACCSA>();
    button.name1 = "Accs";
    button.name2 = "Shoes";
    button.name3 = "Watch";
    button.name4 = "Bling";
    button.name5 = "HP";
    // Starts the keys at 1, since a missing key reads as 0 and the zeros below would then prove
    // nothing.
    for (const char* key : {"Accs", "Shoes", "Watch", "Bling", "HP", "Hats"})
        w.prefs().setInt(key, 1);
    w.step();
    button.makeItHappen();
    for (const char* key : {"Accs", "Shoes", "Watch", "Bling", "HP"}) {
        EXPECT_EQ(w.prefs().getInt(key), 0) << key;
    }
    EXPECT_EQ(w.prefs().getInt("Hats"), 1) << "not one of its keys";
    EXPECT_EQ(clicks(), 1);

    // The same key named twice takes the last write, as the order of the writes says.
    button.name5 = "Accs";
    // number was left untouched for the first press, which wrote 0; from here on 3 is the value.
    button.number = 3;
    button.makeItHappen();
    EXPECT_EQ(w.prefs().getInt("Accs"), 3);
}

struct SilentWrite {
    const char* operation;
    const char* key;
    void (game::TestAccessory::*call)();
};

class TestAccessoryOperations : public Wardrobe,
                                public ::testing::WithParamInterface<SilentWrite> {};

TEST_P(TestAccessoryOperations, WriteTheirOwnKeyAndPlayNothing) {
    auto& button = w.create("Test").addComponent<game::TestAccessory>();
    // 9 differs from the 0 a missing key reads as, so the first check shows the write and the loop
    // shows that the other keys were left alone.
    button._accsNumber = 9;
    w.step();
    (button.*GetParam().call)();
    EXPECT_EQ(w.prefs().getInt(GetParam().key), 9);
    for (const char* key : {"Accs", "HP", "Bling", "Shoes", "Watch", "Shirts", "Pants"}) {
        if (std::string(key) == GetParam().key) continue;
        EXPECT_EQ(w.prefs().getInt(key), 0) << key;
    }
    EXPECT_EQ(w.playedClips(), std::vector<std::string>{});
}

// setclothes writes Shirts; in the other rows the key and the operation match by name.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestAccessoryOperations,
    ::testing::Values(SilentWrite{"setAccs", "Accs", &game::TestAccessory::setAccs},
                      SilentWrite{"setHP", "HP", &game::TestAccessory::setHP},
                      SilentWrite{"setBling", "Bling", &game::TestAccessory::setBling},
                      SilentWrite{"setShoes", "Shoes", &game::TestAccessory::setShoes},
                      SilentWrite{"setWatch", "Watch", &game::TestAccessory::setWatch},
                      SilentWrite{"setclothes", "Shirts", &game::TestAccessory::setclothes},
                      SilentWrite{"setPants", "Pants", &game::TestAccessory::setPants}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST_F(Wardrobe, ATabBringsItsPanelInFrontOfTheOthers) {
    w.registerOnce<engine::RectTransform>("RectTransform");
    engine::Object& tabs = w.create("Tabs");
    // Each call adds a child to Tabs, so the panels start in the order Beanies, Hats, Clothes.
    auto panel = [&](const char* name) {
        return engine::refTo(
            &w.create(name, &tabs.transform()).addComponent<engine::RectTransform>());
    };
    auto& controller = tabs.addComponent<game::DressingRoomPanelsController>();
    controller.beaniePanel = panel("Beanies");
    controller.hatsPanel = panel("Hats");
    controller.clothesPanel = panel("Clothes");
    // With three panels the last child has index 2, and that place counts as the front.
    auto front = [&] { return tabs.transform().child(2).object().name(); };

    // Beanies starts at the back, so this first call has to move it. The hats tab is used twice to
    // show that a panel can return to the front.
    controller.beanieActiveTab();
    EXPECT_EQ(front(), "Beanies");
    controller.hatsActiveTab();
    EXPECT_EQ(front(), "Hats");
    controller.clothesActiveTab();
    EXPECT_EQ(front(), "Clothes");
    controller.hatsActiveTab();
    EXPECT_EQ(front(), "Hats");
    // The tabs reorder the existing panels; none is added or dropped.
    EXPECT_EQ(tabs.transform().childCount(), 3u);
}

}  // namespace
