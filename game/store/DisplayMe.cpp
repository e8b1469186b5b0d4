/*
 * Shows one sauce's stock as a label and removes the icon when that stock runs out. Start finds
 * the Reward by tag and, when the icon sits in a power-up slot, the slot's key and its text label.
 * readStock then copies one counter into powerupValue and show prints it. Update repeats the read
 * and the print before it tests for empty, so the test uses the current count.
 */
#include "game/store/DisplayMe.hpp"

#include "engine/core/World.hpp"
#include "game/powerups/PowerSlotKey.hpp"
#include "game/rewards/Reward.hpp"

namespace game {

void DisplayMe::reflect(engine::ClassBuilder<DisplayMe>& c) {
    c.field("powerupValue", &DisplayMe::powerupValue)
        .field("nameOfPowerup", &DisplayMe::nameOfPowerup)
        .required()
        .field("mySlot", &DisplayMe::mySlot);
}

void DisplayMe::Start() {
    rewardz = world().componentWithTag<Reward>("RewardManager");
    const engine::Transform* parent = transform().parent();
    const engine::Object* holder = parent != nullptr ? &parent->object() : nullptr;
    if (const auto slot = PowerSlotKey::ofHolder(holder)) {
        mySlot = slot->name();
        const char* labelTag = holder->compareTag("Slot1") ? "Slot1Text" : "Slot2Text";
        mytext = world().componentWithTag<engine::Text>(labelTag);
    }
    // The first frame already shows the stock, not a zero that was never read.
    readStock();
    show();
}

void DisplayMe::Update() {
    readStock();
    show();
    // Zero or less is empty: a stock pressed below zero must still give its slot up.
    if (powerupValue > 0) return;
    world().destroy(object());
    // Writing 0 frees the slot in the progress store; an icon that has no slot key just
    // disappears.
    if (!mySlot.empty()) IntKey(mySlot).write(world().prefs(), 0);
}

void DisplayMe::readStock() {
    // Without a Reward, or with a name not matched below, powerupValue keeps its last value.
    if (!rewardz) return;
    const Reward& wallet = *rewardz;
    if (nameOfPowerup == "redsauce")
        powerupValue = wallet.SauceBottlez;
    else if (nameOfPowerup == "greensauce")
        powerupValue = wallet.greenSauceBottles;
    else if (nameOfPowerup == "bluesauce")
        powerupValue = wallet.bluesauceBottles;
    else if (nameOfPowerup == "yellowsauce")
        powerupValue = wallet.yellowsauceBottles;
    else if (nameOfPowerup == "orangesauce")
        powerupValue = wallet.orangesauceBottles;
}

void DisplayMe::show() {
    if (mytext) mytext->text = "X" + std::to_string(powerupValue);
}

}  // namespace game
