/*
 * Rereads the stored sky on each update and colours the label yellow for 3, black for anything
 * else, including 0.
 */
#include "game/presentation/changefontcolor.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/Keys.hpp"

namespace game {

namespace {

constexpr int kNight = 3;
constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void changefontcolor::Start() {
    timeofday = keys::Bground.read(world().prefs());
}

void changefontcolor::Update() {
    timeofday = keys::Bground.read(world().prefs());
    // Looked up on each update rather than kept from start, so an object without a label is simply
    // skipped.
    if (engine::Text* label = getComponent<engine::Text>()) {
        label->color = timeofday == kNight ? kYellow : kBlack;
    }
}

void changefontcolor::reflect(engine::ClassBuilder<changefontcolor>&) {}

}  // namespace game
