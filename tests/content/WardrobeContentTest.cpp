/*
 * Checks that stored clothing values become the right objects, both on the dinosaur in the garden
 * and on the preview in the store's wardrobe. The garden tests set preferences, load the scene and
 * read the names of the objects at each attachment point. The wardrobe tests start from a few
 * owned items, click buttons and compare the preferences and the preview. Both groups use the same
 * preference keys, which link what is chosen in the store to what is worn in the run. Preferences
 * have to be set before the scene loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/state/Scenes.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

constexpr int kGarden = 1;

// Lists the direct children in order and leaves out destroyed ones that are still attached. A
// missing holder gives a single made-up name such as "<no Dino/BodyPoint>", so a wrong path cannot
// pass for an empty point and the failure text shows which path it was.
std::vector<std::string> childrenOf(const engine::World& world, const std::string& path) {
    std::vector<std::string> names;
    const engine::Object* holder = world.find(path);
    if (holder == nullptr) return {"<no " + path + ">"};
    const engine::Transform& t = holder->transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        if (!t.child(i).object().destroyed()) names.push_back(t.child(i).object().name());
    }
    return names;
}

struct Worn {
    const char* key;
    int value;
    const char* point;  // under "Dino/"
    // The complete list of names at the point, so an unexpected extra item fails the case. An
    // empty list means that nothing may hang there.
    std::vector<std::string> items;
};

// The garden's dinosaur dressed by each value of the catalogue's ends and its special values:
// the template lists of the shared dino piece must follow the catalogue's order.
class GardenDressing : public ::testing::TestWithParam<Worn> {};

TEST_P(GardenDressing, WearsTheCataloguedItemAtItsPoint) {
    harness::TestWorld game(harness::WorldSetup::game().seeded(3));
    // Only this one key is set, so whatever appears at the point comes from it.
    game.prefs().setInt(GetParam().key, GetParam().value);
    ASSERT_TRUE(game.loadScene(kGarden));
    game.step();
    EXPECT_EQ(childrenOf(game.world(), std::string("Dino/") + GetParam().point), GetParam().items);
}

// Values at the ends of a list reveal a template that is missing or shifted by one. One key can
// lead to different points: Bling 1 hangs at ChainPoint and Bling 2 at the head. Sleeves and legs
// are objects of their own at the arm and leg points. Accs 10 puts nothing on the head; it is the
// value the wardrobe writes when the watch is chosen. Test names are made from key and value, so
// each pair may appear only once.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, GardenDressing,
    ::testing::Values(Worn{"Hats", 1, "SpawnPointForHeads", {"WornFBlonde(Clone)"}},
                      Worn{"Hats", 10, "SpawnPointForHeads", {"Worncowboy(Clone)"}},
                      Worn{"Hats", 19, "SpawnPointForHeads", {"Wornfez(Clone)"}},
                      Worn{"Hats", 20, "SpawnPointForHeads", {"WornBLUBeanie(Clone)"}},
                      Worn{"Shirts", 3, "BodyPoint", {"WornCJacket(Clone)"}},
                      Worn{"Shirts", 11, "DinoRightArm", {"WornYLWJacketSleeve(Clone)"}},
                      Worn{"Pants", 1, "DinoRightLeg", {"WornDPantsLeg(Clone)"}},
                      Worn{"Pants", 2, "BodyPoint", {"WornCPants(Clone)"}},
                      Worn{"Pants", 10, "DinoLeftLeg", {"WornShortsLeg(Clone)"}},
                      Worn{"Accs", 1, "SpawnPointForHeads", {"Wornglasses(Clone)"}},
                      Worn{"Accs", 8, "SpawnPointForHeads", {"WornYLWGoggles(Clone)"}},
                      Worn{"Accs", 10, "SpawnPointForHeads", {}},
                      Worn{"HP", 1, "SpawnPointForHeads", {"Wornhp(Clone)"}},
                      Worn{"Watch", 1, "DinoRightArm", {"Wornwatch(Clone)"}},
                      Worn{"Bling", 1, "ChainPoint", {"Wornbling(Clone)"}},
                      Worn{"Bling", 2, "SpawnPointForHeads", {"Worngrill(Clone)"}},
                      Worn{"Shoes", 1, "DinoRightLeg", {"Wornboots(Clone)"}},
                      Worn{"Shoes", 9, "DinoLeftLeg", {"WornYLWHT(Clone)"}}),
    [](const auto& info) { return harness::caseName(info.param.key, info.param.value); });

// Wears four tagged pieces at once and looks each up by its tag. The name check makes sure that
// the tag leads to the worn piece and not to some other object, and the last check that this
// object itself has a sprite renderer.
TEST(GardenDressingTags, TheWornPiecesCarryTheTagsTheInvincibilityFieldFinds) {
    harness::TestWorld game(harness::WorldSetup::game().seeded(3));
    for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{
             {"Shirts", 4}, {"Pants", 5}, {"HP", 1}, {"Bling", 1}}) {
        game.prefs().setInt(key, value);
    }
    ASSERT_TRUE(game.loadScene(kGarden));
    game.step();
    for (const auto& [tag, name] :
         std::vector<std::pair<const char*, const char*>>{{"Jacket", "WornBJacket(Clone)"},
                                                          {"Pants", "WornORGPants(Clone)"},
                                                          {"HeadPhones", "Wornhp(Clone)"},
                                                          {"Bling", "Wornbling(Clone)"}}) {
        const engine::Object* found = game.world().findWithTag(tag);
        ASSERT_NE(found, nullptr) << tag;
        EXPECT_EQ(found->name(), name);
        EXPECT_NE(found->getComponent<engine::SpriteRenderer>(), nullptr) << tag;
    }
}

TEST(GardenDressingPoses, TheWornItemsFollowTheDuckingPose) {
    harness::TestWorld game(harness::WorldSetup::game().seeded(3));
    game.prefs().setInt("Shirts", 1);
    game.prefs().setInt("Hats", 13);
    ASSERT_TRUE(game.loadScene(kGarden));
    game.step(10);
    const engine::Object* shirt = game.find("Dino/BodyPoint/Wornworkshirt(Clone)");
    const engine::Object* hat = game.find("Dino/SpawnPointForHeads/WornBLKBeanie(Clone)");
    ASSERT_NE(shirt, nullptr);
    ASSERT_NE(hat, nullptr);
    // Copied as numbers before the duck begins, because the two pointers lead to live transforms
    // that move with the pose.
    const float standingHat = hat->transform().position().y;
    const float standingShirt = shirt->transform().rotation();
    // Holding the axis at -1 makes the dinosaur duck, and the 20 frames give the pose time to
    // change. The hat has to drop by more than 0.4 units, while for the shirt any change of
    // rotation is enough.
    game.holdAxis("Vertical", -1.0f);
    game.step(20);
    EXPECT_LT(hat->transform().position().y, standingHat - 0.4f) << "the head goes down";
    EXPECT_NE(shirt->transform().rotation(), standingShirt) << "the top turns with the back";
    game.releaseAxis("Vertical");
}

// The wardrobe in the store, with a few items bought on earlier visits.
class StoreWardrobe : public ::testing::Test {
protected:
    static constexpr const char* kRoom = "Canvas/Wardrobe/Dressing";

    // Leaves each test with the wardrobe open. The cowboy hat is worn but lies in no slot, so the
    // hat worn and the hats owned differ from the start. A failed load here is fatal, and gtest
    // then skips the test body.
    void SetUp() override {
        for (const auto& [key, value] :
             std::vector<std::pair<const char*, int>>{{"Hats", 10},         // the cowboy hat is on
                                                      {"Hatsslot0", 5},     // MBrown
                                                      {"Clothesslot0", 2},  // GJacket
                                                      {"Accsslot0", 19},    // watch
                                                      {"Accsslot1", 3}}) {  // BLUGoggles
            game.prefs().setInt(key, value);
        }
        ASSERT_TRUE(game.loadScene(game::scenes::store)) << game.log().entries().size();
        game.step();
        click("Canvas/Hub/Tiles/Wardrobe");
    }
    // A tap is pressed in one frame and released, so clicked, in the next.
    void click(const std::string& path) {
        game.tap(path);
        game.step(2);
    }
    // Paths in these tests are given relative to the dressing room, and this adds the front part.
    static std::string at(const std::string& path) { return std::string(kRoom) + "/" + path; }
    std::vector<std::string> preview(const char* point) {
        return childrenOf(game.world(), at("Preview/") + point);
    }
    harness::TestWorld game{harness::WorldSetup::game().seeded(4)};
};

TEST_F(StoreWardrobe, AHatButtonWritesItsValueAndThePreviewFollows) {
    // The preview already shows the stored hat before any click. Each later comparison covers the
    // whole list, so the old hat has to be gone when the new one appears.
    EXPECT_EQ(preview("HeadPoint"), std::vector<std::string>{"Previewcowboy(Clone)"});
    click(at("TabRow/HatsTab"));
    click(at("Tabs/HatsPanel/Slots/Slot0/WearMBrown(Clone)"));
    EXPECT_EQ(game.prefs().getInt("Hats"), 5);
    EXPECT_EQ(preview("HeadPoint"), std::vector<std::string>{"PreviewMBrown(Clone)"});
    click(at("Tabs/HatsPanel/NoHat"));
    EXPECT_EQ(game.prefs().getInt("Hats"), 0);
    EXPECT_EQ(preview("HeadPoint"), std::vector<std::string>{});
}

// A jacket has two parts, one on the body and a sleeve on the arm, and one click has to place
// both.
TEST_F(StoreWardrobe, TopsShowOnThePreviewAndTheExtrasWriteTheirStandInValues) {
    click(at("TabRow/ClothesTab"));
    click(at("Tabs/ClothesPanel/Slots/Slot0/WearGJacket(Clone)"));
    EXPECT_EQ(preview("BodyPoint"), std::vector<std::string>{"PreviewGJacket(Clone)"});
    EXPECT_EQ(preview("ArmPoint"), std::vector<std::string>{"PreviewGJacketSleeve(Clone)"});
    click(at("TabRow/ExtrasTab"));
    click(at("Tabs/ExtrasPanel/Slots/Slot0/Wearwatch(Clone)"));
    // The slot holds item 19, but wearing it writes 1 to Watch and 10 to Accs. The goggles are
    // item 3 in their slot and write that same 3 to Accs.
    EXPECT_EQ(game.prefs().getInt("Watch"), 1);
    EXPECT_EQ(game.prefs().getInt("Accs"), 10);
    click(at("Tabs/ExtrasPanel/Slots/Slot1/WearBLUGoggles(Clone)"));
    EXPECT_EQ(game.prefs().getInt("Accs"), 3);
    click(at("Tabs/ExtrasPanel/NoExtras"));
    // The extras tab covers five keys, and its one button has to clear all of them, including
    // those this test never set.
    for (const char* key : {"Accs", "Shoes", "Watch", "Bling", "HP"}) {
        EXPECT_EQ(game.prefs().getInt(key), 0) << key;
    }
    click(at("TabRow/ClothesTab"));
    click(at("Tabs/ClothesPanel/Undress"));
    EXPECT_EQ(game.prefs().getInt("Shirts"), 0);
    EXPECT_EQ(preview("BodyPoint"), std::vector<std::string>{});
}

TEST_F(StoreWardrobe, AllOffTakesEveryItemOffAndEmptiesThePreview) {
    click(at("TabRow/ClothesTab"));
    click(at("Tabs/ClothesPanel/Slots/Slot0/WearGJacket(Clone)"));
    // Shoes and trousers are not among the items owned here and have no buttons to click, so their
    // values are written directly. AllOff must still reset them.
    game.prefs().setInt("Shoes", 4);
    game.prefs().setInt("Pants", 2);
    click(at("TabRow/AllOff"));
    for (const char* key : {"Hats", "Shirts", "Pants", "Accs", "Shoes", "Watch", "Bling", "HP"}) {
        EXPECT_EQ(game.prefs().getInt(key), 0) << key;
    }
    EXPECT_EQ(preview("HeadPoint"), std::vector<std::string>{});
    EXPECT_EQ(preview("BodyPoint"), std::vector<std::string>{});
    EXPECT_EQ(preview("ArmPoint"), std::vector<std::string>{});
}

TEST_F(StoreWardrobe, EachTabBringsItsPanelToTheFrontAndTheWardrobeOpensOnTheHats) {
    // The panel in front is the last child of Tabs. The lambda reads it anew on each call, since
    // clicks change the order.
    auto front = [&] {
        const engine::Transform& tabs = game.require(at("Tabs")).transform();
        return tabs.child(tabs.childCount() - 1).object().name();
    };
    EXPECT_EQ(front(), "HatsPanel");
    // The wardrobe opens on the hats, so the round begins with another tab and each click has to
    // change the front panel. It ends on the clothes, so finding the hats in front after reopening
    // shows a real reset.
    for (const auto& [tab, panel] :
         std::vector<std::pair<const char*, const char*>>{{"ExtrasTab", "ExtrasPanel"},
                                                          {"HatsTab", "HatsPanel"},
                                                          {"ClothesTab", "ClothesPanel"}}) {
        click(at(std::string("TabRow/") + tab));
        EXPECT_EQ(front(), panel) << tab;
    }
    click("Canvas/Wardrobe/Back");
    click("Canvas/Hub/Tiles/Wardrobe");
    EXPECT_EQ(front(), "HatsPanel");
}

// Each tab holds one inventory: the store's bought buttons are the wardrobe's, one per slot.
TEST_F(StoreWardrobe, EachBoughtItemHasOneButtonInItsTab) {
    // The last entry names no button and expects an empty slot: the worn cowboy hat was never put
    // into the inventory, so it must not show up there. Each of the others expects exactly one
    // button.
    for (const auto& [slot, button] : std::vector<std::pair<const char*, const char*>>{
             {"HatsPanel/Slots/Slot0", "WearMBrown(Clone)"},
             {"ClothesPanel/Slots/Slot0", "WearGJacket(Clone)"},
             {"ExtrasPanel/Slots/Slot0", "Wearwatch(Clone)"},
             {"ExtrasPanel/Slots/Slot1", "WearBLUGoggles(Clone)"},
             {"HatsPanel/Slots/Slot1", ""}}) {
        std::vector<std::string> expected;
        if (*button != '\0') expected.push_back(button);
        EXPECT_EQ(childrenOf(game.world(), at(std::string("Tabs/") + slot)), expected) << slot;
    }
}

}  // namespace
