/*
 * Picks between a loading bar and a video ad by the saved visit count. Below kAdVisit, dothisThing
 * places a random background and starts the loader coroutine, which fills the bar, saves the
 * raised count and loads the navigation scene. At kAdVisit the count starts over, the ad is asked
 * for and the navigation scene is loaded at once.
 */
#include "game/worlds/loadingscene.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/state/Keys.hpp"
#include "game/state/Scenes.hpp"
#include "game/worlds/LoadingBar.hpp"

namespace game {

namespace {

constexpr int kAdVisit = 7;

}  // namespace

void loadingscene::Start() {
    world().setTimeScale(1.0f);
    _audio = engine::refTo(getComponent<engine::AudioSource>());
    _played = keys::Played.read(world().prefs());
    _adm = world().componentWithTag<AdManager>("AdManager");

    if (_played <= kAdVisit - 1) {
        dothisThing();
    } else if (_played == kAdVisit) {
        // Going back to 1, not 0, keeps the cycle at seven visits: bars at counts 1 to 6, then the
        // ad at 7.
        _played = 1;
        keys::Played.write(world().prefs(), _played);
        if (AdManager* ads = _adm.get()) ads->DisplayVideoAd();
        world().loadScene(scenes::navigation);
    }
}

void loadingscene::dothisThing() {
    engine::Object* at = spwanspoint.get();
    // An empty list would make the last index -1, so it is ruled out before the draw. The bar
    // starts with or without a background.
    if (at != nullptr && !backgrounds.empty()) {
        const int last = int(backgrounds.size()) - 1;
        const engine::Template& chosen = backgrounds[std::size_t(world().random().range(0, last))];
        if (chosen) {
            engine::Transform& parent = at->transform();
            world().instantiate(chosen, parent.position(), parent.rotation(), &parent);
        }
    }
    startRoutine(loader());
}

engine::Routine loadingscene::loader() {
    while (true) {
        if (!LoadingBar::showAndAdvance(_loaderSlider.get(), _loadingText.get(), _inc, _value)) {
            co_return;
        }
        co_await engine::wait(LoadingBar::kStepWait);

        engine::Slider* bar = _loaderSlider.get();
        if (bar == nullptr) co_return;
        if (bar->value() == 1.0f) {
            if (engine::AudioSource* source = _audio.get(); source != nullptr && success) {
                source->PlayOneShot(success);
            }
            co_await engine::wait(LoadingBar::kFullWait);
            // The count rises only after a full bar, so a loader that ends early leaves it
            // unchanged. It is saved before the scene load.
            ++_played;
            keys::Played.write(world().prefs(), _played);
            world().loadScene(scenes::navigation);
            co_return;
        }
    }
}

void loadingscene::reflect(engine::ClassBuilder<loadingscene>& c) {
    c.field("_loadingText", &loadingscene::_loadingText)
        .field("_inc", &loadingscene::_inc)
        .field("success", &loadingscene::success)
        .field("_loaderSlider", &loadingscene::_loaderSlider)
        .required()
        .field("backgrounds", &loadingscene::backgrounds)
        .required()
        .field("spwanspoint", &loadingscene::spwanspoint)
        .required();
}

}  // namespace game
