/*
 * Writes 0 or 1 to the done flag of one world and challenge number, the flag
 * WorldChallenge::complete() sets on a win; the world's active challenge and its saved counts stay
 * as they are.
 */
#include "game/challenges/SetResetChalleng.hpp"

#include "engine/core/World.hpp"
#include "game/state/Keys.hpp"

namespace game {

void SetResetChalleng::reflect(engine::ClassBuilder<SetResetChalleng>& c) {
    c.field("world", &SetResetChalleng::world)
        .required()
        .field("challenge", &SetResetChalleng::challenge)
        .operation("resetit", &SetResetChalleng::resetit)
        .operation("setittoComplete", &SetResetChalleng::setittoComplete);
}

void SetResetChalleng::resetit() {
    keys::challengeDone(world, challenge).write(game().prefs(), 0);
}

void SetResetChalleng::setittoComplete() {
    keys::challengeDone(world, challenge).write(game().prefs(), 1);
}

}  // namespace game
