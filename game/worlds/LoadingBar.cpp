#include "game/worlds/LoadingBar.hpp"

#include <cstdio>

namespace game {

std::string LoadingBar::percentLabel(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g%%", double(value * 100.0f));
    return text;
}

}  // namespace game
