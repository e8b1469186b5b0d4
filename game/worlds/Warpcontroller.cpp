/*
 * Runs the world map from the saved unlock keys. Start turns the level buttons off, saves world 1
 * as unlocked and clears worlds 2 to 10 in memory; Update then reads those nine again and opens
 * the buttons of worlds 1 and 2. The two warp operations save the wallet before they load their
 * scene.
 */
#include "game/worlds/Warpcontroller.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/Reward.hpp"
#include "game/state/Keys.hpp"
#include "game/state/Scenes.hpp"

namespace game {

void Warpcontroller::Start() {
    rewardz = world().componentWithTag<Reward>("RewardManager");
    for (const auto& button : levelbut) {
        if (engine::Button* b = button.get()) b->interactable = false;
    }
    keys::ULW(1).write(world().prefs(), 1);
    unlockWorld1 = keys::ULW(1).read(world().prefs());
    const auto unlocks = worlds();
    // Starts at 1 to keep the world 1 value just read, which Update does not read again.
    for (std::size_t i = 1; i < unlocks.size(); ++i) *unlocks[i] = 0;
}

void Warpcontroller::Update() {
    const auto unlocks = worlds();
    // Slot i holds world i + 1: i = 1 reads ULW(2) into unlockWorld2.
    for (std::size_t i = 1; i < unlocks.size(); ++i) {
        *unlocks[i] = keys::ULW(std::int32_t(i) + 1).read(world().prefs());
    }
    if (unlockWorld1 == 1) {
        open(1);
        hideCaption(0);
    }
    if (unlockWorld2 == 1) open(2);
}

void Warpcontroller::warptoTheValley() {
    warp(scenes::garden);
}

void Warpcontroller::warptoWinter() {
    warp(scenes::tundra);
}

std::array<std::int32_t*, 10> Warpcontroller::worlds() {
    return {&unlockWorld1, &unlockWorld2, &unlockWorld3, &unlockWorld4, &unlockWorld5,
            &unlockWorld6, &unlockWorld7, &unlockWorld8, &unlockWorld9, &unlockWorld10};
}

// The two lists are bounds-checked separately, so a missing button does not keep its caption on
// screen.
void Warpcontroller::open(std::size_t index) {
    if (index < levelbut.size()) {
        if (engine::Button* b = levelbut[index].get()) b->interactable = true;
    }
    hideCaption(index);
}

void Warpcontroller::hideCaption(std::size_t index) {
    if (index >= _lT.size()) return;
    if (engine::Text* caption = _lT[index].get()) caption->object().setActive(false);
}

// A missing wallet skips the saving but not the scene change.
void Warpcontroller::warp(int scene) {
    if (Reward* wallet = rewardz.get()) {
        wallet->SaveDemCoins();
        wallet->SaveDemSauces();
    }
    world().loadScene(scene);
}

void Warpcontroller::reflect(engine::ClassBuilder<Warpcontroller>& c) {
    c.field("levelbut", &Warpcontroller::levelbut)
        .required()
        .field("_lT", &Warpcontroller::_lT)
        .required()
        .operation("warptoTheValley", &Warpcontroller::warptoTheValley)
        .operation("warptoWinter", &Warpcontroller::warptoWinter);
}

}  // namespace game
