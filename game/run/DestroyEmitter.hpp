#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Removes its object 5 scaled seconds after it starts.
class DestroyEmitter : public engine::Component {
public:
    static constexpr float kLifetime = 5.0f;

    void Start() override;
};

}  // namespace game
