/*
 * A nested canvas leaves Awake early and keeps its stored transform; a root one has its position,
 * rotation and scale overwritten.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/Object.hpp"

namespace engine {

void Canvas::reflect(ClassBuilder<Canvas>& c) {
    c.field("sortingOrder", &Canvas::sortingOrder);
}

bool Canvas::isRoot() const {
    return transform().parent() == nullptr;
}

void Canvas::Awake() {
    if (!isRoot()) return;
    transform().setLocalPosition(fullRect().center());
    transform().setLocalRotation(0.0f);
    transform().setLocalScale({1.0f, 1.0f});
}

}  // namespace engine
