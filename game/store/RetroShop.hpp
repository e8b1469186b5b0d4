#pragma once

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// A marker the store's scene data may carry; it does nothing.
class RetroShop : public engine::Component {
public:
    static void reflect(engine::ClassBuilder<RetroShop>&) {}
};

}  // namespace game
