#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

// The challenge boards: the canvas and its world panels, each world's board, the bonus button
// and the buttons that reset or complete a challenge.
void registerChallengesComponents(engine::Registry& registry);

}  // namespace game
