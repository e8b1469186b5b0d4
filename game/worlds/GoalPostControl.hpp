#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "game/run/LeftDrifter.hpp"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class LevelController;
class justclick;

// The finish line: scrolls towards the player, sets the player celebrating when close, clears
// every enemy while it is in the scene, and raises the level when it is crossed.
class GoalPostControl : public LeftDrifter {
public:
    engine::Ref<LevelController> _level;
    engine::Ref<justclick> soundz;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Object> Zorvin;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void findZorvin();
    void detectenemy();
    void crossed();
};

}  // namespace game
