#include "game/store/ShopPanelsController.hpp"

#include "engine/core/Transform.hpp"

namespace game {

void ShopPanelsController::reflect(engine::ClassBuilder<ShopPanelsController>& c) {
    c.field("powerupsPanel", &ShopPanelsController::powerupsPanel)
        .required()
        .field("hatsPanel", &ShopPanelsController::hatsPanel)
        .required()
        .field("clothesPanel", &ShopPanelsController::clothesPanel)
        .required()
        .field("powerupScrollbar", &ShopPanelsController::powerupScrollbar)
        .required()
        .field("hatsScrollbar", &ShopPanelsController::hatsScrollbar)
        .required()
        .field("clothesScrollbar", &ShopPanelsController::clothesScrollbar)
        .required()
        .operation("allScrollsOff", &ShopPanelsController::allScrollsOff)
        .operation("powerUpsActiveTab", &ShopPanelsController::powerUpsActiveTab)
        .operation("hatsActiveTab", &ShopPanelsController::hatsActiveTab)
        .operation("clothesActiveTab", &ShopPanelsController::clothesActiveTab);
}

void ShopPanelsController::Start() {
    allScrollsOff();
}

void ShopPanelsController::allScrollsOff() {
    clothesScrollbar->setActive(false);
    hatsScrollbar->setActive(false);
    powerupScrollbar->setActive(false);
}

void ShopPanelsController::powerUpsActiveTab() {
    powerupsPanel->transform().setAsLastSibling();
}

void ShopPanelsController::hatsActiveTab() {
    hatsPanel->transform().setAsLastSibling();
    allScrollsOff();
}

void ShopPanelsController::clothesActiveTab() {
    clothesPanel->transform().setAsLastSibling();
    allScrollsOff();
    clothesScrollbar->setActive(true);
}

}  // namespace game
