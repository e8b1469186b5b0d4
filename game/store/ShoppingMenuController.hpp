#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

// The item pages' tabs (hats, outfits, bling): the chosen page comes to the front.
class ShoppingMenuController : public engine::Component {
public:
    engine::Ref<engine::RectTransform> hatsPanel;
    engine::Ref<engine::RectTransform> OutfitsPanel;
    engine::Ref<engine::RectTransform> blingPanel;
    engine::Ref<engine::Object> goToTabsButton;

    static void reflect(engine::ClassBuilder<ShoppingMenuController>& c);

    void goToTabs();
    void hatsActiveTab();
    void outfitsActiveTab();
    void blingActiveTab();
};

}  // namespace game
