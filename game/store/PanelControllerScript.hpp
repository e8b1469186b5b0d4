#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

class SoundArray;

// A four-tab panel: the chosen tab comes to the front with its own scroll bar. It opens on the
// fourth tab.
class PanelControllerScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> tabs;
    std::vector<engine::Ref<engine::Object>> scrollbars;
    engine::Ref<SoundArray> soundz;

    static void reflect(engine::ClassBuilder<PanelControllerScript>& c);

    void Start() override;

    void allScrollsOff();
    void chooseTab1();
    void chooseTab2();
    void chooseTab3();
    void chooseTab4();

private:
    void chooseTab(std::size_t k);
    void front(std::size_t k);
};

}  // namespace game
