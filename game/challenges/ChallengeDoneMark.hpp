#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Object;
}  // namespace engine

namespace game {

// Shows a challenge's marks (its tick and reset button on the board) while the challenge is
// complete (W + "Challenge" + N is 1) and hides them while it is open, every frame.
class ChallengeDoneMark : public engine::Component {
public:
    std::string world;
    std::int32_t challenge = 0;
    std::vector<engine::Ref<engine::Object>> marks;

    void Update() override;

    static void reflect(engine::ClassBuilder<ChallengeDoneMark>& c);

private:
    // The field `world` (the world name) hides the component's own world().
    engine::World& game() const { return Component::world(); }
};

}  // namespace game
