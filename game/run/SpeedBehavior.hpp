#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class GameControl;
class LevelController;

// The on-screen readout of the run's speed and the world number.
class SpeedBehavior : public engine::Component {
public:
    engine::Ref<engine::Text> speed;
    engine::Ref<engine::Text> world;

    static void reflect(engine::ClassBuilder<SpeedBehavior>& c);

    void Start() override;
    void Update() override;

private:
    engine::Ref<GameControl> _GC;
    engine::Ref<LevelController> _LC;
};

}  // namespace game
