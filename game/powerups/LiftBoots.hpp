#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class LevelController;

// The lift boots of the yellow sauce: for 15 scaled seconds enemies pass through layers 9 and
// 10, then every enemy on screen is removed. Crossing the finish line meanwhile raises the level,
// once for the crossing, whether the boots or the finish line hear of it first.
class LiftBoots : public engine::Component {
public:
    static constexpr float kDuration = 15.0f;
    static constexpr int kHazardLayer = 9;
    static constexpr int kBootsLayer = 10;

    std::shared_ptr<const engine::AudioClip> shield;
    std::shared_ptr<const engine::AudioClip> wawa;

    static void reflect(engine::ClassBuilder<LiftBoots>& c);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine invincibleTimer();

    engine::Ref<engine::AudioSource> audiosource;
    engine::Ref<LevelController> _level;
};

}  // namespace game
