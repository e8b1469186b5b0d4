/*
 * Gives the registry the presentation components in a single call, pairing each class with a text
 * name. The registry must therefore exist before the call, and a new component of this folder
 * needs both its include and an add line here.
 */
#include "game/presentation/PresentationComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/presentation/FloatingText.hpp"
#include "game/presentation/Orderlayer.hpp"
#include "game/presentation/ScrollbarIncrementer.hpp"
#include "game/presentation/Solidstatebackground.hpp"
#include "game/presentation/StoredChoiceMark.hpp"
#include "game/presentation/TurnOffatNight.hpp"
#include "game/presentation/buttonLayout.hpp"
#include "game/presentation/camerabackgroudn.hpp"
#include "game/presentation/changefontcolor.hpp"
#include "game/presentation/dropshadowshrink.hpp"
#include "game/presentation/movetext.hpp"

namespace game {

// The names are spelled exactly like the classes, odd capitals included. They are separate
// strings, so renaming a class leaves its registered name as it was.
void registerPresentationComponents(engine::Registry& registry) {
    registry.add<camerabackgroudn>("camerabackgroudn");
    registry.add<Solidstatebackground>("Solidstatebackground");
    registry.add<TurnOffatNight>("TurnOffatNight");
    registry.add<buttonLayout>("buttonLayout");
    registry.add<changefontcolor>("changefontcolor");
    registry.add<dropshadowshrink>("dropshadowshrink");
    registry.add<movetext>("movetext");
    registry.add<Orderlayer>("Orderlayer");
    registry.add<FloatingText>("FloatingText");
    registry.add<ScrollbarIncrementer>("ScrollbarIncrementer");
    registry.add<StoredChoiceMark>("StoredChoiceMark");
}

}  // namespace game
