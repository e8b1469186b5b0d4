#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Silent buttons that write one value under a wardrobe key fixed by the operation.
class TestAccessory : public engine::Component {
public:
    std::int32_t _accsNumber = 0;

    void setAccs();
    void setHP();
    void setBling();
    void setShoes();
    void setWatch();
    void setclothes();
    void setPants();

    static void reflect(engine::ClassBuilder<TestAccessory>& c);
};

}  // namespace game
