/*
 * Switches tabs by moving the chosen one to the end of its siblings and activating the scroll bar
 * of the same index. The operations count from 1 and the lists from 0, so chooseTab3 picks index
 * 2. Each choice first turns the scroll bars off, which leaves no bar of an earlier tab on.
 */
#include "game/store/PanelControllerScript.hpp"

#include "engine/core/World.hpp"
#include "game/sound/SoundArray.hpp"

namespace game {

void PanelControllerScript::reflect(engine::ClassBuilder<PanelControllerScript>& c) {
    c.field("tabs", &PanelControllerScript::tabs)
        .required()
        .field("scrollbars", &PanelControllerScript::scrollbars)
        .required()
        .operation("allScrollsOff", &PanelControllerScript::allScrollsOff)
        .operation("chooseTab1", &PanelControllerScript::chooseTab1)
        .operation("chooseTab2", &PanelControllerScript::chooseTab2)
        .operation("chooseTab3", &PanelControllerScript::chooseTab3)
        .operation("chooseTab4", &PanelControllerScript::chooseTab4);
}

void PanelControllerScript::Start() {
    soundz = world().componentWithTag<SoundArray>("SoundManager");
    allScrollsOff();
    if (tabs.size() > 3 && tabs[3]) {
        // Calling front directly skips the click sound; chooseTab1, the fallback when there is no
        // fourth tab, plays it if a SoundArray was found.
        front(3);
    } else {
        chooseTab1();
    }
}

void PanelControllerScript::allScrollsOff() {
    for (const auto& bar : scrollbars) {
        if (bar) bar->setActive(false);
    }
}

void PanelControllerScript::front(std::size_t k) {
    // Each list is checked on its own, so a tab without a scroll bar still comes forward.
    if (k < tabs.size() && tabs[k]) tabs[k]->transform().setAsLastSibling();
    if (k < scrollbars.size() && scrollbars[k]) scrollbars[k]->setActive(true);
}

void PanelControllerScript::chooseTab(std::size_t k) {
    allScrollsOff();
    front(k);
    if (soundz) soundz->softButtonClick();
}

void PanelControllerScript::chooseTab1() {
    chooseTab(0);
}
void PanelControllerScript::chooseTab2() {
    chooseTab(1);
}
void PanelControllerScript::chooseTab3() {
    chooseTab(2);
}
void PanelControllerScript::chooseTab4() {
    chooseTab(3);
}

}  // namespace game
