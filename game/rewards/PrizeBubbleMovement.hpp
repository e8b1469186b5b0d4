#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class justclick;

// A prize bubble: rises and pops at the top of the screen.
class PrizeBubbleMovement : public engine::Component {
public:
    float moveSpeed = 1.0f;
    engine::Ref<justclick> soundz;

    void Start() override;
    void Update() override;

    static void reflect(engine::ClassBuilder<PrizeBubbleMovement>& c);
};

}  // namespace game
