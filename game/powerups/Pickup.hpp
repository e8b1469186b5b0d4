#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

class Inventory;

// An item lying in the world: touched by the player, it puts its button into the first free
// inventory slot and goes; with every slot full it stays where it is.
class Pickup : public engine::Component {
public:
    engine::Ref<Inventory> inventory;
    engine::Template itemButton;

    static void reflect(engine::ClassBuilder<Pickup>& c);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
