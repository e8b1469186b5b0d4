#include "game/presentation/PresentationComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/presentation/Solidstatebackground.hpp"
#include "game/presentation/StoredChoiceMark.hpp"
#include "game/presentation/TurnOffatNight.hpp"
#include "game/presentation/buttonLayout.hpp"
#include "game/presentation/camerabackgroudn.hpp"

namespace game {

void registerPresentationComponents(engine::Registry& registry) {
    registry.add<camerabackgroudn>("camerabackgroudn");
    registry.add<Solidstatebackground>("Solidstatebackground");
    registry.add<TurnOffatNight>("TurnOffatNight");
    registry.add<buttonLayout>("buttonLayout");
    registry.add<StoredChoiceMark>("StoredChoiceMark");
}

}  // namespace game
