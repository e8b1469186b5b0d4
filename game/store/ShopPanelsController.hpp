#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

// Three tabs (power-ups, hats, clothes): the chosen one comes to the front with its scroll bar,
// where it has one.
class ShopPanelsController : public engine::Component {
public:
    engine::Ref<engine::RectTransform> powerupsPanel;
    engine::Ref<engine::RectTransform> hatsPanel;
    engine::Ref<engine::RectTransform> clothesPanel;
    engine::Ref<engine::Object> powerupScrollbar;
    engine::Ref<engine::Object> hatsScrollbar;
    engine::Ref<engine::Object> clothesScrollbar;

    static void reflect(engine::ClassBuilder<ShopPanelsController>& c);

    void Start() override;

    void allScrollsOff();
    void powerUpsActiveTab();
    void hatsActiveTab();
    void clothesActiveTab();
};

}  // namespace game
