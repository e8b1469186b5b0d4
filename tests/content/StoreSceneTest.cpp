/*
 * Plays the store scene as a player would and checks what is shown, what the wallet holds and what
 * is stored. A test sets preferences, loads the scene, taps buttons, steps frames and then
 * compares. Preferences carry the state from one scene load to the next, so a second visit or a
 * run in the garden shows whether a purchase was really stored. The StoreScene fixture holds the
 * world and the helpers, and two derived fixtures add a parameter. The order of taps and steps
 * matters, because a click takes effect only once the frames have run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/services/Application.hpp"
#include "engine/ui/Button.hpp"
#include "game/powerups/EquipPowerUp.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/rewards/Reward.hpp"
#include "game/state/Scenes.hpp"
#include "game/store/AddItemToInventory.hpp"
#include "game/store/StoreController.hpp"
#include "game/store/clearslotprefs.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

// The position forms the key that stores the item's name, such as Hatselement9, while an inventory
// slot stores the item number, which is the position plus one. That leaves 0 free to mean an empty
// slot.
constexpr const char* kCowboy = "Canvas/Shop/Pages/Hats/cowboy";  // position 9, item 10, 500 coins
constexpr const char* kFez = "Canvas/Shop/Pages/Hats/fez";        // position 18, item 19, 600 coins
constexpr const char* kRedBeanie = "Canvas/Shop/Pages/Hats/REDBeanie";  // position 16, item 17
constexpr const char* kHatsInventory = "Canvas/Wardrobe/Dressing/Tabs/HatsPanel/Slots";

// The store as a player walks in with what earlier scenes stored.
class StoreScene : public testing::Test {
protected:
    // The preferences are written before the load so that the scene starts from them. ASSERT_TRUE
    // returns from this helper only, so the calling test still goes on after a failed load.
    void enter(const std::map<std::string, std::int32_t>& stored = {}) {
        for (const auto& [key, value] : stored) game.prefs().setInt(key, value);
        ASSERT_TRUE(game.loadScene(game::scenes::store));
        game.step(2);
    }
    // Writes no preferences, so the new visit starts from what the earlier one stored.
    void reenter() {
        ASSERT_TRUE(game.loadScene(game::scenes::store));
        game.step(2);
    }
    // An object of the scene, shown or hidden.
    engine::Object& node(const std::string& path) {
        // A path without a slash is the root itself. A missing object throws, which ends the test
        // at once, so callers can use the reference without a check.
        const auto slash = path.find('/');
        engine::Object& root = game.require(path.substr(0, slash));
        if (slash == std::string::npos) return root;
        engine::Transform* found = root.transform().find(path.substr(slash + 1));
        if (found == nullptr) throw std::runtime_error("no object at " + path);
        return found->object();
    }
    template <class T>
    T& at(const std::string& path) {
        T* component = node(path).getComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    game::StoreController& hub() { return at<game::StoreController>("StoreControl"); }
    game::Reward& wallet() { return at<game::Reward>("RewardManager"); }
    std::int32_t stored(const std::string& key) { return game.prefs().getInt(key); }
    std::string storedText(const std::string& key) { return game.prefs().getString(key); }
    // Needs the object and its parents to be active. A missing object also counts as not shown, so
    // a check that something is hidden does not prove that it exists.
    bool shown(const std::string& path) {
        engine::Object* o = game.find(path);
        return o != nullptr && o->activeInHierarchy();
    }
    // Looks at direct children only and compares the full name, including the "(Clone)" ending. A
    // destroyed object can still be in the child list, so it has to be skipped here and in
    // liveChildren.
    bool hasChild(const std::string& path, const std::string& child) {
        engine::Object& holder = node(path);
        for (std::size_t k = 0; k < holder.transform().childCount(); ++k) {
            const engine::Object& o = holder.transform().child(k).object();
            if (o.name() == child && !o.destroyed()) return true;
        }
        return false;
    }
    int liveChildren(const std::string& path) {
        engine::Object& holder = node(path);
        int live = 0;
        for (std::size_t k = 0; k < holder.transform().childCount(); ++k) {
            if (!holder.transform().child(k).object().destroyed()) ++live;
        }
        return live;
    }
    // A tap takes two frames: the press in the first, the click on release in the second.
    void tap(const std::string& path) {
        game.tap(path);
        game.step(2);
    }
    void openShop() { tap("Canvas/Hub/Tiles/Shop"); }

    // gtest builds a new fixture object for each test, so no test sees the world of another.
    harness::TestWorld game{harness::WorldSetup::game()};
};

TEST_F(StoreScene, ValidatesWithoutProblems) {
    // Validates the content without loading the scene into the world. Warnings fail the test as
    // well as errors, and the report's text is printed in both cases.
    const engine::ValidationReport scene = game.content().validateScene(game::scenes::store);
    EXPECT_TRUE(scene.ok()) << scene.text();
    EXPECT_TRUE(scene.warnings().empty()) << scene.text();
}

TEST_F(StoreScene, TheHubShowsTheWalletAndOpensOnePanelAtATime) {
    enter({{"Coinz", 1234}, {"SauceBottlez", 3}, {"GreenSauce", 7}});

    EXPECT_EQ(game.label("Canvas/CoinCard/Amount"), "X 1234");
    EXPECT_EQ(game.label("Canvas/Hub/SauceStrip/OwnRed/Count"), "X 3");
    // This label has no space after the X, while the red one above has. Both are compared as exact
    // text.
    EXPECT_EQ(game.label("Canvas/Hub/SauceStrip/OwnGreen/Count"), "X7");
    EXPECT_FALSE(shown("Canvas/Hub/SauceStrip/OwnBlue")) << "a sauce the player has none of";
    for (const char* panel : {"Canvas/Sauces", "Canvas/Shop", "Canvas/Wardrobe", "Canvas/Coins"})
        EXPECT_FALSE(shown(panel)) << panel;

    tap("Canvas/Hub/Tiles/Coins");
    game.step();
    EXPECT_TRUE(shown("Canvas/Coins"));
    // Called while the Coins panel is still open, to show that opening one panel closes the other
    // without a tap on Back.
    hub().openInventoryPanel();
    game.step();
    EXPECT_FALSE(shown("Canvas/Coins"));
    EXPECT_TRUE(shown("Canvas/Wardrobe"));
    tap("Canvas/Wardrobe/Back");
    game.step();
    EXPECT_FALSE(shown("Canvas/Wardrobe"));
    EXPECT_TRUE(shown("Canvas/Hub/Tiles/Sauces"));
}

TEST_F(StoreScene, LeavingToPlaySavesTheWalletBeforeTheRun) {
    enter({{"Coinz", 700}});
    // The stored value was set to 700 on entry, so finding 650 after the tap shows that leaving
    // the store wrote the wallet.
    wallet().Coinz = 650;  // picked up or spent in memory only
    tap("Canvas/Hub/Play");
    EXPECT_EQ(stored("Coinz"), 650);
    EXPECT_EQ(game.world().sceneIndex(), game::scenes::garden);
}

struct Purchase {
    const char* name;
    std::int32_t coins;
    bool bought;
};

// StoreScene already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second testing::Test base.
class StorePurchase : public StoreScene, public testing::WithParamInterface<Purchase> {};

TEST_P(StorePurchase, TakesThePriceAndRemembersTheItemAtOnce) {
    enter({{"Coinz", GetParam().coins}});
    openShop();
    tap(kCowboy);

    const bool bought = GetParam().bought;
    // The cowboy hat costs 500, so 900 coins leave 400 and 500 leave 0. With 499 the sale is
    // refused, the coins stay at 499, and the item and slot keys read as if never written.
    const std::int32_t left = bought ? GetParam().coins - 500 : GetParam().coins;
    EXPECT_EQ(wallet().Coinz, left);
    EXPECT_EQ(stored("Coinz"), left) << "the coins are saved with the item";
    EXPECT_EQ(stored("Hatsslot0"), bought ? 10 : 0);
    EXPECT_EQ(storedText("Hatselement9"), bought ? "cowboy" : "");
    // A sold item can no longer be clicked, while a refused one stays on offer.
    EXPECT_EQ(at<engine::Button>(kCowboy).interactable, !bought);
    EXPECT_EQ(hasChild(std::string(kHatsInventory) + "/Slot0", "Wearcowboy(Clone)"), bought);
}

INSTANTIATE_TEST_SUITE_P(Coins, StorePurchase,
                         testing::Values(Purchase{"more_than_enough", 900, true},
                                         Purchase{"exactly_enough", 500, true},
                                         Purchase{"one_short", 499, false}),
                         harness::byName);

// The two hats cost 500 and 600 together with only 700 coins in hand. After the cowboy 200 are
// left, so the fez has to be refused. Checked against the old 700, it would be handed over as
// well.
TEST_F(StoreScene, TwoBuysInOneFrameAreBothPaidForOrTheSecondIsRefused) {
    enter({{"Coinz", 700}});
    openShop();
    game.tap(kCowboy);
    game.tap(kFez);
    game.step(2);  // both clicks in one frame: this frame's copy of the coins still says 700

    EXPECT_EQ(wallet().Coinz, 200);
    EXPECT_EQ(stored("Coinz"), 200);
    EXPECT_EQ(storedText("Hatselement18"), "");
    EXPECT_EQ(stored("Hatsslot1"), 0);
}

// The first visit sells the beanie for 200, and the second has to rebuild the sold marker, the
// disabled button and the wardrobe button from the preferences. The final 800 shows that the
// reload charged nothing more.
TEST_F(StoreScene, SoldItemsAndTheInventoryComeBackOnTheNextVisit) {
    enter({{"Coinz", 1000}});
    openShop();
    tap(kRedBeanie);
    reenter();

    openShop();
    EXPECT_TRUE(hasChild(kRedBeanie, "SoldMarker(Clone)"));
    EXPECT_FALSE(at<engine::Button>(kRedBeanie).interactable);
    EXPECT_FALSE(hasChild(kCowboy, "SoldMarker(Clone)"));
    tap("Canvas/Shop/Back");
    tap("Canvas/Hub/Tiles/Wardrobe");
    game.step();
    EXPECT_TRUE(hasChild(std::string(kHatsInventory) + "/Slot0", "WearREDBeanie(Clone)"));
    EXPECT_EQ(wallet().Coinz, 800);
}

// The wardrobe is hidden until opened, so its flags are not loaded when the shop sells.
TEST_F(StoreScene, ABuyNeverOverwritesAStoredSlotOfAnUnopenedWardrobe) {
    enter({{"Coinz", 1000}, {"Hatsslot0", 10}});
    openShop();
    tap(kRedBeanie);

    // Slot 0 already holds item 10 from an earlier visit, so the beanie, item 17, has to go into
    // slot 1.
    EXPECT_EQ(stored("Hatsslot0"), 10);
    EXPECT_EQ(stored("Hatsslot1"), 17);
    tap("Canvas/Shop/Back");
    tap("Canvas/Hub/Tiles/Wardrobe");
    game.step();
    EXPECT_EQ(liveChildren(std::string(kHatsInventory) + "/Slot1"), 1) << "one button, not two";
    EXPECT_TRUE(hasChild(std::string(kHatsInventory) + "/Slot0", "Wearcowboy(Clone)"));
}

TEST_F(StoreScene, ClearingACategoryLetsItsItemsBeBoughtAgain) {
    enter({{"Coinz", 1000}});
    openShop();
    tap(kRedBeanie);
    // Called on the component directly, while the wardrobe is still hidden. Both the slot number
    // and the item's name have to be cleared.
    at<game::clearslotprefs>(kHatsInventory).clearEmOut();

    EXPECT_EQ(stored("Hatsslot0"), 0);
    EXPECT_EQ(storedText("Hatselement16"), "");
    reenter();
    openShop();
    EXPECT_FALSE(hasChild(kRedBeanie, "SoldMarker(Clone)"));
    // The beanie costs 200, so the 1000 coins cover buying it a second time.
    tap(kRedBeanie);
    EXPECT_EQ(stored("Hatsslot0"), 17);
}

TEST_F(StoreScene, EquippingASlotTwiceLeavesOneIconAndDroppingOneSlotKeepsTheOther) {
    enter({{"Coinz", 2000}});
    tap("Canvas/Hub/Tiles/Sauces");
    tap("Canvas/Sauces/Blue/Buy");
    tap("Canvas/Sauces/Red/Buy");
    // Slot 1 is filled three times in a row and ends with blue. Each round must remove the icon of
    // the round before, or the slot would hold several. Equip opens the panel, and the slot button
    // in it places the sauce.
    for (const char* sauce : {"Blue", "Red", "Blue"}) {
        tap(std::string("Canvas/Sauces/") + sauce + "/Equip");
        game.step();
        tap("Canvas/Sauces/EquipPanel/Card/Slot1");
        game.step();
    }
    tap("Canvas/Sauces/Red/Equip");
    game.step();
    tap("Canvas/Sauces/EquipPanel/Card/Slot2");
    game.step(2);

    // The stored numbers stand for sauces: 3 is blue and 1 is red.
    EXPECT_EQ(stored("equipslot1"), 3);
    EXPECT_EQ(stored("equipslot2"), 1);
    EXPECT_EQ(liveChildren("Canvas/Sauces/Slot1Card/Slot1"), 1);
    EXPECT_TRUE(hasChild("Canvas/Sauces/Slot1Card/Slot1", "SlotIconBlue(Clone)"));
    EXPECT_EQ(game.label("Canvas/Sauces/Slot1Card/Count"), "X1");
    EXPECT_FALSE(shown("Canvas/Sauces/EquipPanel"));

    tap("Canvas/Sauces/Slot2Card/Empty");
    game.step();
    EXPECT_EQ(stored("equipslot2"), 0);
    EXPECT_EQ(stored("equipslot1"), 3);
    EXPECT_EQ(liveChildren("Canvas/Sauces/Slot1Card/Slot1"), 1);
}

struct PickedSauce {
    const char* name;
    std::int32_t picked;
};

// Sauces are numbered from 1, and orange is the last at 5. The cases take the values just outside
// that range, 0 and 6, and a negative one.
class UnusableSauce : public StoreScene, public testing::WithParamInterface<PickedSauce> {};

TEST_P(UnusableSauce, PlacesNoIconButIsStillWritten) {
    // The picked sauce comes from the preferences, and the component's methods are called
    // directly, so values that match no sauce can be tried. The value is written to the slot and
    // the panel closes even though no icon appears.
    enter({{"EquipPowerUP", GetParam().picked}});
    auto& equip = at<game::EquipPowerUp>("EquipControl");
    equip.openPanel1();
    equip.equipSlot1();
    game.step();

    EXPECT_EQ(stored("equipslot1"), GetParam().picked);
    EXPECT_EQ(liveChildren("Canvas/Sauces/Slot1Card/Slot1"), 0);
    EXPECT_FALSE(equip.equipPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Values, UnusableSauce,
                         testing::Values(PickedSauce{"none", 0}, PickedSauce{"above_orange", 6},
                                         PickedSauce{"negative", -1}),
                         harness::byName);

TEST_F(StoreScene, AnEquippedSauceWithNoStockEmptiesItsSlotWhenTheStoreOpens) {
    // Slot 1 holds green, 2, and no GreenSauce is stored, so its stock is 0 and the slot is
    // cleared in the preferences too. Slot 2 holds yellow, 4, with two bottles, and must stay as
    // it is.
    enter({{"equipslot1", 2}, {"equipslot2", 4}, {"YellowSauce", 2}});
    tap("Canvas/Hub/Tiles/Sauces");
    game.step(2);

    EXPECT_EQ(stored("equipslot1"), 0) << "green stock 0";
    EXPECT_EQ(liveChildren("Canvas/Sauces/Slot1Card/Slot1"), 0);
    EXPECT_EQ(stored("equipslot2"), 4);
    EXPECT_EQ(game.label("Canvas/Sauces/Slot2Card/Count"), "X2");
}

TEST_F(StoreScene, TheFeedbackPageOpensTheMailToTheSetRecipient) {
    enter();
    tap("Canvas/Hub/Tiles/Feedback");

    EXPECT_TRUE(shown("Canvas/Popups/CharacterPopup/Card/Pages/EmailPage"));
    EXPECT_FALSE(shown("Canvas/Popups/CharacterPopup/Card/Pages/BillPage"));
    // An ASSERT, because back() below must not be called on an empty list.
    ASSERT_EQ(game.application().openedUrls().size(), 1u);
    EXPECT_EQ(game.application().openedUrls().back(),
              "mailto:feedback@vorpello.example?subject=Vorpello%20Zorvin%202D"
              "&body=My%20Feedback%0d%0a...");
    tap("Canvas/Popups/CharacterPopup/Card/TabRow/Carrot");
    EXPECT_TRUE(shown("Canvas/Popups/CharacterPopup/Card/Pages/CarrotPage"));
    EXPECT_FALSE(shown("Canvas/Popups/CharacterPopup/Card/Pages/EmailPage"));
    // Still one, so changing to another page does not open the mail again.
    EXPECT_EQ(game.application().openedUrls().size(), 1u);
}

// A newcomer with coins buys a sauce and a hat, equips the sauce, puts the hat on and runs
// the garden.
TEST_F(StoreScene, WhatWasBoughtAndEquippedIsUsedInTheNextRun) {
    enter({{"Coinz", 1000}});
    tap("Canvas/Hub/Tiles/Sauces");
    tap("Canvas/Sauces/Blue/Buy");
    tap("Canvas/Sauces/Blue/Equip");
    game.step();
    tap("Canvas/Sauces/EquipPanel/Card/Slot1");
    tap("Canvas/Sauces/Back");
    openShop();
    tap(kCowboy);
    EXPECT_EQ(stored("Hatsslot0"), 10);
    tap("Canvas/Shop/Back");
    tap("Canvas/Hub/Tiles/Wardrobe");
    // The button was put into the slot by the purchase. Clicking it writes the item number 10 to
    // Hats, which is what dresses the dinosaur in the garden.
    tap(std::string(kHatsInventory) + "/Slot0/Wearcowboy(Clone)");
    game.step();
    EXPECT_EQ(stored("Hats"), 10);
    EXPECT_TRUE(hasChild("Canvas/Wardrobe/Dressing/Preview/HeadPoint", "Previewcowboy(Clone)"));
    tap("Canvas/Wardrobe/Back");
    tap("Canvas/Hub/Play");
    game.step(3);

    ASSERT_EQ(game.world().sceneIndex(), game::scenes::garden);
    EXPECT_TRUE(hasChild("Dino/SpawnPointForHeads", "Worncowboy(Clone)")) << "the hat is worn";
    // The hat took 500 of the 1000 coins and the blue sauce the other 250.
    EXPECT_EQ(stored("Coinz"), 250);
    EXPECT_TRUE(shown("PowerCanvas/Power1"));
    EXPECT_FALSE(shown("PowerCanvas/Power2"));
    EXPECT_TRUE(hasChild("PowerCanvas/Power1/Slot", "SlotIconBlue(Clone)"));
    EXPECT_EQ(game.label("PowerCanvas/Power1/Badge/Count"), "X1");

    tap("PowerCanvas/Power1");
    game.step(2);
    EXPECT_NE(game.find("Dino/BillEmitter/bubble(Clone)"), nullptr) << "the blue sauce's bubble";
    // wallet() looks up RewardManager in the scene now loaded, so this reads the garden's wallet.
    // The one bottle bought is spent, but the slot is checked only after the buttons return.
    EXPECT_EQ(wallet().bluesauceBottles, 0);

    // When the buttons come back, the used-up slot is empty and its button gone.
    at<game::PowerUpMenuController>("PUMC").puOn = true;
    game.step(3);
    EXPECT_EQ(stored("equipslot1"), 0);
    EXPECT_FALSE(shown("PowerCanvas/Power1"));
}

}  // namespace
