/*
 * Adds the two on-screen touch controls to the given registry, each under a name spelled like its
 * class.
 */
#include "engine/input/InputRegistration.hpp"

#include "engine/input/TouchAxisControl.hpp"
#include "engine/input/TouchButtonControl.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

void registerInputComponents(Registry& registry) {
    registry.add<TouchAxisControl>("TouchAxisControl");
    registry.add<TouchButtonControl>("TouchButtonControl");
}

}  // namespace engine
