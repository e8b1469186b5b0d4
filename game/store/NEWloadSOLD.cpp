/*
 * Start copies slotsnames into nameatslot, and dothething logs whatever nameatslot holds.
 */
#include "game/store/NEWloadSOLD.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace game {

void NEWloadSOLD::reflect(engine::ClassBuilder<NEWloadSOLD>& c) {
    c.field("slotsnames", &NEWloadSOLD::slotsnames)
        .field("nameatslot", &NEWloadSOLD::nameatslot)
        .operation("dothething", &NEWloadSOLD::dothething);
}

void NEWloadSOLD::Start() {
    // std::copy does not grow its target, so the room is made first; a longer nameatslot keeps its
    // extra entries at the end.
    if (nameatslot.size() < slotsnames.size()) nameatslot.resize(slotsnames.size());
    std::copy(slotsnames.begin(), slotsnames.end(), nameatslot.begin());
}

void NEWloadSOLD::dothething() {
    for (const std::string& name : nameatslot) world().log().debug(name);
}

}  // namespace game
