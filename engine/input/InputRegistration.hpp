#pragma once

namespace engine {

class Registry;

// TouchAxisControl and TouchButtonControl.
void registerInputComponents(Registry& registry);

}  // namespace engine
