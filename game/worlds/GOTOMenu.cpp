/*
 * Loads one of three scenes and plays a click. The page operations share go, which requests the
 * scene and then calls Click; Click is also an operation of its own. Without a click source the
 * scene still changes.
 */
#include "game/worlds/GOTOMenu.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "game/state/Scenes.hpp"

namespace game {

void GOTOMenu::ExitToMenu() {
    go(scenes::menu);
}

void GOTOMenu::PageOne() {
    go(scenes::navigation);
}

void GOTOMenu::PageTwo() {
    go(scenes::vr);
}

void GOTOMenu::go(int scene) {
    world().loadScene(scene);
    Click();
}

void GOTOMenu::Click() {
    engine::AudioSource* source = click.get();
    if (source == nullptr) return;
    // A second press during the sound silences it instead of restarting it.
    if (source->isPlaying()) {
        source->Stop();
    } else {
        source->Play();
    }
}

void GOTOMenu::reflect(engine::ClassBuilder<GOTOMenu>& c) {
    c.field("click", &GOTOMenu::click)
        .operation("ExitToMenu", &GOTOMenu::ExitToMenu)
        .operation("PageOne", &GOTOMenu::PageOne)
        .operation("PageTwo", &GOTOMenu::PageTwo)
        .operation("Click", &GOTOMenu::Click);
}

}  // namespace game
