/*
 * Brings a store tab forward by making its panel the last of its siblings; no panel is deactivated
 * here, so the order alone decides which one covers the others. That needs the three panels to
 * share one parent. Scroll bars are separate objects switched through show, and Start turns them
 * all off.
 */
#include "game/store/ShopPanelsController.hpp"

#include "engine/core/Transform.hpp"

namespace game {
namespace {

// A page that fits needs no scroll bar, so a tab may have none.
void show(const engine::Ref<engine::Object>& scrollbar, bool shown) {
    // An empty reference yields null and is skipped, so callers can switch a scroll bar without
    // checking it.
    if (engine::Object* bar = scrollbar.get()) bar->setActive(shown);
}

}  // namespace

void ShopPanelsController::reflect(engine::ClassBuilder<ShopPanelsController>& c) {
    c.field("powerupsPanel", &ShopPanelsController::powerupsPanel)
        .required()
        .field("hatsPanel", &ShopPanelsController::hatsPanel)
        .required()
        .field("clothesPanel", &ShopPanelsController::clothesPanel)
        .required()
        .field("powerupScrollbar", &ShopPanelsController::powerupScrollbar)
        .field("hatsScrollbar", &ShopPanelsController::hatsScrollbar)
        .field("clothesScrollbar", &ShopPanelsController::clothesScrollbar)
        .operation("allScrollsOff", &ShopPanelsController::allScrollsOff)
        .operation("powerUpsActiveTab", &ShopPanelsController::powerUpsActiveTab)
        .operation("hatsActiveTab", &ShopPanelsController::hatsActiveTab)
        .operation("clothesActiveTab", &ShopPanelsController::clothesActiveTab);
}

void ShopPanelsController::Start() {
    allScrollsOff();
}

void ShopPanelsController::allScrollsOff() {
    show(clothesScrollbar, false);
    show(hatsScrollbar, false);
    show(powerupScrollbar, false);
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
    // Clearing the bars must come before showing this one; the other way round the clothes bar
    // would be hidden again.
    allScrollsOff();
    show(clothesScrollbar, true);
}

}  // namespace game
