/*
 * Copies the sauce picked in the store into `i` every frame; an equip click then places that
 * sauce's icon, saves its number under the slot's key and closes the panel. placeIcon() is static
 * and uses no panel state, so LoadPowerUp can rebuild the icons with it.
 */
#include "game/powerups/EquipPowerUp.hpp"

#include <vector>

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/state/Keys.hpp"

namespace game {

void EquipPowerUp::reflect(engine::ClassBuilder<EquipPowerUp>& c) {
    c.field("Slot1", &EquipPowerUp::Slot1)
        .required()
        .field("Slot2", &EquipPowerUp::Slot2)
        .required()
        .field("powerupButtons", &EquipPowerUp::powerupButtons)
        .required()
        .field("equipPanel", &EquipPowerUp::equipPanel)
        .required()
        .field("i", &EquipPowerUp::i)
        .field("savename", &EquipPowerUp::savename)
        .operation("openPanel1", &EquipPowerUp::openPanel1)
        .operation("closepanel1", &EquipPowerUp::closepanel1)
        .operation("equipSlot1", &EquipPowerUp::equipSlot1)
        .operation("equipSlot2", &EquipPowerUp::equipSlot2);
}

void EquipPowerUp::Start() {
    equipPanel->setActive(false);
    // Replaces any value from the scene data; equip() appends the slot number, which gives
    // "equipslot1" or "equipslot2".
    savename = "equipslot";
}

void EquipPowerUp::Update() {
    i = keys::EquipPowerUP.read(world().prefs());
}

void EquipPowerUp::openPanel1() {
    equipPanel->setActive(true);
}

void EquipPowerUp::closepanel1() {
    equipPanel->setActive(false);
}

void EquipPowerUp::equipSlot1() {
    equip(Slot1, "1");
}

void EquipPowerUp::equipSlot2() {
    equip(Slot2, "2");
}

void EquipPowerUp::equip(const engine::Ref<engine::Object>& holder, const char* slotNumber) {
    placeIcon(world(), *holder, powerupButtons, i);
    // Saved even when no icon was placed: with `i` at 0 the holder is emptied and the slot stores
    // 0.
    IntKey(savename + slotNumber).write(world().prefs(), i);
    equipPanel->setActive(false);
}

void EquipPowerUp::placeIcon(engine::World& world, engine::Object& holder,
                             const std::vector<engine::Template>& icons, std::int32_t sauce) {
    // The old icon goes first, so that one holder never shows two sauces writing one count label.
    std::vector<engine::Object*> old;
    // The children are gathered first, so that destroying them cannot disturb the walk by index.
    for (std::size_t k = 0; k < holder.transform().childCount(); ++k) {
        old.push_back(&holder.transform().child(k).object());
    }
    for (engine::Object* icon : old) world.destroy(*icon);

    // The old icon is already gone here, so a value out of range leaves the holder empty.
    if (sauce < PowerUpMenuController::kRed || sauce > PowerUpMenuController::kOrange) return;
    const auto index = static_cast<std::size_t>(sauce);
    if (index >= icons.size() || !icons[index]) return;
    world.instantiate(*icons[index].get(), holder.transform());
}

}  // namespace game
