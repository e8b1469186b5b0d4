#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class LevelController;

// A coin drifting left. Touched by the character or the lift boots it tells the level
// controller and disappears; the character's own contact credits its value.
class RewardControl : public engine::Component {
public:
    static constexpr float kLeftEdge = -13.0f;

    float moveSpeed = -5.0f;

    static void reflect(engine::ClassBuilder<RewardControl>& c);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void collected();

    engine::Ref<LevelController> _LC;
};

}  // namespace game
