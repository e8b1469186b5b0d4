#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// On an inventory item button: using it sets its effect off where the player stands and spends
// the button.
class VorpelloItem : public engine::Component {
public:
    engine::Template effect;

    static void reflect(engine::ClassBuilder<VorpelloItem>& c);

    void Start() override;
    void UseIt();

private:
    engine::Ref<engine::Object> player;
};

}  // namespace game
