/*
 * Closes a pop-up by switching off its panel, close button and both texts, and opens it by doing
 * the same first and then switching on the panel, the button and one text. Both about operations
 * go through show and so share that order.
 */
#include "game/powerups/PowerupCanvasController.hpp"

namespace game {

void PowerupCanvasController::reflect(engine::ClassBuilder<PowerupCanvasController>& c) {
    c.field("popupPanel", &PowerupCanvasController::popupPanel)
        .required()
        .field("closePopUpButton", &PowerupCanvasController::closePopUpButton)
        .required()
        .field("vorpelloText", &PowerupCanvasController::vorpelloText)
        .required()
        .field("generictext", &PowerupCanvasController::generictext)
        .required()
        .operation("aboutVorpello1", &PowerupCanvasController::aboutVorpello1)
        .operation("aboutGenericText", &PowerupCanvasController::aboutGenericText)
        .operation("allTextsOff", &PowerupCanvasController::allTextsOff);
}

void PowerupCanvasController::Start() {
    // The pop-up starts closed, whatever active state the scene gave its parts.
    allTextsOff();
}

void PowerupCanvasController::allTextsOff() {
    popupPanel->setActive(false);
    closePopUpButton->setActive(false);
    vorpelloText->object().setActive(false);
    generictext->object().setActive(false);
}

void PowerupCanvasController::show(const engine::Ref<engine::Text>& text) {
    // Without this reset, calling aboutGenericText after aboutVorpello1 would leave both texts
    // visible at once.
    allTextsOff();
    popupPanel->setActive(true);
    text->object().setActive(true);
    closePopUpButton->setActive(true);
}

void PowerupCanvasController::aboutVorpello1() {
    show(vorpelloText);
}

void PowerupCanvasController::aboutGenericText() {
    show(generictext);
}

}  // namespace game
