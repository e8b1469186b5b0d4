#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Button.hpp"

namespace game {

// On a sold marker: the buy button of the position it is placed on stops responding.
class DisableParent : public engine::Component {
public:
    engine::Ref<engine::Button> mybutton;

    static void reflect(engine::ClassBuilder<DisableParent>& c);

    void Start() override;
};

}  // namespace game
