#include "game/worlds/LoadingBar.hpp"

#include <cstdio>

#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace game {

std::string LoadingBar::percentLabel(float value) {
    char text[32];
    // Steps of 0.1 drift in the last float digit (seven of them make 0.70000005), which seven
    // digits would show as "70.00001%"; six keep the label at the step the player sees.
    std::snprintf(text, sizeof text, "%.6g%%", double(value * 100.0f));
    return text;
}

bool LoadingBar::showAndAdvance(engine::Slider* bar, engine::Text* label, float inc, float& shown) {
    if (bar == nullptr || bar->value() > kGiveUpAbove) return false;
    if (bar->value() <= 1.0f) {
        shown = bar->value();
        if (label != nullptr) label->text = percentLabel(shown);
        bar->setValue(bar->value() + inc);
    }
    return true;
}

}  // namespace game
