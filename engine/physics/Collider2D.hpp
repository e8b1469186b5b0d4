#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/Shape2D.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

class Rigidbody2D;

// The base of the shapes an object takes part in physics with. A solid collider stops dynamic
// bodies; a trigger only reports when another collider begins to overlap it. A collider belongs
// to the body on its own object or, failing that, on the nearest parent, and moves with it; a
// collider with no body anywhere above it is static.
//
// World shapes come from the transform's world position and lossy scale; rotation is ignored, so
// boxes stay axis-aligned and offsets are not turned.
class Collider2D : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger) { isTrigger_ = trigger; }
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }

    // The body this collider moves with, or null.
    Rigidbody2D* attachedRigidbody() const;
    Shape2D worldShape() const;

protected:
    // The fields every collider shares, for the concrete classes' `reflect`.
    template <class T>
    static void reflectShared(ClassBuilder<T>& c) {
        c.template field<bool>("isTrigger", &Collider2D::isTrigger_)
            .template field<Vec2>("offset", &Collider2D::offset_);
    }
    // The shape from a world centre and the world scale.
    virtual Shape2D shapeAt(Vec2 center, Vec2 scale) const = 0;
    // Logs bad shape settings found when the collider wakes.
    virtual void checkSettings() {}

private:
    bool isTrigger_ = false;
    Vec2 offset_;
};

}  // namespace engine
