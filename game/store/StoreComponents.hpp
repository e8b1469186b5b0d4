#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

// The store's hub and tabs, buying and sold slots, the sauce count of a power slot, the character
// pages and the feedback mail.
void registerStoreComponents(engine::Registry& registry);

}  // namespace game
