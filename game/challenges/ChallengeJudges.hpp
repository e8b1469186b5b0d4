#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

// The garden and tundra challenge judges and the counters of the enemies passed.
void registerChallengeJudges(engine::Registry& registry);

}  // namespace game
