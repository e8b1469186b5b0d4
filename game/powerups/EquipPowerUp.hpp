#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// The equip panel: puts the sauce picked on the store's power-up page into slot 1 or slot 2 and
// shows its icon in that slot's holder.
class EquipPowerUp : public engine::Component {
public:
    engine::Ref<engine::Object> Slot1;
    engine::Ref<engine::Object> Slot2;
    // Indexed by sauce value; entry 0 is never placed.
    std::vector<engine::Template> powerupButtons;
    engine::Ref<engine::Object> equipPanel;
    std::int32_t i = 0;
    std::string savename;

    static void reflect(engine::ClassBuilder<EquipPowerUp>& c);

    void Start() override;
    void Update() override;

    void openPanel1();
    void closepanel1();
    void equipSlot1();
    void equipSlot2();

    // Replaces what the holder shows by the icon of `sauce`, when there is one for it: sauce
    // values 1 to 5 with a template in `icons`.
    static void placeIcon(engine::World& world, engine::Object& holder,
                          const std::vector<engine::Template>& icons, std::int32_t sauce);

private:
    void equip(const engine::Ref<engine::Object>& holder, const char* slotNumber);
};

}  // namespace game
