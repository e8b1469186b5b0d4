/*
 * Stores a configured number under a configured key and, as a separate operation, empties both
 * previews. Start looks up the sound and preview components that the operations use, and a missing
 * one is skipped. UIHats and UIJackets keep a shown item until getReady runs, so storing another
 * positive value does not swap it by itself.
 */
#include "game/wardrobe/DoSomething.hpp"

#include "engine/core/World.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/state/StoreKey.hpp"
#include "game/wardrobe/UIHats.hpp"
#include "game/wardrobe/UIJackets.hpp"

namespace game {

void DoSomething::reflect(engine::ClassBuilder<DoSomething>& c) {
    c.field("name", &DoSomething::name)
        .required()
        .field("number", &DoSomething::number)
        .operation("makeItHappen", &DoSomething::makeItHappen)
        .operation("_getsome", &DoSomething::_getsome);
}

void DoSomething::Start() {
    Soundz = world().componentWithTag<SoundArray>("SoundManager");
    _uihats = world().componentWithTag<UIHats>("UiManager");
    _uiJackets = world().componentWithTag<UIJackets>("UiManager");
}

void DoSomething::makeItHappen() {
    IntKey(name).write(world().prefs(), number);
    if (SoundArray* sounds = Soundz.get()) sounds->softButtonclickCLOSED();
}

void DoSomething::_getsome() {
    if (UIHats* preview = _uihats.get()) preview->getReady();
    if (UIJackets* preview = _uiJackets.get()) preview->getReady();
}

}  // namespace game
