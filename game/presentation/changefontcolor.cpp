#include "game/presentation/changefontcolor.hpp"

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/ui/Text.hpp"

namespace game {

namespace {

constexpr int kNight = 3;
constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void changefontcolor::Start() {
    timeofday = world().prefs().getInt("Bground");
}

void changefontcolor::Update() {
    timeofday = world().prefs().getInt("Bground");
    if (engine::Text* label = getComponent<engine::Text>()) {
        label->color = timeofday == kNight ? kYellow : kBlack;
    }
}

void changefontcolor::reflect(engine::ClassBuilder<changefontcolor>&) {}

}  // namespace game
