#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

// An orthographic camera: `size` is half the view's height in world units.
class Camera : public Component {
public:
    float size = 5.0f;
    Color backgroundColor{0.56f, 0.83f, 1.0f, 1.0f};

    static void reflect(ClassBuilder<Camera>& c) {
        c.field("size", &Camera::size).field("backgroundColor", &Camera::backgroundColor);
    }
};

}  // namespace engine
