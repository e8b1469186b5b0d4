/*
 * Runs the title's press-to-load sequence. Start hides the caption and the slider; goThere shows
 * them again, plays the click and starts the loader coroutine, which moves the slider on through
 * LoadingBar between waits and loads the navigation scene once it is full. loading_ is true from
 * the press until the coroutine ends, and goThere checks it before anything else.
 */
#include "game/worlds/MenuController.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/Scenes.hpp"
#include "game/worlds/LoadingBar.hpp"

namespace game {

namespace {

void setShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->object().setActive(shown);
}

}  // namespace

void MenuController::Start() {
    world().setTimeScale(1.0f);
    _audio = engine::refTo(getComponent<engine::AudioSource>());
    if (engine::Object* button = world().find("PowerButton")) {
        powerbutton = engine::refTo(button->getComponent<engine::Button>());
    }
    setShown(WORD.get(), false);
    setShown(_loaderSlider.get(), false);
}

void MenuController::goThere() {
    if (loading_) return;
    loading_ = true;
    playOnce(softclickopoen);
    setShown(WORD.get(), true);
    setShown(_loaderSlider.get(), true);
    startRoutine(loader());
}

engine::Routine MenuController::loader() {
    while (true) {
        if (!LoadingBar::showAndAdvance(_loaderSlider.get(), _loadingText.get(), _inc, _value)) {
            break;
        }
        co_await engine::wait(LoadingBar::kStepWait);

        // The bar is fetched again after the wait instead of being held across it; a missing one
        // ends the loader with no scene load.
        engine::Slider* bar = _loaderSlider.get();
        if (bar == nullptr) break;
        const float value = bar->value();
        // With steps of 0.1 from 0, the range still catches 0.8 if float drift leaves the step
        // before just under 0.7.
        if (value >= 0.7f && value <= 0.85f) {
            if (engine::Button* button = powerbutton.get()) button->interactable = false;
        }
        if (value == 1.0f) {
            playOnce(success);
            co_await engine::wait(LoadingBar::kFullWait);
            world().loadScene(scenes::navigation);
            break;
        }
    }
    // Each break above leads here, so a loader that ended without loading can be started again by
    // another press.
    loading_ = false;
}

void MenuController::playOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (engine::AudioSource* source = _audio.get(); source != nullptr && clip) {
        source->PlayOneShot(clip);
    }
}

void MenuController::reflect(engine::ClassBuilder<MenuController>& c) {
    c.field("_loadingText", &MenuController::_loadingText)
        .field("WORD", &MenuController::WORD)
        .field("_inc", &MenuController::_inc)
        .field("success", &MenuController::success)
        .field("softclickopoen", &MenuController::softclickopoen)
        .field("_loaderSlider", &MenuController::_loaderSlider)
        .required()
        .operation("goThere", &MenuController::goThere);
}

}  // namespace game
