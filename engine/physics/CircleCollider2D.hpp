#pragma once

#include "engine/physics/Collider2D.hpp"

namespace engine {

// A circle of `radius` around the offset, scaled by the larger of the object's two scales.
class CircleCollider2D final : public Collider2D {
public:
    static void reflect(ClassBuilder<CircleCollider2D>& c);

    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }

protected:
    Shape2D shapeAt(Vec2 center, Vec2 scale) const override;
    void checkSettings() override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
