/*
 * Adds the sound components to the engine's registry, each under a text name. The header only
 * forward-declares the registry, so its full definition is included here.
 */
#include "game/sound/SoundComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/sound/BGMusic.hpp"
#include "game/sound/Perce.hpp"
#include "game/sound/RandomSoundScript.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/sound/VolumeValueChange.hpp"
#include "game/sound/jumpingsoundscript.hpp"
#include "game/sound/justclick.hpp"
#include "game/sound/playsimpleClickSound.hpp"
#include "game/sound/soundAndPitchonStart.hpp"

namespace game {

void registerSoundComponents(engine::Registry& registry) {
    // The names are spelled out separately from the types, so renaming a class leaves its
    // registered name as it was until the text is changed too.
    registry.add<SoundArray>("SoundArray");
    registry.add<justclick>("justclick");
    registry.add<BGMusic>("BGMusic");
    registry.add<VolumeValueChange>("VolumeValueChange");
    registry.add<Perce>("Perce");
    registry.add<RandomSoundScript>("RandomSoundScript");
    registry.add<soundAndPitchonStart>("soundAndPitchonStart");
    registry.add<jumpingsoundscript>("jumpingsoundscript");
    registry.add<playsimpleClickSound>("playsimpleClickSound");
}

}  // namespace game
