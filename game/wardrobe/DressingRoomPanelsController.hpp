#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

// The wardrobe's three tabs: each operation brings its panel in front of its siblings.
class DressingRoomPanelsController : public engine::Component {
public:
    engine::Ref<engine::RectTransform> beaniePanel;
    engine::Ref<engine::RectTransform> hatsPanel;
    engine::Ref<engine::RectTransform> clothesPanel;

    void beanieActiveTab();
    void hatsActiveTab();
    void clothesActiveTab();

    static void reflect(engine::ClassBuilder<DressingRoomPanelsController>& c);
};

}  // namespace game
