#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

// Holds its sprite at one draw order, whatever else sets it.
class Orderlayer : public engine::Component {
public:
    int sortingOrder = 0;
    engine::Ref<engine::SpriteRenderer> sprite;

    void Start() override;
    void Update() override;

    static void reflect(engine::ClassBuilder<Orderlayer>& c);
};

}  // namespace game
