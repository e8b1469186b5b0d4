#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

// Shows one placement of the world's ad service when its operation is bound to a button.
class AdPlacement : public Component {
public:
    std::string placement = "video";

    void Show();

    static void reflect(ClassBuilder<AdPlacement>& c) {
        c.field("placement", &AdPlacement::placement).operation("Show", &AdPlacement::Show);
    }
};

}  // namespace engine
