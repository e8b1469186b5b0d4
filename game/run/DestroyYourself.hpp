#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Removes its object 2 scaled seconds after it starts.
class DestroyYourself : public engine::Component {
public:
    static constexpr float kLifetime = 2.0f;

    void Start() override;
};

}  // namespace game
