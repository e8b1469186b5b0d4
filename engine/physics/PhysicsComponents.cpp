/*
 * Ties each concrete physics component type to its name in the registry; Collider2D, being
 * abstract, has no entry of its own.
 */
#include "engine/physics/PhysicsComponents.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

void registerPhysicsComponents(Registry& registry) {
    registry.add<Rigidbody2D>("Rigidbody2D");
    registry.add<BoxCollider2D>("BoxCollider2D");
    registry.add<CircleCollider2D>("CircleCollider2D");
}

}  // namespace engine
