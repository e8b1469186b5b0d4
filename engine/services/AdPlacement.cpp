/*
 * Passes the component's placement to the ad service, which is looked up in the world on each
 * call.
 */
#include "engine/services/AdPlacement.hpp"

#include "engine/core/World.hpp"
#include "engine/services/TestAdService.hpp"

namespace engine {

void AdPlacement::Show() {
    auto* ads = world().system<TestAdService>();
    if (ads == nullptr) {
        world().log().error(describe() + ": this world has no ad service");
        return;
    }
    // Initialised on demand, in test mode, before anything is shown.
    if (!ads->initialized()) ads->initialize(ads->configuredGameId(), true);
    ads->show(placement);
}

}  // namespace engine
