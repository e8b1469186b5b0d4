/*
 * Writes and reads back the stored sold names of one category. Update copies the entry at position
 * _EN into diditwork, and doTheThing writes soldName over a fixed run of positions through the
 * same key function, so its effect shows at the next Update.
 */
#include "game/store/TESTIT.hpp"

#include "engine/core/World.hpp"
#include "game/state/Keys.hpp"

namespace game {

void TESTIT::reflect(engine::ClassBuilder<TESTIT>& c) {
    c.field("type", &TESTIT::type)
        .required()
        .field("_EN", &TESTIT::_EN)
        .field("soldName", &TESTIT::soldName)
        .field("diditwork", &TESTIT::diditwork)
        .operation("doTheThing", &TESTIT::doTheThing);
}

void TESTIT::Update() {
    diditwork = keys::soldElement(type, _EN).read(world().prefs());
}

void TESTIT::doTheThing() {
    // Positions run from 0 to 20, so an _EN outside that range mirrors an entry this loop leaves
    // alone.
    for (std::int32_t position = 0; position < kPositions; ++position) {
        keys::soldElement(type, position).write(world().prefs(), soldName);
    }
}

}  // namespace game
