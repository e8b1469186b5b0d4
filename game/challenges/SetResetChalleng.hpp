#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Opens one challenge again or marks it complete (W + "Challenge" + N), from a button.
class SetResetChalleng : public engine::Component {
public:
    std::string world;
    std::int32_t challenge = 0;

    void resetit();
    void setittoComplete();

    static void reflect(engine::ClassBuilder<SetResetChalleng>& c);

private:
    // The field `world` (the world name) hides the component's own world().
    engine::World& game() const { return Component::world(); }
};

}  // namespace game
