#include "game/worlds/LockUnlockLevels.hpp"

#include "engine/core/World.hpp"
#include "game/state/StoreKey.hpp"

namespace game {

void LockUnlockLevels::doit() {
    // The world number is scene text, put after "ULW" as written (the key list's ULW(n) takes a
    // number).
    IntKey("ULW" + whichworld).write(world().prefs(), onORoff);
}

void LockUnlockLevels::reflect(engine::ClassBuilder<LockUnlockLevels>& c) {
    c.field("whichworld", &LockUnlockLevels::whichworld)
        .required()
        .field("onORoff", &LockUnlockLevels::onORoff)
        .operation("doit", &LockUnlockLevels::doit);
}

}  // namespace game
