#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class Inventory;

// Empties a category: its inventory slots, and its sold positions so that the items can be
// bought again.
class clearslotprefs : public engine::Component {
public:
    engine::Ref<Inventory> inventory;
    std::string type;
    std::string savename;

    static void reflect(engine::ClassBuilder<clearslotprefs>& c);

    void Start() override;
    void clearEmOut();

private:
    void clearSoldPositions();
};

}  // namespace game
