#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// On an inventory item button: puts the item back into the world above the player when the
// button is dropped.
class Spawn : public engine::Component {
public:
    static constexpr float kDropHeight = 3.0f;

    engine::Template item;

    static void reflect(engine::ClassBuilder<Spawn>& c);

    void Start() override;
    void SpawnDroppedItem();

private:
    engine::Ref<engine::Object> player;
};

}  // namespace game
