/*
 * Rereads the stored sky on each update and sets the sprite's colour from it: white for 1, half
 * grey for 2 and the configurable colour for 3.
 */
#include "game/presentation/TurnOffatNight.hpp"

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/state/Keys.hpp"

namespace game {

void TurnOffatNight::Start() {
    timeofday = keys::Bground.read(world().prefs());
    rend = engine::refTo(getComponent<engine::SpriteRenderer>());
}

void TurnOffatNight::Update() {
    timeofday = keys::Bground.read(world().prefs());
    engine::SpriteRenderer* renderer = rend.get();
    if (renderer == nullptr) return;
    switch (timeofday) {
        case 3:
            // colorToTurnTo starts as white, so 3 looks like 1 until it is configured.
            renderer->color = colorToTurnTo;
            break;
        case 2:
            renderer->color = {0.5f, 0.5f, 0.5f, 1.0f};
            break;
        case 1:
            renderer->color = {1.0f, 1.0f, 1.0f, 1.0f};
            break;
        // An unlisted value keeps the colour set last.
        default:
            break;
    }
}

void TurnOffatNight::reflect(engine::ClassBuilder<TurnOffatNight>& c) {
    c.field("colorToTurnTo", &TurnOffatNight::colorToTurnTo);
}

}  // namespace game
