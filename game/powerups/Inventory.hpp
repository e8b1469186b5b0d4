#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// A row of slot holders and a flag per slot saying whether it holds an item button. The world's
// pickups fill it, and the store uses the same shape for its pages and the bought-item inventory.
class Inventory : public engine::Component {
public:
    std::vector<bool> isFull;
    std::vector<engine::Ref<engine::Object>> slots;

    static void reflect(engine::ClassBuilder<Inventory>& c);

    // Scene data may give fewer flags than slots; the missing ones start empty.
    void Awake() override;

    std::size_t size() const { return slots.size(); }
    bool full(std::size_t k) const { return k < isFull.size() && isFull[k]; }
    void setFull(std::size_t k, bool value);
    // The first slot whose flag is clear, from index 0 up.
    std::optional<std::size_t> firstFree() const;
    engine::Object* slot(std::size_t k) const {
        return k < slots.size() ? slots[k].get() : nullptr;
    }
};

}  // namespace game
