/*
 * Hides the five labels and the slot entries at start, then in each frame switches on those whose
 * bottle count in rewardz is above zero. Showing goes one way: after Start, no code here hides an
 * entry again.
 */
#include "game/powerups/PowerUpsInventoryController.hpp"

#include "engine/core/World.hpp"
#include "game/rewards/Reward.hpp"

namespace game {

void PowerUpsInventoryController::reflect(engine::ClassBuilder<PowerUpsInventoryController>& c) {
    c.field("PowerUpSlots", &PowerUpsInventoryController::PowerUpSlots)
        .required()
        .field("saucevalue", &PowerUpsInventoryController::saucevalue)
        .required()
        .field("greensaucevalue", &PowerUpsInventoryController::greensaucevalue)
        .required()
        .field("bluesaucevalue", &PowerUpsInventoryController::bluesaucevalue)
        .required()
        .field("yellowsaucevalue", &PowerUpsInventoryController::yellowsaucevalue)
        .required()
        .field("orangesaucevalue", &PowerUpsInventoryController::orangesaucevalue)
        .required();
}

void PowerUpsInventoryController::Start() {
    // Taking addresses lets one loop cover five separate members without copying their references.
    for (const auto* label :
         {&saucevalue, &greensaucevalue, &bluesaucevalue, &yellowsaucevalue, &orangesaucevalue}) {
        (*label)->object().setActive(false);
    }
    rewardz = world().componentWithTag<Reward>("RewardManager");
    for (const auto& entry : PowerUpSlots) {
        if (entry) entry->setActive(false);
    }
}

void PowerUpsInventoryController::Update() {
    // Without a Reward there are no counts to read, so the panel stays as Start left it.
    if (!rewardz) return;
    // The first argument is an index into PowerUpSlots and must follow its colour order; swapping
    // 1 and 2 would show the blue entry for green bottles.
    showIfHeld(0, rewardz->SauceBottlez, saucevalue);
    showIfHeld(1, rewardz->greenSauceBottles, greensaucevalue);
    showIfHeld(2, rewardz->bluesauceBottles, bluesaucevalue);
    showIfHeld(3, rewardz->yellowsauceBottles, yellowsaucevalue);
    showIfHeld(4, rewardz->orangesauceBottles, orangesaucevalue);
}

void PowerUpsInventoryController::showIfHeld(std::size_t entry, int count,
                                             const engine::Ref<engine::Text>& label) {
    if (count <= 0) return;
    label->object().setActive(true);
    // A short list or an empty entry costs just the picture: with four entries, orange at index 4
    // still gets its label.
    if (entry < PowerUpSlots.size() && PowerUpSlots[entry]) PowerUpSlots[entry]->setActive(true);
}

}  // namespace game
