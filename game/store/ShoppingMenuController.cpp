/*
 * Switches the item pages by sibling order alone: the chosen page becomes the last sibling and the
 * other two are not deactivated. The pages must therefore share a parent.
 */
#include "game/store/ShoppingMenuController.hpp"

#include "engine/core/Transform.hpp"

namespace game {

void ShoppingMenuController::reflect(engine::ClassBuilder<ShoppingMenuController>& c) {
    c.field("hatsPanel", &ShoppingMenuController::hatsPanel)
        .required()
        .field("OutfitsPanel", &ShoppingMenuController::OutfitsPanel)
        .required()
        .field("blingPanel", &ShoppingMenuController::blingPanel)
        .required()
        .field("goToTabsButton", &ShoppingMenuController::goToTabsButton)
        .operation("goToTabs", &ShoppingMenuController::goToTabs)
        .operation("hatsActiveTab", &ShoppingMenuController::hatsActiveTab)
        .operation("outfitsActiveTab", &ShoppingMenuController::outfitsActiveTab)
        .operation("blingActiveTab", &ShoppingMenuController::blingActiveTab);
}

void ShoppingMenuController::goToTabs() {
    // The tab operations never activate a page, so all three are turned on here; a page left
    // inactive would stay hidden even as the last sibling.
    hatsPanel->object().setActive(true);
    OutfitsPanel->object().setActive(true);
    blingPanel->object().setActive(true);
}

void ShoppingMenuController::hatsActiveTab() {
    hatsPanel->transform().setAsLastSibling();
}

void ShoppingMenuController::outfitsActiveTab() {
    OutfitsPanel->transform().setAsLastSibling();
}

void ShoppingMenuController::blingActiveTab() {
    blingPanel->transform().setAsLastSibling();
}

}  // namespace game
