#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class SoundArray;

// A button that writes one value under two wardrobe keys ("Shirts" and "Pants": 0 takes the
// clothes off).
class DoItForTheClothes : public engine::Component {
public:
    std::string name1;
    std::string name2;
    std::int32_t number = 0;
    engine::Ref<SoundArray> Soundz;

    void Start() override;
    void makeItHappen();

    static void reflect(engine::ClassBuilder<DoItForTheClothes>& c);
};

}  // namespace game
