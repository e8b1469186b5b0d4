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

template <class T>
engine::Ref<T> tagged(const engine::World& w, std::string_view tag) {
    const engine::Object* holder = w.findWithTag(tag);
    return engine::refTo(holder ? holder->getComponent<T>() : nullptr);
}

// The shortest text that reads back as the same float: 1.5 as "1.5", 2 as "2".
std::string decimal(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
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
    _GC = tagged<GameControl>(w, "GameControl");
    _LC = tagged<LevelController>(w, "LevelController");
}

void SpeedBehavior::Update() {
    speed->text = "Speed : " + decimal(_GC->ourCurrentSpeed);
    world->text = "World : " + std::to_string(_LC->worldNum);
}

}  // namespace game
