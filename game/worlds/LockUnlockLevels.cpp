#include "game/worlds/LockUnlockLevels.hpp"

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"

namespace game {

void LockUnlockLevels::doit() {
    world().prefs().setInt("ULW" + whichworld, onORoff);
}

void LockUnlockLevels::reflect(engine::ClassBuilder<LockUnlockLevels>& c) {
    c.field("whichworld", &LockUnlockLevels::whichworld)
        .required()
        .field("onORoff", &LockUnlockLevels::onORoff)
        .operation("doit", &LockUnlockLevels::doit);
}

}  // namespace game
