#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"
#include "game/powerups/Inventory.hpp"

namespace game {

// What the three store pages' loaders share: at start-up each puts a sold marker on every
// position whose stored sold name is one of its page's items. The pages differ only in their
// item names and which marker each name gets.
class SoldSlotsLoader : public engine::Component {
public:
    engine::Ref<Inventory> inventory;
    std::string myname;
    std::vector<engine::Template> soldbuttons;
    std::vector<std::string> itemnames;
    std::string nameatSlot;

    void Start() override;

protected:
    template <class T>
    static void reflectLoader(engine::ClassBuilder<T>& c) {
        c.template field<engine::Ref<Inventory>>("inventory", &T::inventory)
            .required()
            .template field<std::string>("myname", &T::myname)
            .required()
            .template field<std::vector<engine::Template>>("soldbuttons", &T::soldbuttons)
            .required()
            .template field<std::vector<std::string>>("itemnames", &T::itemnames)
            .template field<std::string>("nameatSlot", &T::nameatSlot);
    }

    // The sold-marker entry for a stored name, or none when the name is not one of this page's.
    virtual std::optional<std::size_t> markerFor(std::string_view name) const = 0;
};

}  // namespace game
