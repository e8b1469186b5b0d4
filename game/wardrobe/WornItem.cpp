/*
 * Puts copies of listed templates on attachment points and takes them off again. Both attach and
 * rendererOf look entries up through entryOf, so they share one bounds check. No state is kept
 * here; UIHats and UIJackets hold their own spawned flags.
 */
#include "game/wardrobe/WornItem.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

engine::Object* WornItem::entryOf(const std::vector<engine::Template>& list, int entry) {
    // A list of 12 templates accepts entries 0 to 11; 12 and -1 both give nullptr.
    if (entry < 0 || static_cast<std::size_t>(entry) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(entry)].get();
}

engine::Object* WornItem::attach(engine::World& world, const std::vector<engine::Template>& list,
                                 int entry, const engine::Ref<engine::Object>& point) {
    const engine::Object* item = entryOf(list, entry);
    engine::Object* holder = point.get();
    if (item == nullptr || holder == nullptr) return nullptr;
    engine::Transform& at = holder->transform();
    return &world.instantiate(*item, at.position(), at.rotation(), &at);
}

engine::Ref<engine::SpriteRenderer> WornItem::rendererOf(const std::vector<engine::Template>& list,
                                                         int entry) {
    const engine::Object* item = entryOf(list, entry);
    return engine::refTo(item ? item->getComponent<engine::SpriteRenderer>() : nullptr);
}

void WornItem::setOrder(const engine::Ref<engine::SpriteRenderer>& renderer, int order) {
    if (engine::SpriteRenderer* r = renderer.get()) r->sortingOrder = order;
}

bool WornItem::removeFirstChild(engine::World& world, const engine::Ref<engine::Object>& point) {
    engine::Object* holder = point.get();
    // UIHats and UIJackets get here on every frame while their value is 0, so an empty point is
    // normal input and must return before child 0 is asked for.
    if (holder == nullptr || holder->transform().childCount() == 0) return false;
    world.destroy(holder->transform().child(0).object());
    return true;
}

}  // namespace game
