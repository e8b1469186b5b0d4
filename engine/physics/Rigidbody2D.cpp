/*
 * Holds a body's settings and advances its position one step at a time. Awake() turns the type
 * name into the enum and replaces bad values before the body joins Physics2D. That system then
 * calls integrate() in each step while the body is enabled, and may afterwards move the object and
 * cut velocity_ to undo an overlap.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <stdexcept>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics2D.hpp"

namespace engine {

// The match is exact, case included: "dynamic" gives nullopt, and Awake() then falls back to
// Dynamic.
std::optional<BodyType> bodyTypeFromName(std::string_view name) {
    if (name == "Dynamic") return BodyType::Dynamic;
    if (name == "Kinematic") return BodyType::Kinematic;
    if (name == "Static") return BodyType::Static;
    return std::nullopt;
}

std::string_view bodyTypeName(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return "Dynamic";
        case BodyType::Kinematic:
            return "Kinematic";
        case BodyType::Static:
            return "Static";
    }
    return "Dynamic";
}

void Rigidbody2D::reflect(ClassBuilder<Rigidbody2D>& c) {
    c.field("bodyType", &Rigidbody2D::bodyTypeName_)
        .field("mass", &Rigidbody2D::mass_)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .field("velocity", &Rigidbody2D::velocity_);
}

void Rigidbody2D::Awake() {
    if (const auto type = bodyTypeFromName(bodyTypeName_)) {
        type_ = *type;
    } else {
        world().log().error(describe() + ": bodyType \"" + bodyTypeName_ +
                            "\" is not Dynamic, Kinematic or Static; using Dynamic");
        setBodyType(BodyType::Dynamic);
    }
    // The negated test also catches NaN, which a plain mass_ <= 0 would let through.
    if (!(mass_ > 0.0f)) {
        world().log().error(describe() + ": mass " + std::to_string(mass_) +
                            " must be above 0; using 1");
        mass_ = 1.0f;
    }
    if (auto* physics = world().system<Physics2D>()) {
        physics->addBody(*this);
    } else {
        world().log().warning(describe() + ": the world has no Physics2D; the body stays still");
    }
}

void Rigidbody2D::OnDestroy() {
    if (auto* physics = world().system<Physics2D>()) physics->removeBody(*this);
}

void Rigidbody2D::setBodyType(BodyType type) {
    type_ = type;
    // The name follows the enum because reflection exposes the name and Awake() reads it.
    bodyTypeName_ = std::string(bodyTypeName(type));
}

void Rigidbody2D::setMass(float mass) {
    if (!(mass > 0.0f)) throw std::invalid_argument("a body's mass must be above 0");
    mass_ = mass;
}

void Rigidbody2D::integrate(Vec2 gravity, float dt) {
    const Vec2 force = force_;
    // Cleared before the early return, so a static body cannot store up forces for a later switch
    // to Dynamic.
    force_ = {};
    if (type_ == BodyType::Static) return;
    if (type_ == BodyType::Dynamic) {
        // From rest with gravity -9.81, scale 1 and dt 0.02, velocity becomes -0.1962 and the
        // position then drops by 0.003924.
        velocity_ += gravity * gravityScale_ * dt;
        velocity_ += force / mass_ * dt;
    }
    // Re-deriving a child's local position would drift it by rounding even at rest.
    if (velocity_ == Vec2{}) return;
    Transform& t = transform();
    t.setPosition(t.position() + velocity_ * dt);
}

}  // namespace engine
