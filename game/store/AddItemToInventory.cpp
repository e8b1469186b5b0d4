#include "game/store/AddItemToInventory.hpp"

#include "engine/core/World.hpp"
#include "game/powerups/Inventory.hpp"
#include "game/rewards/Reward.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/state/Keys.hpp"
#include "game/store/disablefunctiononclick.hpp"

namespace game {

void AddItemToInventory::reflect(engine::ClassBuilder<AddItemToInventory>& c) {
    c.field("inventory", &AddItemToInventory::inventory)
        .required()
        .field("newInventoryItem", &AddItemToInventory::newInventoryItem)
        .required()
        .field("type", &AddItemToInventory::type)
        .required()
        .field("savename", &AddItemToInventory::savename)
        .field("arrayValue", &AddItemToInventory::arrayValue)
        .field("_IEN", &AddItemToInventory::_IEN)
        .field("soldName", &AddItemToInventory::soldName)
        .required()
        .field("cost", &AddItemToInventory::cost)
        .field("Kwanz", &AddItemToInventory::Kwanz)
        .field("_dis", &AddItemToInventory::_dis)
        .required()
        .operation("SoldThisItem", &AddItemToInventory::SoldThisItem)
        .operation("spendMoney", &AddItemToInventory::spendMoney);
}

void AddItemToInventory::Start() {
    savename = "slot";
    rewardz = world().componentWithTag<Reward>("RewardManager");
    Soundz = world().componentWithTag<SoundArray>("SoundManager");
}

void AddItemToInventory::Update() {
    if (rewardz) Kwanz = rewardz->Coinz;
}

std::optional<std::size_t> AddItemToInventory::freeSlot() const {
    for (std::size_t k = 0; k < inventory->size(); ++k) {
        if (inventory->full(k) || inventory->slot(k) == nullptr) continue;
        if (keys::inventorySlot(type, static_cast<std::int32_t>(k)).read(world().prefs()) > 0)
            continue;
        return k;
    }
    return std::nullopt;
}

void AddItemToInventory::SoldThisItem() {
    // A second tap in the frame of the purchase, before the button has faded, buys nothing more.
    if (bought_ || !rewardz) return;
    // The wallet itself, not this frame's copy: two buys in one frame must both be paid for.
    if (rewardz->Coinz < cost) {
        Soundz->decline();
        return;
    }
    const auto slot = freeSlot();
    if (!slot) return;
    Soundz->playsound2();
    inventory->setFull(*slot, true);
    world().instantiate(*newInventoryItem.get(), inventory->slot(*slot)->transform());
    engine::Prefs& prefs = world().prefs();
    keys::inventorySlot(type, static_cast<std::int32_t>(*slot)).write(prefs, arrayValue);
    spendMoney();
    // Saved at once, with the slot and sold keys: leaving by the back key or a killed app must not
    // keep the item and the coins both.
    rewardz->SaveDemCoins();
    keys::soldElement(type, _IEN).write(prefs, soldName);
    bought_ = true;
    _dis->shutitdown();
}

void AddItemToInventory::spendMoney() {
    rewardz->Coinz -= cost;
}

}  // namespace game
