#pragma once

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// The device's back key (Escape) returns to the title.
class gobacktomenu : public engine::Component {
public:
    void Update() override;

    static void reflect(engine::ClassBuilder<gobacktomenu>& c);
};

}  // namespace game
