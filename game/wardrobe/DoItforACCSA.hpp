#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class SoundArray;

// A button that writes one value under five wardrobe keys (the accessories and shoes: 0 takes
// them all off).
class DoItforACCSA : public engine::Component {
public:
    std::string name1;
    std::string name2;
    std::string name3;
    std::string name4;
    std::string name5;
    std::int32_t number = 0;
    engine::Ref<SoundArray> Soundz;

    void Start() override;
    void makeItHappen();

    static void reflect(engine::ClassBuilder<DoItforACCSA>& c);
};

}  // namespace game
