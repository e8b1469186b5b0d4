#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// A control that writes one world's unlock key directly.
class LockUnlockLevels : public engine::Component {
public:
    // The world number, as text.
    std::string whichworld;
    // 1 unlocks, 0 locks.
    std::int32_t onORoff = 0;

    void doit();

    static void reflect(engine::ClassBuilder<LockUnlockLevels>& c);
};

}  // namespace game
