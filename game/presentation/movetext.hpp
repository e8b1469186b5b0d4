#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

// Shifts a button's caption while the button is held, so the caption sinks with the press.
class movetext : public engine::Component {
public:
    int offsetX = 0;
    int offsetY = 10;
    engine::Ref<engine::RectTransform> textRect;
    engine::Vec2 pos;

    void Start() override;

    void Down();
    void Up();

    static void reflect(engine::ClassBuilder<movetext>& c);
};

}  // namespace game
