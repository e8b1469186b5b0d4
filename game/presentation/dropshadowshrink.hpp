#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class DinoControl;

// The player's drop shadow: narrower while the player rises, wider while it falls, never wider
// than it was at start-up nor narrower than nothing, and back to its start-up width whenever the
// player stands on the ground.
class dropshadowshrink : public engine::Component {
public:
    float scaleSpeed = 0.4f;
    engine::Ref<DinoControl> Bill;

    void Start() override;
    void Update() override;

    static void reflect(engine::ClassBuilder<dropshadowshrink>& c);

private:
    void setWidth(float width);

    float startWidth_ = 1.0f;
};

}  // namespace game
