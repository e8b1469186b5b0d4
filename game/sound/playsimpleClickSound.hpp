#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/sound/SoundArray.hpp"

namespace game {

// A button's soft click through the shared sound services.
class playsimpleClickSound : public engine::Component {
public:
    engine::Ref<SoundArray> Soundz;

    void Start() override;

    void playSound();

    static void reflect(engine::ClassBuilder<playsimpleClickSound>& c);
};

}  // namespace game
