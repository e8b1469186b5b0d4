/*
 * Keeps a collider enrolled in Physics2D from waking to destruction, and works out its world shape
 * afresh from the transform on each request.
 */
#include "engine/physics/Collider2D.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {

void Collider2D::Awake() {
    checkSettings();
    if (auto* physics = world().system<Physics2D>()) {
        physics->addCollider(*this);
    } else {
        world().log().warning(describe() +
                              ": the world has no Physics2D; the collider takes no part");
    }
}

void Collider2D::OnDestroy() {
    if (auto* physics = world().system<Physics2D>()) physics->removeCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // This walk does not check whether the body is enabled; Physics2D::bodyIndexOf() does.
    for (Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (auto* body = t->object().getComponent<Rigidbody2D>()) return body;
    }
    return nullptr;
}

Shape2D Collider2D::worldShape() const {
    const Transform& t = transform();
    const Vec2 scale = t.lossyScale();
    // The offset scales too: position (5, 0), offset (1, 0) and scale (2, 2) give centre (7, 0).
    return shapeAt(t.position() + offset_.scaled(scale), scale);
}

}  // namespace engine
