#pragma once

#include "engine/core/Ref.hpp"
#include "game/run/LeftDrifter.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class LevelController;

// A coin drifting left. Touched by the character or the lift boots it tells the level
// controller and disappears; the character's own contact credits its value.
class RewardControl : public LeftDrifter {
public:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void collected();

    engine::Ref<LevelController> _LC;
};

}  // namespace game
