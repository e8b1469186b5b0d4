#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Extra gravity in every frame: stronger while falling, and stronger still while rising without
// the jump button held, so that a tap gives a short hop and a hold a full jump.
class BetterJump : public engine::Component {
public:
    float fallMultiplier = 2.5f;
    float lowJumpMultiplier = 7.0f;

    static void reflect(engine::ClassBuilder<BetterJump>& c);

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Rigidbody2D> rb;
};

}  // namespace game
