#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

std::optional<BodyType> bodyTypeFromName(std::string_view name);
std::string_view bodyTypeName(BodyType type);

// Moves its object under gravity, forces and its velocity in each physics step. A dynamic body
// falls and is pushed out of solid colliders; a kinematic one moves by its velocity only and
// pushes nothing; a static one stays where its transform puts it. The transform stays the source
// of truth: code that moves the object moves the body. A disabled body stands still and its
// colliders count as static.
class Rigidbody2D : public Component {
public:
    static void reflect(ClassBuilder<Rigidbody2D>& c);

    void Awake() override;
    void OnDestroy() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);
    float mass() const { return mass_; }
    // Throws std::invalid_argument unless the mass is above 0.
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale) { gravityScale_ = scale; }
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }

    // Acts during the next physics step only (the current one inside FixedUpdate): a dynamic body's
    // velocity changes by force / mass x step length; the force is then forgotten.
    void addForce(Vec2 force) { force_ += force; }

private:
    friend class Physics2D;

    // One semi-implicit Euler step: velocity first, then the object's position from it.
    void integrate(Vec2 gravity, float dt);

    std::string bodyTypeName_{"Dynamic"};
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    Vec2 velocity_;
    Vec2 force_;
    BodyType type_ = BodyType::Dynamic;
};

}  // namespace engine
