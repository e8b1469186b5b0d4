/*
 * Copies one challenge's saved state onto a list of objects each frame, so a change to the key
 * shows without the marks being told.
 */
#include "game/challenges/ChallengeDoneMark.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/state/Keys.hpp"

namespace game {

void ChallengeDoneMark::reflect(engine::ClassBuilder<ChallengeDoneMark>& c) {
    c.field("world", &ChallengeDoneMark::world)
        .required()
        .field("challenge", &ChallengeDoneMark::challenge)
        .field("marks", &ChallengeDoneMark::marks)
        .required();
}

void ChallengeDoneMark::Update() {
    const bool done = keys::challengeDone(world, challenge).read(game().prefs()) == 1;
    for (const auto& mark : marks) {
        // An empty reference is skipped and the marks after it are still updated.
        if (engine::Object* o = mark.get()) o->setActive(done);
    }
}

}  // namespace game
