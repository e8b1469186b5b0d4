#pragma once

namespace engine {

class Registry;

// Makes "Rigidbody2D", "BoxCollider2D" and "CircleCollider2D" known to scene data.
void registerPhysicsComponents(Registry& registry);

}  // namespace engine
