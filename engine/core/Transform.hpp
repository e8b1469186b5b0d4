#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class Object;

// Position, z rotation (degrees) and scale of an object relative to its parent, and the ordered
// children it owns. World values are derived from the parent chain on demand.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }

    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 position) { localPosition_ = position; }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 scale) { localScale_ = scale; }

    Vec2 position() const;
    void setPosition(Vec2 world);
    float rotation() const;
    void setRotation(float degrees);
    // The world scale, ignoring rotation between levels (what a sprite is drawn at).
    Vec2 lossyScale() const;

    // Moves by an offset along the object's own rotated axes (unscaled).
    void translate(Vec2 offset);

    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    Transform* parent() const;
    // Re-parents; keeps the world position, rotation and scale unless `worldPositionStays` is
    // false, in which case the local values are kept. A null parent makes the object a root.
    void setParent(Transform* parent, bool worldPositionStays = true);

    std::size_t childCount() const { return children_.size(); }
    Transform& child(std::size_t index) const;
    // A descendant by a slash path of names ("Arm/Hand"), inactive ones included.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;

    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsLastSibling();
    void setAsFirstSibling();

private:
    friend class Object;
    friend class World;

    std::vector<std::shared_ptr<Object>>& siblings() const;

    Object& owner_;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    Vec2 localPosition_;
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
};

}  // namespace engine
