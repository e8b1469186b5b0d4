/*
 * Switches off the ad panels and the objects of both answer buttons at start; Yes and No are
 * declared as required references.
 */
#include "game/rewards/AdSpawner.hpp"

namespace game {

void AdSpawner::reflect(engine::ClassBuilder<AdSpawner>& c) {
    c.field("adPanels", &AdSpawner::adPanels)
        .field("Yes", &AdSpawner::Yes)
        .required()
        .field("No", &AdSpawner::No)
        .required();
}

void AdSpawner::Start() {
    for (const auto& panel : adPanels) panel->setActive(false);
    Yes->object().setActive(false);
    No->object().setActive(false);
}

}  // namespace game
