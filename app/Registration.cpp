/*
 * Fills a registry with the component classes under the names by which scene data refers to them.
 * Some classes are added here directly, while the rest come from the registration function of the
 * module that owns them. The engine's half and the game's half can be called separately.
 */
#include "app/Registration.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorParameter.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/input/InputRegistration.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/AdPlacement.hpp"
#include "engine/ui/UiRegistration.hpp"
#include "game/challenges/ChallengesComponents.hpp"
#include "game/powerups/PowerupsComponents.hpp"
#include "game/presentation/PresentationComponents.hpp"
#include "game/rewards/RewardsComponents.hpp"
#include "game/run/RunComponents.hpp"
#include "game/sound/SoundComponents.hpp"
#include "game/store/StoreComponents.hpp"
#include "game/wardrobe/WardrobeComponents.hpp"
#include "game/worlds/LevelComponents.hpp"

namespace app {

void registerAllComponents(engine::Registry& registry) {
    registerEngineComponents(registry);
    registerGameComponents(registry);
}

// Physics, input and UI register their own classes. For those added directly, the string is the
// name looked up from data, so changing it breaks scenes that still use the old one.
void registerEngineComponents(engine::Registry& registry) {
    engine::registerPhysicsComponents(registry);
    engine::registerInputComponents(registry);
    engine::registerUiComponents(registry);
    registry.add<engine::AudioSource>("AudioSource");
    registry.add<engine::Camera>("Camera");
    registry.add<engine::SpriteRenderer>("SpriteRenderer");
    registry.add<engine::Animator>("Animator");
    registry.add<engine::AnimatorParameter>("AnimatorParameter");
    registry.add<engine::AdPlacement>("AdPlacement");
}

// One call for each game module. A new component in one of these modules belongs in that module's
// function; a new module needs its own line here.
void registerGameComponents(engine::Registry& registry) {
    game::registerSoundComponents(registry);
    game::registerRewardsComponents(registry);
    game::registerRunComponents(registry);
    game::registerPowerupsComponents(registry);
    game::registerLevelComponents(registry);
    game::registerPresentationComponents(registry);
    game::registerStoreComponents(registry);
    game::registerWardrobeComponents(registry);
    game::registerChallengesComponents(registry);
}

}  // namespace app
