#include "game/worlds/gobacktomenu.hpp"

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"

namespace game {

void gobacktomenu::Update() {
    const engine::Input* input = world().system<engine::Input>();
    if (input != nullptr && input->getKeyDown("Escape")) world().loadScene(0);
}

void gobacktomenu::reflect(engine::ClassBuilder<gobacktomenu>&) {}

}  // namespace game
