#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class Inventory;

// Marks the inventory slots of one category that hold a bought item, without showing them.
class PreLoader : public engine::Component {
public:
    engine::Ref<Inventory> inventory;
    std::string type;
    std::string savename;
    std::int32_t valueAtSlot = 0;

    static void reflect(engine::ClassBuilder<PreLoader>& c);

    void Start() override;
};

}  // namespace game
