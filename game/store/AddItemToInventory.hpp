#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class Inventory;
class Reward;
class SoundArray;
class disablefunctiononclick;

// The buy button of one item for sale: takes its price from the wallet, puts the item's button
// into the first free inventory slot and remembers both the slot and that this position is sold.
class AddItemToInventory : public engine::Component {
public:
    engine::Ref<Inventory> inventory;
    engine::Template newInventoryItem;
    std::string type;
    std::string savename;
    std::int32_t arrayValue = 0;
    std::int32_t _IEN = 0;
    std::string soldName;
    std::int32_t cost = 0;
    std::int32_t Kwanz = 0;
    engine::Ref<disablefunctiononclick> _dis;
    engine::Ref<SoundArray> Soundz;
    engine::Ref<Reward> rewardz;

    static void reflect(engine::ClassBuilder<AddItemToInventory>& c);

    void Start() override;
    void Update() override;

    void SoldThisItem();
    void spendMoney();

private:
    // A slot is free only when its flag is clear and nothing is stored under its key: the
    // inventory panel may not have loaded its flags yet.
    std::optional<std::size_t> freeSlot() const;

    bool bought_ = false;
};

}  // namespace game
