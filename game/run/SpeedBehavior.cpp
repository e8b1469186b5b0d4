#include "game/run/SpeedBehavior.hpp"

#include <array>
#include <charconv>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/run/GameControl.hpp"
#include "game/worlds/LevelController.hpp"

namespace game {
namespace {

// The speed as a player reads it: to the hundredth, without trailing zeros (1.5, 2, 1.05). The
// run's speed is a float sum of its speed-ups, never exact (1 + 0.05 + 0.05 is 1.0999999), and
// no speed-up is finer than a hundredth.
std::string decimal(float value) {
    std::array<char, 48> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 2);
    std::string text(buffer.data(), result.ptr);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace

void SpeedBehavior::reflect(engine::ClassBuilder<SpeedBehavior>& c) {
    c.field("speed", &SpeedBehavior::speed)
        .required()
        .field("world", &SpeedBehavior::world)
        .required();
}

void SpeedBehavior::Start() {
    const engine::World& w = engine::Component::world();
    _GC = w.componentWithTag<GameControl>("GameControl");
    _LC = w.componentWithTag<LevelController>("LevelController");
}

void SpeedBehavior::Update() {
    speed->text = "Speed : " + decimal(_GC->ourCurrentSpeed);
    world->text = "World : " + std::to_string(_LC->worldNum);
}

}  // namespace game
