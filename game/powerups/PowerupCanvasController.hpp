#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// The pop-up that explains the sauces: one text at a time, with its close button.
class PowerupCanvasController : public engine::Component {
public:
    engine::Ref<engine::Object> popupPanel;
    engine::Ref<engine::Object> closePopUpButton;
    engine::Ref<engine::Text> vorpelloText;
    engine::Ref<engine::Text> generictext;

    static void reflect(engine::ClassBuilder<PowerupCanvasController>& c);

    void Start() override;

    void aboutVorpello1();
    void aboutGenericText();
    void allTextsOff();

private:
    void show(const engine::Ref<engine::Text>& text);
};

}  // namespace game
