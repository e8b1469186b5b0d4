/*
 * Looks up the object's sprite renderer once at start and writes sortingOrder into it on each
 * update; without a renderer the update does nothing.
 */
#include "game/presentation/Orderlayer.hpp"

#include "engine/render/SpriteRenderer.hpp"

namespace game {

void Orderlayer::Start() {
    sprite = engine::refTo(getComponent<engine::SpriteRenderer>());
}

void Orderlayer::Update() {
    if (engine::SpriteRenderer* renderer = sprite.get()) renderer->sortingOrder = sortingOrder;
}

void Orderlayer::reflect(engine::ClassBuilder<Orderlayer>& c) {
    c.field("sortingOrder", &Orderlayer::sortingOrder);
}

}  // namespace game
