#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Button.hpp"

namespace game {

// Stops its own button from responding once its item is bought.
class disablefunctiononclick : public engine::Component {
public:
    engine::Ref<engine::Button> mybutton;

    static void reflect(engine::ClassBuilder<disablefunctiononclick>& c);

    void Start() override;
    void shutitdown();
};

}  // namespace game
