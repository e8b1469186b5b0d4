#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Places one copy of `child` at the right edge of the play field when it starts, and keeps
// layers 8 and 10 from colliding for as long as it lives.
class SweetChildoMine : public engine::Component {
public:
    static constexpr engine::Vec2 kSpawnPosition{11.0f, 0.0f};
    static constexpr int kLayerA = 8;
    static constexpr int kLayerB = 10;

    engine::Template child;

    static void reflect(engine::ClassBuilder<SweetChildoMine>& c);

    void Start() override;
    void Update() override;
};

}  // namespace game
