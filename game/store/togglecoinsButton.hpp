#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class SoundArray;

// Shows and hides a panel, with an opening and a closing sound in turn.
class togglecoinsButton : public engine::Component {
public:
    engine::Ref<engine::Object> Panel;
    bool spclfx = false;
    engine::Ref<SoundArray> soundz;

    static void reflect(engine::ClassBuilder<togglecoinsButton>& c);

    void OpenPanel();
};

}  // namespace game
