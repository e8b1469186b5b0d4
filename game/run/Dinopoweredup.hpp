#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

// Makes the character half transparent and opaque again, from scene controls.
class Dinopoweredup : public engine::Component {
public:
    static void reflect(engine::ClassBuilder<Dinopoweredup>& builder);

    void Start() override;

    void powermodeActivate();
    void powermodeDeactivate();

private:
    void applyAlpha(float alpha);

    engine::Ref<engine::SpriteRenderer> rend;
    engine::Color c;
};

}  // namespace game
