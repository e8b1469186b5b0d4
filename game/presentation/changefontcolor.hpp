#pragma once

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Colours the text label on its object yellow under the night sky and black under any other.
class changefontcolor : public engine::Component {
public:
    int timeofday = 0;

    void Start() override;
    void Update() override;

    static void reflect(engine::ClassBuilder<changefontcolor>& c);
};

}  // namespace game
