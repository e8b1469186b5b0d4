/*
 * Polls the input system each frame and loads the menu scene when Escape goes down; without an
 * input system it does nothing.
 */
#include "game/worlds/gobacktomenu.hpp"

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "game/state/Scenes.hpp"

namespace game {

void gobacktomenu::Update() {
    const engine::Input* input = world().system<engine::Input>();
    if (input != nullptr && input->getKeyDown("Escape")) world().loadScene(scenes::menu);
}

void gobacktomenu::reflect(engine::ClassBuilder<gobacktomenu>&) {}

}  // namespace game
