/*
 * Pushes the shared volume into the slider every frame, so a position set elsewhere is overwritten
 * on the next update.
 */
#include "game/sound/Perce.hpp"

#include "game/sound/VolumeValueChange.hpp"

namespace game {

void Perce::reflect(engine::ClassBuilder<Perce>& c) {
    c.field("volumeadjuster", &Perce::volumeadjuster).required();
}

void Perce::Update() {
    volumeadjuster->setValue(VolumeValueChange::musicVolume);
}

}  // namespace game
