/*
 * Loads a world on a button press and counts some of the presses towards a video ad. Garden and
 * winter town go through startCounted, while restartVR calls enter directly and leaves the count
 * alone. Start has to run first, because it reads the stored count and finds the components used
 * here.
 */
#include "game/worlds/LevelSelector.hpp"

#include "engine/core/World.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/rewards/Reward.hpp"
#include "game/sound/justclick.hpp"
#include "game/state/Keys.hpp"
#include "game/state/Scenes.hpp"

namespace game {

namespace {

constexpr std::int32_t kAdStart = 9;

}  // namespace

void LevelSelector::Start() {
    rewardz = world().componentWithTag<Reward>("RewardManager");
    Soundz = world().componentWithTag<justclick>("SoundManager");
    _adm = world().componentWithTag<AdManager>("AdManager");
    restart = keys::Restart.read(world().prefs());
}

void LevelSelector::restartGarden() {
    startCounted(scenes::garden);
}

void LevelSelector::restartWinterTown() {
    startCounted(scenes::tundra);
}

void LevelSelector::restartVR() {
    enter(scenes::vr);
}

void LevelSelector::_doIt() {
    ++restart;
    keys::Restart.write(world().prefs(), restart);
}

void LevelSelector::startCounted(int scene) {
    _doIt();
    // With 7 stored, a press makes 8 and enters the scene. The next makes 9, so the count returns
    // to 0 and no scene is loaded.
    if (restart < kAdStart) {
        enter(scene);
        return;
    }
    // A count past the ad start (a store written by hand) is treated as the ad start, so the
    // buttons never go dead.
    restart = 0;
    keys::Restart.write(world().prefs(), restart);
    if (AdManager* ads = _adm.get()) ads->DisplayVideoAd();
}

void LevelSelector::enter(int scene) {
    if (justclick* click = Soundz.get()) click->openit();
    // Coins and sauces are saved before the scene change is requested; without a Reward the scene
    // still loads.
    if (Reward* wallet = rewardz.get()) {
        wallet->SaveDemCoins();
        wallet->SaveDemSauces();
    }
    world().loadScene(scene);
}

void LevelSelector::reflect(engine::ClassBuilder<LevelSelector>& c) {
    c.operation("restartGarden", &LevelSelector::restartGarden)
        .operation("restartWinterTown", &LevelSelector::restartWinterTown)
        .operation("restartVR", &LevelSelector::restartVR)
        .operation("_doIt", &LevelSelector::_doIt);
}

}  // namespace game
