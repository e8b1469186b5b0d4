/*
 * Follows an item through the inventory: a player overlapping a pickup gets a button in a free
 * slot, and the item behind that button is then used or dropped. The fixture wires the templates,
 * the player and three slots by hand, and each slot finds its place in the inventory by index.
 * Results show up during frame steps, so the tests step the world after placing a pickup, using an
 * item or dropping one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/powerups/Inventory.hpp"
#include "game/powerups/Pickup.hpp"
#include "game/powerups/Slot.hpp"
#include "game/powerups/Spawn.hpp"
#include "game/powerups/VorpelloItem.hpp"
#include "harness/TestWorld.hpp"

namespace gametest {
namespace {

using engine::Vec2;

// A player tagged "Player" carrying a three-slot inventory, and an item button template whose
// world item and effect are plain templates.
class PickupInventory : public testing::Test {
protected:
    PickupInventory() {
        engine::World& world = w.world();
        engine::Object& item = world.createTemplate("Gem");
        engine::Object& effect = world.createTemplate("Sparkle");
        engine::Object& button = world.createTemplate("GemButton");
        button.addComponent<game::Spawn>().item = engine::Template{item.ref(), "Gem"};
        button.addComponent<game::VorpelloItem>().effect =
            engine::Template{effect.ref(), "Sparkle"};
        buttonTemplate = engine::Template{button.ref(), "GemButton"};

        player = &w.object("Player", {2.0f, -1.0f});
        player->setTag("Player");
        w.floatingBody(*player);
        w.trigger(*player);
        inventory = &player->addComponent<game::Inventory>();
        for (int k = 0; k < 3; ++k) {
            engine::Object& slot = w.object("Slot" + std::to_string(k));
            auto& behaviour = slot.addComponent<game::Slot>();
            behaviour.inventory = engine::refTo(inventory);
            // The index of this slot in both lists of the inventory, so it has to match the order
            // in which the slots are pushed back below.
            behaviour.i = k;
            inventory->slots.push_back(slot.ref());
        }
        inventory->isFull = {false, false, false};
    }

    // The pickup needs its trigger to meet the player's, so the tests place it at the player's own
    // position, (2, -1).
    engine::Object& pickupAt(Vec2 at) {
        engine::Object& pickup = w.object("GemPickup", at);
        w.trigger(pickup);
        pickup.addComponent<game::Pickup>().itemButton = buttonTemplate;
        return pickup;
    }
    std::size_t buttonsIn(int k) { return inventory->slots[k]->transform().childCount(); }

    // Declared first, so it is built before the members that refer to its objects and destroyed
    // after them.
    harness::TestWorld w{harness::WorldSetup::run()};
    engine::Template buttonTemplate;
    engine::Object* player = nullptr;
    game::Inventory* inventory = nullptr;
};

TEST_F(PickupInventory, APickupTakesTheFirstFreeSlotAndStaysWhenAllAreFull) {
    // Only the flag is set and slot 0 holds no button, so landing in slot 1 shows that the flags
    // decide, not the slots' children.
    inventory->isFull[0] = true;
    engine::Ref<engine::Object> first = pickupAt({2.0f, -1.0f}).ref();
    w.step();
    EXPECT_TRUE(inventory->isFull[1]);
    EXPECT_EQ(buttonsIn(1), 1u);
    w.step();
    EXPECT_TRUE(first.empty());

    inventory->isFull = {true, true, true};
    engine::Ref<engine::Object> second = pickupAt({2.0f, -1.0f}).ref();
    w.step(2);
    EXPECT_FALSE(second.empty()) << "nowhere to put it";
}

TEST_F(PickupInventory, UsingAnItemSpendsItsButtonAndFreesTheSlotAFrameLater) {
    pickupAt({2.0f, -1.0f});
    w.step(2);
    engine::Object& button = inventory->slots[0]->transform().child(0).object();
    button.getComponent<game::VorpelloItem>()->UseIt();
    w.step();
    EXPECT_NE(w.world().find("Sparkle(Clone)"), nullptr);
    w.step();
    EXPECT_FALSE(inventory->isFull[0]);
}

TEST_F(PickupInventory, DroppingPutsTheItemBackThreeUnitsAboveThePlayer) {
    pickupAt({2.0f, -1.0f});
    w.step(2);
    inventory->slots[0]->getComponent<game::Slot>()->DropItem();
    w.step();
    engine::Object* dropped = w.world().find("Gem(Clone)");
    ASSERT_NE(dropped, nullptr);
    EXPECT_FLOAT_EQ(dropped->transform().position().x, 2.0f);
    // The player stands at y -1, so three units up gives -1 + 3 = 2.
    EXPECT_FLOAT_EQ(dropped->transform().position().y, 2.0f);
    EXPECT_EQ(buttonsIn(0), 0u);
}

TEST_F(PickupInventory, FewerFlagsThanSlotsReadAsEmptySlots) {
    game::Inventory& short_ = w.object("Short").addComponent<game::Inventory>();
    short_.slots = inventory->slots;
    short_.isFull = {true};
    // Called by hand because the lists were filled after the component was added. With three slots
    // and the single flag true, index 1 is the first free one.
    short_.Awake();
    EXPECT_EQ(short_.firstFree(), std::optional<std::size_t>(1));
}

}  // namespace
}  // namespace gametest
