/*
 * Switches between three panels by sibling order alone. Each operation makes its panel the last
 * sibling through bringToFront. No panel is hidden and no current tab is stored, so the operations
 * can run in any order and be repeated.
 */
#include "game/wardrobe/DressingRoomPanelsController.hpp"

#include "engine/ui/RectTransform.hpp"

namespace game {
namespace {

// An empty reference is skipped, so that tab does nothing. The other panels keep their order among
// themselves.
void bringToFront(const engine::Ref<engine::RectTransform>& panel) {
    if (engine::RectTransform* p = panel.get()) p->setAsLastSibling();
}

}  // namespace

void DressingRoomPanelsController::reflect(engine::ClassBuilder<DressingRoomPanelsController>& c) {
    c.field("beaniePanel", &DressingRoomPanelsController::beaniePanel)
        .required()
        .field("hatsPanel", &DressingRoomPanelsController::hatsPanel)
        .required()
        .field("clothesPanel", &DressingRoomPanelsController::clothesPanel)
        .required()
        .operation("beanieActiveTab", &DressingRoomPanelsController::beanieActiveTab)
        .operation("hatsActiveTab", &DressingRoomPanelsController::hatsActiveTab)
        .operation("clothesActiveTab", &DressingRoomPanelsController::clothesActiveTab);
}

void DressingRoomPanelsController::beanieActiveTab() {
    bringToFront(beaniePanel);
}
void DressingRoomPanelsController::hatsActiveTab() {
    bringToFront(hatsPanel);
}
void DressingRoomPanelsController::clothesActiveTab() {
    bringToFront(clothesPanel);
}

}  // namespace game
