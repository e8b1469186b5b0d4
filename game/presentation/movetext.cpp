/*
 * Saves the caption's local position at start; Down places it at an offset from there and Up puts
 * it back.
 */
#include "game/presentation/movetext.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

void movetext::Start() {
    if (const engine::RectTransform* rect = textRect.get()) pos = rect->transform().localPosition();
}

// Works from the saved position, so repeated calls do not add up: a height of 30 becomes 20 with
// the default offset.
void movetext::Down() {
    if (engine::RectTransform* rect = textRect.get()) {
        rect->transform().setLocalPosition({pos.x + float(offsetX), pos.y - float(offsetY)});
    }
}

void movetext::Up() {
    if (engine::RectTransform* rect = textRect.get()) rect->transform().setLocalPosition(pos);
}

void movetext::reflect(engine::ClassBuilder<movetext>& c) {
    c.field("offsetX", &movetext::offsetX)
        .field("offsetY", &movetext::offsetY)
        .field("textRect", &movetext::textRect)
        .required()
        .operation("Down", &movetext::Down)
        .operation("Up", &movetext::Up);
}

}  // namespace game
