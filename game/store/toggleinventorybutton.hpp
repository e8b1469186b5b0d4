#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class SoundArray;

// Writes one of two values under a key, in turn, with a click.
class toggleinventorybutton : public engine::Component {
public:
    engine::Ref<SoundArray> Soundz;
    std::string name;
    std::int32_t number1 = 0;
    std::int32_t number2 = 0;
    bool onx = false;

    static void reflect(engine::ClassBuilder<toggleinventorybutton>& c);

    void Start() override;
    void makeItHappen();
};

}  // namespace game
