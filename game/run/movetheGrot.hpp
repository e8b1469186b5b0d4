#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// A free mover steered by the platform's own "Horizontal" and "Vertical" axes. Every copy
// steers the one body that started last.
class movetheGrot : public engine::Component {
public:
    static engine::Ref<engine::Rigidbody2D> rb;

    float moveSpeed = 5.0f;
    float dirX = 0.0f;
    float dirY = 0.0f;

    static void reflect(engine::ClassBuilder<movetheGrot>& c);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
