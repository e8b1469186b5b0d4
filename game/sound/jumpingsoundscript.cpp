/*
 * Plays the next clip of a list on each call.
 */
#include "game/sound/jumpingsoundscript.hpp"

namespace game {

void jumpingsoundscript::reflect(engine::ClassBuilder<jumpingsoundscript>& c) {
    c.field("clipArray", &jumpingsoundscript::clipArray)
        .required()
        .field("effectSource", &jumpingsoundscript::effectSource)
        .required()
        .operation("PlayRoundRobin", &jumpingsoundscript::PlayRoundRobin);
}

void jumpingsoundscript::PlayRoundRobin() {
    if (clipArray.empty()) return;
    // The wrap happens here, not after the increment, so the index may rest at the list's size:
    // with 3 clips it runs 0, 1, 2, 3, and the 3 becomes 0.
    if (clipIndex < 0 || std::size_t(clipIndex) >= clipArray.size()) clipIndex = 0;
    effectSource->PlayOneShot(clipArray[std::size_t(clipIndex)]);
    ++clipIndex;
}

}  // namespace game
