/*
 * Switches the sprite's alpha between 0.5 and 1 using the colour copied at Start. Start must run
 * first, and later colour changes made elsewhere are overwritten by the next switch.
 */
#include "game/run/Dinopoweredup.hpp"

namespace game {

void Dinopoweredup::reflect(engine::ClassBuilder<Dinopoweredup>& builder) {
    builder.operation("powermodeActivate", &Dinopoweredup::powermodeActivate)
        .operation("powermodeDeactivate", &Dinopoweredup::powermodeDeactivate);
}

void Dinopoweredup::Start() {
    rend = engine::refTo(getComponent<engine::SpriteRenderer>());
    c = rend->color;
}

void Dinopoweredup::powermodeActivate() {
    applyAlpha(0.5f);
}

void Dinopoweredup::powermodeDeactivate() {
    applyAlpha(1.0f);
}

void Dinopoweredup::applyAlpha(float alpha) {
    c.a = alpha;
    rend->color = c;
}

}  // namespace game
