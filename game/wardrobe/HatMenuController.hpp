#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class SoundArray;

// The headwear page's "take it off" button.
class HatMenuController : public engine::Component {
public:
    engine::Ref<SoundArray> Soundz;

    void Start() override;
    void hatsOff();

    static void reflect(engine::ClassBuilder<HatMenuController>& c);
};

}  // namespace game
