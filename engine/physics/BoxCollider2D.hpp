#pragma once

#include "engine/physics/Collider2D.hpp"

namespace engine {

// An axis-aligned box of `size` (before the object's scale) around the offset.
class BoxCollider2D final : public Collider2D {
public:
    static void reflect(ClassBuilder<BoxCollider2D>& c);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }

protected:
    Shape2D shapeAt(Vec2 center, Vec2 scale) const override;
    void checkSettings() override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
