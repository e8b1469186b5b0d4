#include "game/worlds/LevelSelector.hpp"

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/rewards/Reward.hpp"
#include "game/sound/justclick.hpp"

namespace game {

namespace {

constexpr std::int32_t kAdStart = 9;
constexpr int kGardenScene = 1;
constexpr int kTundraScene = 3;
constexpr int kVRScene = 4;

template <class T>
engine::Ref<T> componentOnTagged(const engine::World& scene, std::string_view tag) {
    engine::Object* found = scene.findWithTag(tag);
    return engine::refTo(found ? found->getComponent<T>() : nullptr);
}

}  // namespace

void LevelSelector::Start() {
    rewardz = componentOnTagged<Reward>(world(), "RewardManager");
    Soundz = componentOnTagged<justclick>(world(), "SoundManager");
    _adm = componentOnTagged<AdManager>(world(), "AdManager");
    restart = world().prefs().getInt("Restart");
}

void LevelSelector::restartGarden() {
    startCounted(kGardenScene);
}

void LevelSelector::restartWinterTown() {
    startCounted(kTundraScene);
}

void LevelSelector::restartVR() {
    enter(kVRScene);
}

void LevelSelector::_doIt() {
    ++restart;
    world().prefs().setInt("Restart", restart);
}

void LevelSelector::startCounted(int scene) {
    _doIt();
    if (restart < kAdStart) {
        enter(scene);
        return;
    }
    // A count past the ad start (a store written by hand) is treated as the ad start, so the
    // buttons never go dead.
    restart = 0;
    world().prefs().setInt("Restart", restart);
    if (AdManager* ads = _adm.get()) ads->DisplayVideoAd();
}

void LevelSelector::enter(int scene) {
    if (justclick* click = Soundz.get()) click->openit();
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
